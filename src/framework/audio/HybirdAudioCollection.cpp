/*
 * Looks up effect or music records by place, id or file name. The id and name look-ups hand Find a
 * test; it scans one list from the front, reports the place and lets GetClipByIndex make the
 * pointer. That pointer leads into the list itself, so it holds only while the element stays where
 * it is.
 */
#include "framework/audio/HybirdAudioCollection.h"

#include "engine/text/Unicode.h"

namespace Orvik::Components {

void HybirdAudioCollection::Clip::Describe(Fields<Clip>& fields) {
    fields.Add("fileName", &Clip::fileName);
    fields.Add("id", &Clip::id);
    fields.Add("limitNumber", &Clip::limitNumber);
    fields.Add("clip", &Clip::clip);
}

void HybirdAudioCollection::Describe(Fields<HybirdAudioCollection>& fields) {
    fields.Add("SFXClips", &HybirdAudioCollection::SFXClips);
    fields.Add("musicClips", &HybirdAudioCollection::musicClips);
}

HybirdAudioCollection& HybirdAudioCollection::Instance() {
    return *Assets::Require<HybirdAudioCollection>("HybirdAudioCollection");
}

const HybirdAudioCollection::Clip* HybirdAudioCollection::GetClipByIndex(int index, bool isMusic) const {
    const List<Clip>& clips = isMusic ? musicClips : SFXClips;
    return clips.HasIndex(index) ? &clips[index] : nullptr;
}

const HybirdAudioCollection::Clip* HybirdAudioCollection::GetClipById(int id, bool isMusic, int* index) const {
    return Find(isMusic, index, [id](const Clip& clip) { return clip.id == id; });
}

const HybirdAudioCollection::Clip* HybirdAudioCollection::GetClip(std::string_view name, bool isMusic,
                                                                  int* index) const {
    // Both names are lowered again for each record scanned, so a caller that plays often does
    // better to keep the place.
    return Find(isMusic, index,
                [name](const Clip& clip) { return Unicode::ToLower(clip.fileName) == Unicode::ToLower(name); });
}

const HybirdAudioCollection::Clip* HybirdAudioCollection::Find(bool isMusic, int* index,
                                                               const Function<bool(const Clip&)>& matches) const {
    const List<Clip>& clips = isMusic ? musicClips : SFXClips;
    const auto found = std::ranges::find_if(clips, matches);
    // The first match wins when ids or names repeat. A match in the third record gives 2.
    const int place = found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
    // Written on failure too, so the caller's former value is lost.
    if (index) *index = place;
    return GetClipByIndex(place, isMusic);
}

}  // namespace Orvik::Components
