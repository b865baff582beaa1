/*
 * Looks up clips by place or by name in two lists, one for sound effects and one for music. Both
 * lists go through the same two helpers, so a failed lookup gives an empty clip in either.
 */
#include "framework/audio/AudioCollection.h"

namespace Orvik::Components {

namespace {

using Clips = List<Asset<AudioClip>>;

Asset<AudioClip> ClipAt(const Clips& clips, int index) {
    return clips.HasIndex(index) ? clips[index] : nullptr;
}

// The first of several clips with the same name wins. Empty entries are passed over before their
// name is asked for, but still count towards the index: with an empty entry at 0, the next clip is
// at 1.
Asset<AudioClip> ClipNamed(const Clips& clips, std::string_view name, int* index) {
    const auto found = std::ranges::find_if(clips, [name](const auto& clip) { return clip && clip->Name() == name; });
    // Callers that do not need the place pass null.
    if (index) *index = found == clips.end() ? -1 : static_cast<int>(found - clips.begin());
    return found == clips.end() ? nullptr : *found;
}

}  // namespace

void AudioCollection::Describe(Fields<AudioCollection>& fields) {
    fields.Add("musicsPath", &AudioCollection::musicsPath);
    fields.Add("sfxsPath", &AudioCollection::sfxsPath);
    fields.Add("configPath", &AudioCollection::configPath);
    fields.Add("sfxClips", &AudioCollection::sfxClips);
    fields.Add("musicClips", &AudioCollection::musicClips);
}

AudioCollection& AudioCollection::Instance() {
    return *Assets::Require<AudioCollection>("AudioCollection");
}

Asset<AudioClip> AudioCollection::GetSFXClip(int index) const {
    return ClipAt(sfxClips, index);
}

Asset<AudioClip> AudioCollection::GetMusicClip(int index) const {
    return ClipAt(musicClips, index);
}

Asset<AudioClip> AudioCollection::GetSFXClip(std::string_view name, int* index) const {
    return ClipNamed(sfxClips, name, index);
}

Asset<AudioClip> AudioCollection::GetMusicClip(std::string_view name, int* index) const {
    return ClipNamed(musicClips, name, index);
}

}  // namespace Orvik::Components
