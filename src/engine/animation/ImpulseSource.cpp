/*
 * Reduces the shakes in progress to one offset: each ages by itself, but only the strongest sets
 * amplitude and frequency. They share one running phase, so a new strongest shake carries the
 * swing on instead of starting it over.
 */
#include "engine/animation/ImpulseSource.h"

namespace Engine {

REGISTER_COMPONENT(ImpulseSource);

void ImpulseSource::Describe(Fields<ImpulseSource>& fields) {
    fields.Add("amplitude", &ImpulseSource::m_Amplitude);
    fields.Add("frequency", &ImpulseSource::m_Frequency);
    fields.Add("decayTime", &ImpulseSource::m_DecayTime);
}

void ImpulseSource::GenerateImpulse() {
    m_Impulses.push_back({m_Amplitude * amplitudeGain, m_Frequency * frequencyGain, sustainTime});
}

Vec2 ImpulseSource::Advance(float seconds) {
    // The strongest shake wins. Adding them up would throw the picture about in a crowded fight.
    float amplitude = 0;
    float frequency = 0;
    for (Impulse& impulse : m_Impulses) {
        impulse.age += seconds;
        // With a sustain of 0.2 and a decay of 0.15 seconds, an age of 0.275 gives 0.5, hence half
        // the amplitude.
        const float fading = Math::InverseLerp(impulse.sustain, impulse.sustain + m_DecayTime, impulse.age);
        if (const float strength = impulse.amplitude * (1 - fading); strength > amplitude) {
            amplitude = strength;
            frequency = impulse.frequency;
        }
    }
    m_Impulses.RemoveIf([this](const Impulse& impulse) { return impulse.age >= impulse.sustain + m_DecayTime; });

    // Added up step by step, since age times frequency would jump whenever another shake takes the
    // lead.
    m_Phase = m_Impulses.empty() ? 0 : m_Phase + seconds * frequency * 2 * Math::kPi;
    // The unequal rates keep the swing off a single straight line.
    return Vec2(std::sin(m_Phase * 0.77f), std::sin(m_Phase)) * amplitude;
}

}  // namespace Engine
