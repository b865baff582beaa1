/*
 * Synthesises a tone into a buffer of samples. Tone::AddTo places each of the tone's notes and
 * makes room for it, and AddNote then runs an oscillator through a filter, scales it by the
 * envelope and adds it to what is there. Slow curves such as pitch, cutoff and loudness are worked
 * out once a block, while the wave and the filter run for each sample. Oscillator and Filter hold
 * the state of a single note, so notes never disturb each other.
 */
#include "engine/audio/synth/Tone.h"

#include <numbers>

namespace Engine {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Envelopes and sweeps are worked out once for this many samples.
constexpr int kBlock = 16;

// Without sustain the note ends with its decay, and `heldFor` has no effect.
float NoteLength(const Tone& tone, float heldFor) {
    return tone.sustain > 0 ? heldFor + tone.release : tone.attack + tone.decay;
}

// Rises in a straight line, then falls exponentially towards the sustain level; after one decay
// time about 2% of the way is left. The fade brings the level to exactly 0 at `length`, over the
// release or, without sustain, the last quarter of the decay.
float Envelope(const Tone& tone, float time, float length) {
    float level = time < tone.attack ? time / tone.attack
                                     : std::lerp(tone.sustain, 1.0f, std::exp(-4 * (time - tone.attack) / tone.decay));
    float fade = tone.sustain > 0 ? tone.release : tone.decay / 4;
    return level * std::clamp((length - time) / fade, 0.0f, 1.0f);
}

/// Moves by equal musical intervals.
float Sweep(float from, float to, float progress) {
    // Halfway from 200 to 800 is 400. Past the end of the sweep the value stays at `to`.
    return to > 0 ? from * std::pow(to / from, std::min(progress, 1.0f)) : from;
}

/// Rounds off the jump that a wave makes at phase 0, which would otherwise alias.
float SoftenJump(float phase, float step) {
    // Bends the sample on either side of the jump. A saw would leap from 1 to -1, but with this
    // taken off both sides meet at 0.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

// One subtraction is enough, since callers pass less than 2.
float Wrap(float phase) {
    return phase >= 1 ? phase - 1 : phase;
}

struct Oscillator {
    float Next(const Tone& tone, float step, float level) {
        phase = Wrap(phase + step);
        switch (tone.wave) {
            // The quarter turn makes the triangle start at 0 and rise, as the sine does.
            case Waveform::Triangle: return 1 - 4 * std::abs(Wrap(phase + 0.25f) - 0.5f);
            case Waveform::Saw: return 2 * phase - 1 - SoftenJump(phase, step);
            case Waveform::Square:
                // A square jumps up at phase 0 and down at one half, so it needs a second
                // correction, half a turn away and of opposite sign.
                return (phase < 0.5f ? 1 : -1) + SoftenJump(phase, step) - SoftenJump(Wrap(phase + 0.5f), step);
            // The unsigned product wraps round by design; read as signed and divided by 2 to the
            // 31st, it lies between -1 and 1.
            case Waveform::Noise: noise = noise * 1664525 + 1013904223; return float(int32_t(noise)) / 0x1p31f;
            case Waveform::Sine: break;
        }
        if (tone.fmDepth == 0) return std::sin(kTurn * phase);
        // A high ratio can pass several turns in one step, which Wrap could not undo.
        modulator = std::fmod(modulator + step * tone.fmRatio, 1.0f);
        return std::sin(kTurn * phase + tone.fmDepth * level * std::sin(kTurn * modulator));
    }

    // Must stay the first field, because AddNote's braces put the seed here.
    uint32_t noise = 0;
    float phase = 0;
    float modulator = 0;
};

/// A state-variable filter, which stays stable while its cutoff sweeps.
struct Filter {
    void Tune(float cyclesPerSample, float resonance) {
        // The tangent shoots up towards infinity at half the sample rate, so the cutoff stops
        // short of it.
        slope = std::tan(kTurn / 2 * std::min(cyclesPerSample, 0.45f));
        damping = 1 / resonance;
    }

    float Next(ToneFilter kind, float input) {
        if (kind == ToneFilter::None) return input;
        // Solves the feedback for the current sample, so that high + damping * band + low equals
        // the input exactly.
        float high = (input - (slope + damping) * bandState - lowState) / (1 + slope * (slope + damping));
        float band = slope * high + bandState;
        float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        return kind == ToneFilter::LowPass ? low : kind == ToneFilter::HighPass ? high : band;
    }

    float slope = 0;
    float damping = 1;
    float bandState = 0;
    float lowState = 0;
};

void AddNote(const Tone& tone, std::span<float> samples, float rate, float transpose, float length, uint32_t seed) {
    Oscillator oscillator{seed};
    Filter filter;
    float level = 0;
    for (size_t first = 0; first < samples.size(); first += kBlock) {
        // Curves are read at the end of the block and the level climbs there in 16 equal steps. It
        // starts from 0 and carries over between blocks, which avoids clicks.
        float time = float(first + kBlock) / rate;
        float progress = time / (tone.sweep > 0 ? tone.sweep : length);
        float vibrato = std::exp2(tone.vibratoDepth / 12 * std::sin(kTurn * tone.vibratoRate * time));
        // The limit keeps the pitch below half the sample rate, and keeps the two ranges in
        // SoftenJump apart.
        float step = std::min(Sweep(tone.pitch, tone.pitchEnd, progress) * transpose * vibrato / rate, 0.45f);
        // Swings between 1 and 1 - tremoloDepth, starting at 1.
        float tremolo = 1 - tone.tremoloDepth * (1 - std::cos(kTurn * tone.tremoloRate * time)) / 2;
        float levelStep = (Envelope(tone, time, length) * tremolo - level) / kBlock;
        filter.Tune(Sweep(tone.cutoff, tone.cutoffEnd, progress) / rate, tone.resonance);

        for (size_t i = first, end = std::min(first + kBlock, samples.size()); i < end; ++i) {
            level += levelStep;
            float value = filter.Next(tone.filter, oscillator.Next(tone, step, level)) * level;
            samples[i] += tone.gain * (tone.drive > 0 ? std::tanh(value * tone.drive) : value);
        }
    }
}

}  // namespace

void Tone::Describe(Fields<Tone>& fields) {
    fields.Add("wave", &Tone::wave);
    fields.Add("gain", &Tone::gain);
    fields.Add("start", &Tone::start);
    fields.Add("notes", &Tone::notes);
    fields.Add("interval", &Tone::interval);
    fields.Add("pitch", &Tone::pitch);
    fields.Add("pitchEnd", &Tone::pitchEnd);
    fields.Add("sweep", &Tone::sweep);
    fields.Add("vibratoRate", &Tone::vibratoRate);
    fields.Add("vibratoDepth", &Tone::vibratoDepth);
    fields.Add("fmRatio", &Tone::fmRatio);
    fields.Add("fmDepth", &Tone::fmDepth);
    fields.Add("attack", &Tone::attack);
    fields.Add("decay", &Tone::decay);
    fields.Add("sustain", &Tone::sustain);
    fields.Add("hold", &Tone::hold);
    fields.Add("release", &Tone::release);
    fields.Add("tremoloRate", &Tone::tremoloRate);
    fields.Add("tremoloDepth", &Tone::tremoloDepth);
    fields.Add("filter", &Tone::filter);
    fields.Add("cutoff", &Tone::cutoff);
    fields.Add("cutoffEnd", &Tone::cutoffEnd);
    fields.Add("resonance", &Tone::resonance);
    fields.Add("drive", &Tone::drive);
}

float Tone::End(float heldFor) const {
    // Three notes 0.1 apart put the last one 0.2 after the start.
    return start + interval * (float(notes.size()) - 1) + NoteLength(*this, heldFor);
}

void Tone::AddTo(std::vector<float>& samples, int sampleRate, float transpose, float heldFor,
                 uint32_t noiseSeed) const {
    float rate = float(sampleRate);
    float length = NoteLength(*this, heldFor);
    float time = start;
    for (float semitones : notes) {
        auto first = size_t(time * rate);
        auto count = size_t(length * rate);
        // Only ever grows the buffer, and does so before the span is taken, because resizing may
        // move the samples.
        samples.resize(std::max(samples.size(), first + count));
        // Adding the first sample's index gives notes that start at different samples different
        // noise.
        AddNote(*this, std::span(samples).subspan(first, count), rate, transpose * std::exp2(semitones / 12), length,
                noiseSeed + uint32_t(first));
        time += interval;
    }
}

}  // namespace Engine
