#pragma once

#include "engine/core/Assets.h"

namespace Engine {

class Sound;

/// A sound effect or a song, as an asset. It is synthesised in the background, and only when a device is open.
class AudioClip {
public:
    static Shared<AudioClip> FromPath(std::string_view path);

    /// The last part of its path.
    const std::string& Name() const { return m_Name; }

    /// In seconds.
    float Length() const { return m_Length; }
    const Shared<const Sound>& Description() const { return m_Sound; }

private:
    std::string m_Name;
    float m_Length = 0;
    Shared<const Sound> m_Sound;
};

}  // namespace Engine
