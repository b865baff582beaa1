/*
 * Plays a random one of the named effects from the AudioCollection, with the limit or volume held
 * by the component. SetUp swaps the names and PlaySFX resolves them again at its next pick, then
 * uses the component's own source or the manager.
 */
#include "framework/audio/SFXSource.h"

#include "framework/audio/AudioCollection.h"
#include "framework/audio/AudioManager.h"

namespace Orvik::Components {

REGISTER_COMPONENT(SFXSource);

void SFXSource::Describe(Fields<SFXSource>& fields) {
    fields.Base<BaseSFXSource>();
    fields.Add("mClips", &SFXSource::mClips);
    fields.Add("m_Limit", &SFXSource::m_Limit);
    fields.Add("m_Vol", &SFXSource::m_Vol);
    fields.Method("PlaySFX", &SFXSource::PlaySFX);
}

void SFXSource::SetUp(List<std::string> clips, bool isLoop) {
    mClips = std::move(clips);
    mIsLoop = isLoop;
    // Without this, Init would skip the look-up and mIndexs would keep the places of the former
    // names.
    mInitialized = false;
}

List<int> SFXSource::FindIndexes() const {
    List<int> indexes;
    for (const std::string& name : mClips) {
        int index = 0;
        // Place 0 stands in for an unknown name: a clip at 5 followed by an unknown one gives {5,
        // 0}.
        indexes.push_back(AudioCollection::Instance().GetSFXClip(name, &index) ? index : 0);
    }
    return indexes;
}

void SFXSource::PlaySFX() {
    const Ref<AudioManager> manager = AudioManager::Instance();
    const std::optional<int> index = PickIndex(manager);
    if (!index) return;

    if (m_AudioSource) {
        PlayOnOwnSource(*manager, AudioCollection::Instance().GetSFXClip(*index), m_Vol);
    } else {
        manager->PlaySFX(*index, m_Limit, mIsLoop, mPitchRandomMultiplier);
    }
}

}  // namespace Orvik::Components
