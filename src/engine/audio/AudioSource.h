#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

class DeviceVoice;

/// Plays its clip, and any number of one-shots over it. It runs on unscaled time, and behaves the same with or
/// without a sound device. Volume, pitch and mute also reach what already sounds; switching it off stops everything.
class AudioSource final : public Component {
public:
    static void Describe(Fields<AudioSource>& fields);

    const Asset<AudioClip>& Clip() const { return m_Clip; }

    /// Another clip stops the one that Play started, but not the one-shots.
    void SetClip(Asset<AudioClip> clip);

    bool Loops() const { return m_Loop; }
    void SetLoop(bool loop) { m_Loop = loop; }

    /// From 0 to 1.5, where 1 is the clip as it is.
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = volume; }

    /// A factor on speed and pitch together.
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch) { m_Pitch = pitch; }

    bool IsMuted() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }

    /// Whether it plays each time it is switched on.
    bool PlaysOnStart() const { return m_PlayOnStart; }
    void SetPlayOnStart(bool play) { m_PlayOnStart = play; }

    /// From the beginning.
    void Play();
    void PlayOneShot(Asset<AudioClip> clip);

    /// Also cuts the one-shots.
    void Stop() { m_Voices.clear(); }

    /// Also while it is muted, or only one-shots sound.
    bool IsPlaying() const { return !m_Voices.empty(); }

private:
    friend class Audio;

    struct Voice {
        Asset<AudioClip> clip;
        bool isOneShot = false;

        /// Seconds into the clip; none until its first frame has ended.
        std::optional<float> position;

        /// Sounds for as long as it is held; empty without a device, and until the clip is synthesised.
        std::shared_ptr<DeviceVoice> output;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Begin(Asset<AudioClip> clip, bool isOneShot);
    void StopOwnClip();

    /// False once the voice has ended.
    bool Advance(Voice& voice, float seconds) const;

    Asset<AudioClip> m_Clip;
    bool m_Loop = false;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Mute = false;
    bool m_PlayOnStart = false;
    List<Voice> m_Voices;
};

}  // namespace Engine
