/*
 * Turns ids and names into clips of the AudioCollection and hands them to the overloads of
 * BaseAudioManager, which do the playing. A lookup that fails passes on an empty clip, which the
 * base ignores when it is to play or stop a single one.
 */
#include "framework/audio/AudioManager.h"

#include "engine/scene/Singleton.h"
#include "framework/audio/AudioCollection.h"

namespace Orvik::Components {

REGISTER_COMPONENT(AudioManager);

Ref<AudioManager> AudioManager::Instance() {
    return Singleton<AudioManager>::Get();
}

void AudioManager::OnCreate() {
    Singleton<AudioManager>::Claim(*this);
}

Ref<AudioSource> AudioManager::PlaySFX(int index, int limitNumber, bool loop, float pitchRandomMultiplier) {
    // Checked here because the base overload plays without looking at this switch. It also spares
    // the lookup.
    if (!EnabledSFX()) return nullptr;
    return PlaySFX(AudioCollection::Instance().GetSFXClip(index), limitNumber, loop, pitchRandomMultiplier);
}

Ref<AudioSource> AudioManager::PlaySFX(std::string_view fileName, int limitNumber, bool loop,
                                       float pitchRandomMultiplier) {
    if (!EnabledSFX()) return nullptr;
    return PlaySFX(AudioCollection::Instance().GetSFXClip(fileName), limitNumber, loop, pitchRandomMultiplier);
}

void AudioManager::StopSFX(int index) {
    // Works while effects are switched off too, so a muted loop can still be ended.
    StopSFX(AudioCollection::Instance().GetSFXClip(index));
}

void AudioManager::PlayMusic(std::string_view fileName, bool loop, float fadeDuration) {
    PlayMusic(AudioCollection::Instance().GetMusicClip(fileName), loop, fadeDuration, 1);
}

void AudioManager::PlayMusicById(int id, bool loop, float fadeDuration, float volume) {
    PlayMusic(AudioCollection::Instance().GetMusicClip(id), loop, fadeDuration, volume);
}

void AudioManager::PlayMusicByIds(const List<int>& ids, float fadeDuration, float volume) {
    List<Asset<AudioClip>> clips;
    // An unknown id leaves an empty entry in its place, so the list keeps the length and order of
    // `ids`.
    for (const int id : ids) clips.push_back(AudioCollection::Instance().GetMusicClip(id));
    PlayMusics(std::move(clips), fadeDuration, volume);
}

}  // namespace Orvik::Components
