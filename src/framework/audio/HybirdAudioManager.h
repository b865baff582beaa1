#pragma once

#include "framework/audio/BaseAudioManager.h"
#include "framework/audio/HybirdAudioCollection.h"

namespace Orvik::Components {

/// An audio manager for the HybirdAudioCollection: finds clips by file name, id or place, and keeps to their limits.
class HybirdAudioManager final : public BaseAudioManager {
public:
    /// Empty when the scene has none.
    static Ref<HybirdAudioManager> Instance();

    using BaseAudioManager::PlayMusic;
    using BaseAudioManager::PlaySFX;

    // Nothing while sound effects are switched off.
    void PlaySFX(std::string_view fileName, bool loop = false, float pitchRandomMultiplier = 1);
    void PlaySFXById(int id, bool loop = false, float pitchRandomMultiplier = 1);
    void PlaySFXByIndex(int index, bool loop = false, float pitchRandomMultiplier = 1);

    void StopSFXById(int id);
    void StopSFXByIndex(int index);

    void PlayMusic(std::string_view fileName, bool loop, float fadeDuration = 0);
    void PlayMusicById(int id, bool loop, float fadeDuration = 0, float volume = 1);
    void PlayMusicByIndex(int index, bool loop, float fadeDuration = 0, float volume = 1);

private:
    void OnCreate() override;

    void PlayRecord(const HybirdAudioCollection::Clip* record, bool loop, float pitchRandomMultiplier);
};

}  // namespace Orvik::Components
