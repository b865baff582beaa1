#pragma once

#include "engine/audio/synth/Mixing.h"

namespace Engine {

/// A description of a sound. It never changes once it is read, so any thread may render it.
class Sound {
public:
    virtual ~Sound() = default;

    /// In seconds; known without rendering.
    virtual float Length() const = 0;
    virtual Recording Render(int sampleRate) const = 0;
};

}  // namespace Engine
