#pragma once

#include "framework/audio/BaseAudioManager.h"
#include "framework/audio/MusicIDs.h"
#include "framework/audio/SfxIDs.h"

namespace Orvik::Components {

/// The scene's audio manager: plays the clips of the AudioCollection by id or by exact name.
class AudioManager final : public BaseAudioManager {
public:
    /// Empty when the scene has none.
    static Ref<AudioManager> Instance();

    using BaseAudioManager::PlayMusic;
    using BaseAudioManager::PlaySFX;
    using BaseAudioManager::StopSFX;

    // Nothing while sound effects are switched off.
    Ref<AudioSource> PlaySFX(int index, int limitNumber = 0, bool loop = false, float pitchRandomMultiplier = 1);
    Ref<AudioSource> PlaySFX(std::string_view fileName, int limitNumber = 0, bool loop = false,
                             float pitchRandomMultiplier = 1);
    void StopSFX(int index);

    void PlayMusic(std::string_view fileName, bool loop, float fadeDuration = 0);
    void PlayMusicById(int id, bool loop, float fadeDuration = 0, float volume = 1);
    void PlayMusicByIds(const List<int>& ids, float fadeDuration = 0, float volume = 1);

private:
    void OnCreate() override;
};

}  // namespace Orvik::Components
