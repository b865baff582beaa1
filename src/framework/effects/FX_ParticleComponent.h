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
    /// Whether another of the systems acts on this one too, as it lies on or above its object.
    bool IsCovered(int index) const;

    Ref<ParticleSystem> m_Main;
    List<Ref<ParticleSystem>> m_ParticleSystems;
    /// Those of the systems that no other covers. A system plays, stops and clears those below it as well, so these
    /// reach every one once, where the whole list reached each as often as it has listed systems above it.
    List<Ref<ParticleSystem>> m_Outermost;
};

}  // namespace Orvik::Components
