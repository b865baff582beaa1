#pragma once

#include "framework/audio/BaseSFXSource.h"

namespace Orvik::Components {

/// The sounds of a weapon or an explosion, named as in the AudioCollection. An unknown name plays the first clip.
class SFXSource final : public BaseSFXSource {
public:
    static void Describe(Fields<SFXSource>& fields);

    const List<std::string>& Clips() const { return mClips; }
    void SetUp(List<std::string> clips, bool isLoop);
    void SetLoop(bool loop) { mIsLoop = loop; }

    /// Heard only on a source of its own.
    void SetVolume(float volume) { m_Vol = volume; }

    void PlaySFX();

private:
    List<int> FindIndexes() const override;

    List<std::string> mClips;

    /// How many copies may sound at once through the manager; 0 is no limit.
    int m_Limit = 0;
    float m_Vol = 1;
};

}  // namespace Orvik::Components
