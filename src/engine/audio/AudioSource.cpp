/*
 * Turns requests to play into voices and moves each one through its clip. Play and PlayOneShot
 * only add a voice; Audio's step then calls Advance, which keeps the time, decides when the voice
 * ends and connects it to the device. The position kept here, not the device, decides when a sound
 * is over.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioDevice.h"

namespace Engine {

REGISTER_COMPONENT(AudioSource);

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Add("clip", &AudioSource::m_Clip);
    fields.Add("loop", &AudioSource::m_Loop);
    fields.Add("volume", &AudioSource::m_Volume);
    fields.Add("pitch", &AudioSource::m_Pitch);
    fields.Add("mute", &AudioSource::m_Mute);
    fields.Add("playOnStart", &AudioSource::m_PlayOnStart);
}

void AudioSource::OnEnable() {
    if (m_PlayOnStart) Play();
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (std::exchange(m_Clip, clip) != clip) StopOwnClip();
}

void AudioSource::Play() {
    StopOwnClip();
    Begin(m_Clip, false);
}

void AudioSource::PlayOneShot(Asset<AudioClip> clip) {
    // Copies that start in the same frame add up to one that is only louder, and may clip.
    const auto isTwin = [&](const Voice& voice) { return voice.isOneShot && voice.clip == clip && !voice.position; };
    if (std::ranges::none_of(m_Voices, isTwin)) Begin(clip, true);
}

void AudioSource::Begin(Asset<AudioClip> clip, bool isOneShot) {
    // A request on a source that is switched off is dropped, not kept for later.
    if (!clip || !IsActiveAndEnabled()) return;
    m_Voices.push_back({clip, isOneShot});
    Audio::Track(*this);
}

void AudioSource::StopOwnClip() {
    m_Voices.RemoveIf([](const Voice& voice) { return !voice.isOneShot; });
}

bool AudioSource::Advance(Voice& voice, float seconds) const {
    const bool loops = m_Loop && !voice.isOneShot;
    // The lower limit keeps a clip moving, so that even at pitch 0 it ends in time.
    const float pitch = Math::Clamp(m_Pitch, 0.01f, 8);
    // The first call only sets 0, so time from before the start doesn't cut into the clip. Later,
    // half a second at pitch 2 moves it on by one second.
    voice.position = voice.position ? *voice.position + seconds * pitch : 0;
    if (loops) voice.position = Math::Repeat(*voice.position, voice.clip->Length());
    // A looping voice was wrapped just above, so it doesn't end here.
    if (*voice.position >= voice.clip->Length()) return false;

    if (AudioDevice* device = Audio::Device()) {
        const VoiceSettings settings{m_Mute ? 0 : m_Volume, pitch, loops};
        if (voice.output) {
            voice.output->Apply(settings);
        } else {
            // Tried again each step while it gives null, with the position reached so far: a clip
            // that is ready 0.2 seconds late joins in 0.2 seconds from its beginning, in step with
            // the game.
            voice.output = device->Play(voice.clip->Description(), *voice.position, settings);
        }
    }
    return true;
}

}  // namespace Engine
