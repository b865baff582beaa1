/*
 * Holds the sound state that all sources share and moves their voices on once a step. A source
 * enters the playing list through Track when it begins a voice, and Step drops it when it has none
 * left. Clip time advances here whether or not a device is open, so the length of a sound never
 * depends on the hardware.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {

struct AudioState {
    std::unique_ptr<AudioDevice> device;
    List<Ref<AudioSource>> playing;
    float masterVolume = 1;
    bool isSuspended = false;

    /// The frame's unscaled time includes a suspension, which clips must not count.
    bool wasSuspended = false;
};

AudioState& State() {
    return PerRun<AudioState>();
}

}  // namespace

bool Audio::OpenDevice() {
    if (!State().device) State().device = AudioDevice::Open();
    if (!State().device) Log::Warning("There is no sound device, so the game is silent");
    return State().device != nullptr;
}

AudioDevice* Audio::Device() {
    return State().device.get();
}

float Audio::MasterVolume() {
    return State().masterVolume;
}

void Audio::SetMasterVolume(float volume) {
    State().masterVolume = Math::Clamp01(volume);
}

void Audio::SetSuspended(bool suspended) {
    State().isSuspended = suspended;
    // Or-ing keeps the mark when a suspension starts and ends between two steps; a plain
    // assignment would lose it.
    State().wasSuspended |= suspended;
    if (Device()) Device()->SetPaused(suspended);
}

void Audio::Track(AudioSource& source) {
    // A source listed twice would advance its voices twice a step.
    if (!State().playing.Contains(&source)) State().playing.push_back(source);
}

void Audio::Step() {
    AudioState& state = State();
    // The exchange reads the old mark and leaves the present state, so the first step after
    // resuming still counts 0 seconds and the next one counts normally.
    const float seconds = std::exchange(state.wasSuspended, state.isSuspended) ? 0 : Time::UnscaledDelta();
    // Goes before the voices, so that a sound whose synthesis has just finished can start in this
    // same step.
    if (state.device) state.device->Update(state.masterVolume);

    for (const Ref<AudioSource>& source : state.playing) {
        if (!source) continue;
        List<AudioSource::Voice>& voices = source->m_Voices;
        // Backwards, because a removal shifts only the voices already visited.
        for (int i = voices.Count() - 1; i >= 0; --i) {
            if (!source->Advance(voices[i], seconds)) voices.RemoveAt(i);
        }
    }
    state.playing.RemoveIf([](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
}

}  // namespace Engine
