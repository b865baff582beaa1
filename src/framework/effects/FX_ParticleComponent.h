#pragma once

#include "framework/effects/FX_Component.h"

namespace Engine {
class ParticleSystem;
}

namespace Orvik::Components {

/// An effect made of the particle systems on and below its object.
class FX_ParticleComponent : public FX_Component {
public:
    static void Describe(Fields<FX_ParticleComponent>& fields);

    /// Switches the object on, and starts every system afresh.
    void Play(bool autoDeactive, float customLifeTime = 0) override;

    /// Lets the particles that are there live on.
    void Stop() override;
    void Clear() override;
    void Validate() override;

    /// Scales it so that its design radius becomes this one.
    void Scale(float newRadius);

    /// Fits it round a sphere, a capsule or a box. Other shapes leave it as it is.
    void Scale(Ref<Collider> collider);

    Ref<ParticleSystem> Main() const { return m_Main; }

    /// Whether any emitting system loops.
    bool isLoop = false;

    /// How far it reaches at scale 1.
    float radius = 1;

private:
    Ref<ParticleSystem> m_Main;
    List<Ref<ParticleSystem>> m_ParticleSystems;
};

}  // namespace Orvik::Components
