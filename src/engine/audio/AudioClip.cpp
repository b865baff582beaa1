/*
 * Builds a clip from a JSON document: it picks the kind of sound, reads it, checks its length and
 * hands it to the device, if one is open, to be synthesised early.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/synth/Song.h"
#include "engine/audio/synth/SoundEffect.h"

namespace Engine {

Shared<AudioClip> AudioClip::FromPath(std::string_view path) {
    const Json document = Assets::Document(path);
    const ReadContext context{.source = std::string(path)};
    const Reader reader(document, context);

    const Shared<AudioClip> clip = MakeShared<AudioClip>();
    // The presence of a tempo is all that tells a song from a sound effect.
    if (reader.Member("tempo").Value().IsNull()) {
        clip->m_Sound = MakeShared<SoundEffect>(reader.As<SoundEffect>());
    } else {
        clip->m_Sound = MakeShared<Song>(reader.As<Song>());
    }
    // With no separator, npos + 1 wraps to 0 and the whole path is the name; "a/b#c" gives "c".
    clip->m_Name = path.substr(path.find_last_of("/#") + 1);
    clip->m_Length = clip->m_Sound->Length();
    // Written as a negation so that NaN is refused too.
    if (!(clip->m_Length > 0)) reader.Fail("the sound has no length");
    if (AudioDevice* device = Audio::Device()) device->Prepare(clip->m_Sound);
    return clip;
}

}  // namespace Engine
