/*
 * Renders a stack of tones into one channel, with optional reverberation. Length decides how many
 * samples Render keeps: the loop length if one is set, otherwise the end of the last tone plus
 * room to ring.
 */
#include "engine/audio/synth/SoundEffect.h"

namespace Engine {

namespace {

/// Seconds for which reverberation is left to ring.
constexpr float kRoomTail = 0.3f;

}  // namespace

void SoundEffect::Describe(Fields<SoundEffect>& fields) {
    fields.Add("tones", &SoundEffect::m_Tones);
    fields.Add("peak", &SoundEffect::m_Peak);
    fields.Add("room", &SoundEffect::m_Room);
    fields.Add("loopLength", &SoundEffect::m_LoopLength);
}

float SoundEffect::Length() const {
    if (m_LoopLength > 0) return m_LoopLength;
    float end = 0;
    for (const Tone& tone : m_Tones) end = std::max(end, tone.End(tone.hold));
    return m_Room > 0 ? end + kRoomTail : end;
}

Recording SoundEffect::Render(int sampleRate) const {
    // An effect without tones still gets one sample.
    const auto length = std::max<std::size_t>(1, std::size_t(Length() * float(sampleRate)));
    Samples channel(length);
    // Each tone has its own seed, so layered noises differ.
    for (std::uint32_t seed = 0; const Tone& tone : m_Tones) tone.AddTo(channel, sampleRate, 1, tone.hold, ++seed);
    if (m_Room > 0) Mixing::Add(channel, Mixing::Reverberation(channel, sampleRate, 1), m_Room);
    // AddTo grows the channel when tones outlast the loop, and here it comes back to `length`.
    Mixing::WrapAround(channel, length);
    if (m_Room > 0 && m_LoopLength <= 0) Mixing::FadeOut(channel, std::size_t(kRoomTail * float(sampleRate)));

    Recording recording{sampleRate, {std::move(channel)}};
    Mixing::Normalize(recording, m_Peak);
    return recording;
}

}  // namespace Engine
