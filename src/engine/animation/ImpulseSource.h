#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Shakes the camera of the CameraDirector that links to it.
class ImpulseSource : public Component {
public:
    static void Describe(Fields<ImpulseSource>& fields);

    /// Starts a shake with the gains and the sustain time as they are now.
    void GenerateImpulse();

    /// Moves the shakes on, and gives the camera's offset in the plane of the picture.
    Vec2 Advance(float seconds);

    float amplitudeGain = 1;
    float frequencyGain = 1;

    /// Seconds at full strength.
    float sustainTime = 0.2f;

private:
    struct Impulse {
        float amplitude;
        float frequency;
        float sustain;
        float age = 0;
    };

    // The shape at a gain of 1: world units, swings a second, and the seconds in which it dies away.
    float m_Amplitude = 0.04f;
    float m_Frequency = 14;
    float m_DecayTime = 0.15f;

    List<Impulse> m_Impulses;
    float m_Phase = 0;
};

}  // namespace Engine
