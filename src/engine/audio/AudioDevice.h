#pragma once

#include <map>

#include "engine/audio/synth/SynthesisQueue.h"

namespace Engine {

struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loops = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One sound on its way to the speakers. Destroying it stops the sound.
class DeviceVoice {
public:
    explicit DeviceVoice(unsigned source) : m_Source(source) {}
    DeviceVoice(const DeviceVoice&) = delete;
    ~DeviceVoice();

    void Apply(const VoiceSettings& settings);

private:
    unsigned m_Source;
    VoiceSettings m_Settings;
};

/// The sound device, through OpenAL, with the sounds that have been synthesised for it.
class AudioDevice {
public:
    static constexpr int kSampleRate = 44100;

    /// Null when the machine has none.
    static std::unique_ptr<AudioDevice> Open();

    AudioDevice();
    ~AudioDevice();

    /// Has a sound synthesised ahead of its first use.
    void Prepare(const Shared<const Sound>& sound);

    /// Starts that many seconds in. Null while the sound is being synthesised or every voice is taken: ask again.
    std::shared_ptr<DeviceVoice> Play(const Shared<const Sound>& sound, float position, const VoiceSettings& settings);

    void SetPaused(bool paused);

    /// Once a frame: takes over what has been synthesised.
    void Update(float masterVolume);

private:
    /// The device's buffer for each sound that was asked for; 0 while it is being synthesised.
    std::map<Shared<const Sound>, unsigned> m_Buffers;
    SynthesisQueue m_Synthesis{kSampleRate};
};

}  // namespace Engine
