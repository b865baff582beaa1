#pragma once

#include "engine/core/Codec.h"

namespace Engine {

enum class Waveform { Sine, Triangle, Saw, Square, Noise };
enum class ToneFilter { None, LowPass, HighPass, BandPass };

/// One oscillator with its envelope and filter. Effects and instruments are stacks of these.
/// Times are in seconds and frequencies in hertz.
struct Tone {
    static void Describe(Fields<Tone>& fields);

    /// Seconds from the start of the sound until this tone's last note has died away.
    float End(float heldFor) const;
    /// Adds the tone to mono samples, with its pitches multiplied by `transpose`. Sustain lasts `heldFor` seconds.
    void AddTo(std::vector<float>& samples, int sampleRate, float transpose, float heldFor, uint32_t noiseSeed) const;

    Waveform wave = Waveform::Sine;
    float gain = 1;
    float start = 0;
    /// Plays the tone once for each of these offsets in semitones, `interval` apart.
    List<float> notes = {0};
    float interval = 0;

    float pitch = 440;
    float pitchEnd = 0;  ///< 0 holds the pitch.
    float sweep = 0;     ///< How long pitch and cutoff take to reach their ends; 0 is the whole note.
    float vibratoRate = 0;
    float vibratoDepth = 0;  ///< Semitones.
    float fmRatio = 1;       ///< The modulator's frequency over the pitch.
    float fmDepth = 0;       ///< Radians, fading with the envelope.

    float attack = 0.002f;
    float decay = 0.2f;
    float sustain = 0;  ///< The level that the decay settles on; at 0 the note ends with its decay.
    float hold = 0;     ///< When an effect's sustain is released. Instruments hold for the written length.
    float release = 0.05f;
    float tremoloRate = 0;
    float tremoloDepth = 0;  ///< 0 to 1.

    ToneFilter filter = ToneFilter::None;
    float cutoff = 1000;
    float cutoffEnd = 0;  ///< 0 holds the cutoff.
    float resonance = 0.7f;
    float drive = 0;  ///< Above 0, saturates the tone by that factor.
};

}  // namespace Engine
