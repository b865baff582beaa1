/*
 * Resolves clip names to collection places, then picks one at random for each play. A derived
 * class supplies FindIndexes and calls PickIndex before it plays. Init fills mIndexs behind the
 * mInitialized flag, on creation or at the first pick, whichever comes first.
 */
#include "framework/audio/BaseSFXSource.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "framework/audio/BaseAudioManager.h"

namespace Orvik::Components {

void BaseSFXSource::Describe(Fields<BaseSFXSource>& fields) {
    fields.Add("mIsLoop", &BaseSFXSource::mIsLoop);
    fields.Add("mPitchRandomMultiplier", &BaseSFXSource::mPitchRandomMultiplier);
    fields.Add("m_AudioSource", &BaseSFXSource::m_AudioSource);
    fields.Method("StopSFX", &BaseSFXSource::StopSFX);
}

void BaseSFXSource::OnValidate() {
    if (!m_AudioSource) return;
    m_AudioSource->SetLoop(false);
    m_AudioSource->SetPlayOnStart(false);
}

void BaseSFXSource::Init() {
    // The flag is set before the look-up, so even an empty result is kept; only clearing
    // mInitialized brings a new look-up.
    if (!std::exchange(mInitialized, true)) mIndexs = FindIndexes();
}

std::optional<int> BaseSFXSource::PickIndex(Ref<BaseAudioManager> manager) {
    if (!manager || !manager->EnabledSFX()) return {};
    Init();
    if (mIndexs.empty()) return {};
    return mIndexs[Random::Cosmetic().Range(0, mIndexs.Count())];
}

void BaseSFXSource::PlayOnOwnSource(const BaseAudioManager& manager, const Asset<AudioClip>& clip, float volume) {
    // Needs m_AudioSource to be set. The volumes multiply: 0.5 with effects at 0.8 and master at
    // 0.5 plays at 0.2.
    BaseAudioManager::PlayOn(*m_AudioSource, clip, volume * manager.SFXVolume() * manager.MasterVolume(), mIsLoop,
                             mPitchRandomMultiplier);
}

void BaseSFXSource::StopSFX() {
    if (m_AudioSource) return m_AudioSource->Stop();
    Log::Error("This AudioSFX must have independent to able to stop, " + Name());
}

}  // namespace Orvik::Components
