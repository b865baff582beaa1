/*
 * Plays a random one of an object's named effects. The names become places in the
 * HybirdAudioCollection through FindIndexes, PickIndex chooses a place, and PlaySFX sends it to
 * the manager or to the component's own source.
 */
#include "framework/audio/HybirdAudioSFX.h"

#include "engine/core/Log.h"
#include "framework/audio/HybirdAudioManager.h"

namespace Orvik::Components {

REGISTER_COMPONENT(HybirdAudioSFX);

void HybirdAudioSFX::Describe(Fields<HybirdAudioSFX>& fields) {
    fields.Base<BaseSFXSource>();
    fields.Add("mIdStrings", &HybirdAudioSFX::mIdStrings);
    fields.Method("PlaySFX", &HybirdAudioSFX::PlaySFX);
}

List<int> HybirdAudioSFX::FindIndexes() const {
    List<int> indexes;
    for (const std::string& name : mIdStrings) {
        // GetClip writes straight into the new entry, -1 included. Places {4, -1, 7} leave one of
        // the three picks silent.
        int& index = indexes.emplace_back();
        if (!HybirdAudioCollection::Instance().GetClip(name, false, &index)) Log::Error("Not found SFX id " + name);
    }
    return indexes;
}

void HybirdAudioSFX::PlaySFX() {
    const Ref<HybirdAudioManager> manager = HybirdAudioManager::Instance();
    const std::optional<int> index = PickIndex(manager);
    // A place also proves that there is a manager, since PickIndex gives none without one.
    if (!index) return;

    if (!m_AudioSource) {
        manager->PlaySFXByIndex(*index, mIsLoop, mPitchRandomMultiplier);
    } else if (const auto* record = HybirdAudioCollection::Instance().GetClipByIndex(*index)) {
        PlayOnOwnSource(*manager, record->clip, 1);
    }
}

}  // namespace Orvik::Components
