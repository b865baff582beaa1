/*
 * Plays a tree of particle systems as one effect. Validate collects the systems and picks the
 * outermost, which pass play, stop and clear down to those below; emission is switched on each
 * system separately. The outermost list is not among the described fields, so Validate has to
 * build it before use: Stop and Clear see to that through Initialize, and Play by calling Clear
 * first.
 */
#include "framework/effects/FX_ParticleComponent.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "framework/debug/Debug.h"

namespace Orvik::Components {

REGISTER_COMPONENT(FX_ParticleComponent);

void FX_ParticleComponent::Describe(Fields<FX_ParticleComponent>& fields) {
    fields.Base<FX_Component>();
    fields.Add("isLoop", &FX_ParticleComponent::isLoop);
    fields.Add("radius", &FX_ParticleComponent::radius);
    fields.Add("mMain", &FX_ParticleComponent::m_Main);
    fields.Add("mParticleSystems", &FX_ParticleComponent::m_ParticleSystems);
}

void FX_ParticleComponent::Play(bool autoDeactive, float customLifeTime) {
    Clear();
    Owner().SetActive(true);
    for (const Ref<ParticleSystem>& system : m_Outermost) system->Play();
    // Brings back the emission that Stop switched off.
    for (const Ref<ParticleSystem>& system : m_ParticleSystems) system->SetEmissionEnabled(true);
    FX_Component::Play(autoDeactive, customLifeTime);
}

void FX_ParticleComponent::Stop() {
    Initialize();
    for (const Ref<ParticleSystem>& system : m_Outermost) system->Stop();
    for (const Ref<ParticleSystem>& system : m_ParticleSystems) system->SetEmissionEnabled(false);
}

void FX_ParticleComponent::Clear() {
    Initialize();
    for (const Ref<ParticleSystem>& system : m_Outermost) system->Clear();
}

bool FX_ParticleComponent::IsCovered(int index) const {
    const SceneObject& own = m_ParticleSystems[index]->Owner();
    // With systems 0 and 1 on the root and 2 on a child, 0 covers both others and stays uncovered
    // itself. Without the order rule, 0 and 1 would cover each other and nothing would play.
    for (int other = 0; other < m_ParticleSystems.Count(); ++other) {
        const SceneObject& at = m_ParticleSystems[other]->Owner();
        // Of two on one object, the first listed covers the second.
        if (other != index && own.IsWithin(at) && (&at != &own || other < index)) return true;
    }
    return false;
}

void FX_ParticleComponent::Validate() {
    if (!m_Main) m_Main = Owner().GetComponentInChildren<ParticleSystem>();
    // A list that was filled in beforehand is kept; the search is for an empty one.
    if (m_ParticleSystems.empty()) m_ParticleSystems = Owner().GetComponentsInChildren<ParticleSystem>();
    if (renderers.empty()) renderers = Owner().GetComponentsInChildren<Drawable>();
    // Must come before IsCovered and the loop below, which dereference the entries.
    if (m_ParticleSystems.RemoveIf([](const auto& system) { return !system; }) > 0) {
        Debug::LogError(Name() + " has lost a particle system");
    }
    m_Outermost.clear();
    for (int i = 0; i < m_ParticleSystems.Count(); ++i) {
        if (!IsCovered(i)) m_Outermost.push_back(m_ParticleSystems[i]);
    }

    isLoop = false;
    float longest = 0;
    int emitting = 0;
    for (const Ref<ParticleSystem>& system : m_ParticleSystems) {
        if (!system->IsEmissionEnabled()) continue;
        isLoop |= system->loop;
        // The durations that count are those of the first systems, as many as emit.
        longest = std::max({longest, system->lifetime.max, m_ParticleSystems[emitting++]->duration});
    }
    // With nothing emitting, the lifeTime already set stands.
    if (emitting > 0) lifeTime = longest;
}

void FX_ParticleComponent::Scale(float newRadius) {
    // Sets the ratio instead of multiplying the present scale, so repeated calls do not add up:
    // design radius 2 and a new one of 3 give 1.5. `radius` must not be 0.
    Owner().SetLocalScale(Vec3(newRadius / radius));
}

void FX_ParticleComponent::Scale(Ref<Collider> collider) {
    if (const auto capsule = collider.As<CapsuleCollider>()) Scale(capsule->Radius());
    if (const auto sphere = collider.As<SphereCollider>()) Scale(sphere->Radius());
    // A base of 3 by 3 gives 2, between its half side of 1.5 and its half diagonal of about 2.12.
    // The height plays no part.
    if (const auto box = collider.As<BoxCollider>()) Scale((box->Size().x + box->Size().z) / 3);
}

}  // namespace Orvik::Components
