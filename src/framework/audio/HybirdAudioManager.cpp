/*
 * Turns a file name, id or place into a collection record and hands its clip to the calls of
 * BaseAudioManager. Effects pass through PlayRecord, which applies the switch and the record's own
 * limit. Music and stops pass through ClipOf, which makes a null clip of a missing record.
 * Instance finds the component that OnCreate claimed.
 */
#include "framework/audio/HybirdAudioManager.h"

#include "engine/scene/Singleton.h"

namespace Orvik::Components {

namespace {

// Left out, the look-ups fall back to their default and search SFXClips.
constexpr bool kMusic = true;

const HybirdAudioCollection& Collection() {
    return HybirdAudioCollection::Instance();
}

Asset<AudioClip> ClipOf(const HybirdAudioCollection::Clip* record) {
    return record ? record->clip : nullptr;
}

}  // namespace

REGISTER_COMPONENT(HybirdAudioManager);

Ref<HybirdAudioManager> HybirdAudioManager::Instance() {
    return Singleton<HybirdAudioManager>::Get();
}

void HybirdAudioManager::OnCreate() {
    Singleton<HybirdAudioManager>::Claim(*this);
}

void HybirdAudioManager::PlayRecord(const HybirdAudioCollection::Clip* record, bool loop, float pitchRandomMultiplier) {
    // The three ways to name an effect meet here, so the switch is tested in one place. A record
    // that was not found is dropped without a message.
    if (EnabledSFX() && record) PlaySFX(record->clip, record->limitNumber, loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFX(std::string_view fileName, bool loop, float pitchRandomMultiplier) {
    PlayRecord(Collection().GetClip(fileName), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXById(int id, bool loop, float pitchRandomMultiplier) {
    PlayRecord(Collection().GetClipById(id), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::PlaySFXByIndex(int index, bool loop, float pitchRandomMultiplier) {
    PlayRecord(Collection().GetClipByIndex(index), loop, pitchRandomMultiplier);
}

void HybirdAudioManager::StopSFXById(int id) {
    // The effects switch is not asked, so a stop goes through while effects are off.
    StopSFX(ClipOf(Collection().GetClipById(id)));
}

void HybirdAudioManager::StopSFXByIndex(int index) {
    StopSFX(ClipOf(Collection().GetClipByIndex(index)));
}

void HybirdAudioManager::PlayMusic(std::string_view fileName, bool loop, float fadeDuration) {
    // The fourth argument, full volume, selects the overload that takes a clip; this one has only
    // three parameters.
    PlayMusic(ClipOf(Collection().GetClip(fileName, kMusic)), loop, fadeDuration, 1);
}

void HybirdAudioManager::PlayMusicById(int id, bool loop, float fadeDuration, float volume) {
    PlayMusic(ClipOf(Collection().GetClipById(id, kMusic)), loop, fadeDuration, volume);
}

void HybirdAudioManager::PlayMusicByIndex(int index, bool loop, float fadeDuration, float volume) {
    PlayMusic(ClipOf(Collection().GetClipByIndex(index, kMusic)), loop, fadeDuration, volume);
}

}  // namespace Orvik::Components
