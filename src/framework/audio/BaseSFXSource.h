#pragma once

#include "engine/audio/AudioClip.h"
#include "framework/Namespaces.h"

namespace Engine {
class AudioSource;
}

namespace Orvik::Components {

class BaseAudioManager;

/// Plays one of a few named clips at random: through a manager, or on a source of its own, which it can also stop.
class BaseSFXSource : public Component {
public:
    static void Describe(Fields<BaseSFXSource>& fields);

    /// Only with a source of its own.
    void StopSFX();

protected:
    /// The places of its clips in the collection.
    virtual List<int> FindIndexes() const = 0;

    /// One of those places; none when there is no manager, effects are switched off, or it names no clip.
    std::optional<int> PickIndex(Ref<BaseAudioManager> manager);
    void PlayOnOwnSource(const BaseAudioManager& manager, const Asset<AudioClip>& clip, float volume);

    bool mIsLoop = false;

    /// The pitch is raised or lowered by up to this factor.
    float mPitchRandomMultiplier = 1;
    Ref<AudioSource> m_AudioSource;
    bool mInitialized = false;

private:
    void OnValidate() override;
    void OnCreate() override { Init(); }

    void Init();

    List<int> mIndexs;
};

}  // namespace Orvik::Components
