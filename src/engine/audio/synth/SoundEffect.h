#pragma once

#include "engine/audio/synth/Sound.h"
#include "engine/audio/synth/Tone.h"

namespace Engine {

/// A short sound in mono, made of a few tones.
class SoundEffect final : public Sound {
public:
    static void Describe(Fields<SoundEffect>& fields);

    float Length() const override;
    Recording Render(int sampleRate) const override;

private:
    List<Tone> m_Tones;

    /// Its loudest sample, from 0 to 1.
    float m_Peak = 0.5f;

    /// How much reverberation is added.
    float m_Room = 0;

    /// Above 0, the length in seconds: what sounds beyond it is laid over the start, for a loop without a seam.
    float m_LoopLength = 0;
};

}  // namespace Engine
