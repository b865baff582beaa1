/*
 * Plays synthesised sounds through OpenAL. Prepare queues a sound and enters it with buffer 0,
 * Update later fills in the real buffer, and Play gives a voice only from then on. The device and
 * context are not stored as members but fetched from OpenAL's current context, so that context
 * must stay current for as long as the AudioDevice lives.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace Engine {

namespace {

constexpr float kLoudestVoice = 1.5f;

ALCdevice* CurrentDevice() {
    return alcGetContextsDevice(alcGetCurrentContext());
}

}  // namespace

DeviceVoice::~DeviceVoice() {
    // A voice is shared with its source and may outlive the device, whose destructor leaves no
    // current context; the OpenAL call is then skipped.
    if (alcGetCurrentContext()) alDeleteSources(1, &m_Source);
}

void DeviceVoice::Apply(const VoiceSettings& settings) {
    // Stores the new settings and stops if nothing changed. This also holds for a new voice, since
    // the defaults of VoiceSettings match those of an OpenAL source.
    if (std::exchange(m_Settings, settings) == settings) return;
    alSourcef(m_Source, AL_GAIN, std::clamp(settings.volume, 0.0f, kLoudestVoice));
    alSourcef(m_Source, AL_PITCH, settings.pitch);
    alSourcei(m_Source, AL_LOOPING, settings.loops);
}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;

    // The limiter keeps a crowded fight from clipping.
    const ALCint attributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<AudioDevice>();
}

AudioDevice::AudioDevice() = default;

AudioDevice::~AudioDevice() {
    // Both handles must be fetched before the context is cleared, as they can't be reached
    // afterwards.
    ALCdevice* device = CurrentDevice();
    ALCcontext* context = alcGetCurrentContext();
    for (const auto& [sound, buffer] : m_Buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::Prepare(const Shared<const Sound>& sound) {
    // Only the first request inserts an entry, with buffer 0, so a sound is queued once however
    // often it is asked for.
    if (m_Buffers.try_emplace(sound).second) m_Synthesis.Add(sound);
}

std::shared_ptr<DeviceVoice> AudioDevice::Play(const Shared<const Sound>& sound, float position,
                                               const VoiceSettings& settings) {
    Prepare(sound);
    const ALuint buffer = m_Buffers.at(sound);
    if (buffer == 0) {
        m_Synthesis.Hurry(sound);
        return nullptr;
    }

    ALuint source = 0;
    alGenSources(1, &source);
    // The name stays 0 when OpenAL can't supply another source.
    if (source == 0) return nullptr;
    auto voice = std::make_shared<DeviceVoice>(source);
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    // OpenAL's default maximum gain is 1, which would hold back volumes between 1 and 1.5.
    alSourcef(source, AL_MAX_GAIN, kLoudestVoice);
    alSourcef(source, AL_SEC_OFFSET, position);
    // Settings go in before the start, so the first samples already have the right volume and
    // pitch.
    voice->Apply(settings);
    alSourcePlay(source);
    return voice;
}

void AudioDevice::SetPaused(bool paused) {
    paused ? alcDevicePauseSOFT(CurrentDevice()) : alcDeviceResumeSOFT(CurrentDevice());
}

void AudioDevice::Update(float masterVolume) {
    alListenerf(AL_GAIN, masterVolume);
    for (const SynthesisQueue::Result& result : m_Synthesis.TakeFinished()) {
        // Taken by reference, so that generating the buffer replaces the 0 in the map and Play
        // starts to succeed.
        ALuint& buffer = m_Buffers.at(result.sound);
        alGenBuffers(1, &buffer);
        alBufferData(buffer, result.isStereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, result.pcm.data(),
                     static_cast<ALsizei>(std::span(result.pcm).size_bytes()), kSampleRate);
    }
}

}  // namespace Engine
