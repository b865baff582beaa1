/*
 * Burns enemies round the hero by switching a damaging collider on and off at a fixed beat.
 * Refresh turns the hero's stats into damage, radius and visual effect whenever the ability is
 * initialised or changes form, and OnUpdate keeps the beat. In the evolved form the same beat also
 * checks whether another burning patch is due.
 */
#include "combat/abilities/areas/AbilityTriggerAuraFire.h"

#include "characters/hero/PlayerController.h"
#include "combat/damage/DamagerComponent.h"
#include "combat/explosions/ExplosionController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Templates.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerAuraFire);

namespace {

constexpr float kEffectHeight = 0.2f;
constexpr float kFieldHeight = 0.1f;

/// The evolved aura's fire fields are this many times narrower than the aura.
constexpr float kAuraPerFieldRadius = 3;

}  // namespace

void AbilityTriggerAuraFire::Describe(Fields<AbilityTriggerAuraFire>& fields) {
    fields.Base<AbilityTrigger>();
    fields.Add("m_Damager", &AbilityTriggerAuraFire::m_Damager);
    fields.Add("m_VfxPrefab", &AbilityTriggerAuraFire::m_VfxPrefab);
    fields.Add("m_Evol", &AbilityTriggerAuraFire::m_Evol);
}

void AbilityTriggerAuraFire::EvolAbility::Describe(Fields<EvolAbility>& fields) {
    fields.Add("vfxPrefab", &EvolAbility::vfxPrefab);
    fields.Add("vfxFireField", &EvolAbility::vfxFireField);
    fields.Add("fireFieldPrefab", &EvolAbility::fireFieldPrefab);
    fields.Add("fireDuration", &EvolAbility::fireDuration);
}

void AbilityTriggerAuraFire::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    PassiveAbility::Init(owner, triggerType);
    Refresh();
}

void AbilityTriggerAuraFire::Evol(bool evolved) {
    PassiveAbility::Evol(evolved);
    // The two forms use different prefabs, so the old effect is dropped and ShowEffect clones the
    // right one. The flag is already set by then. Before Init only the flag changes, and Init's
    // own Refresh picks it up.
    if (m_VFX) std::exchange(m_VFX, nullptr)->Owner().Destroy();

    // An evolution also ends when the hero is switched off, and then there is nothing to show.
    if (m_Initialized && m_Owner->Owner().IsActive()) Refresh();
}

void AbilityTriggerAuraFire::Refresh() {
    const List<float>& aura = HeroStats().auraFire;
    const float percent = aura[1] + (m_Evoled ? HeroStats().evolAtkInc : 0);
    // The percentage is damage per second, shared out among the hits. With a base attack of 100
    // and 50 percent, each hit does 100 * 50 / 100 * 0.2 = 10, and five hits a second make 50.
    m_Damager->Init(MakeShared<DamagerSettings>(m_Owner->GetBaseAttackValue() * percent / 100 * INTERVAL), m_Owner);
    m_Damager->SetLayer(Attacks().AttackLayer(), Attacks().AttackTag());
    m_Damager->Owner().SetActive(true);
    m_Damager->GetCollider()->SetEnabled(false);

    // The first value is the radius and the second the percentage used above. A radius of 0 means
    // no aura: the effect is hidden here and OnUpdate keeps the collider off.
    m_Radius = EvolRangeFactor() * aura[0];
    if (m_Radius > 0) {
        m_Damager->GetCollider().As<SphereCollider>()->SetRadius(m_Radius);
        ShowEffect();
    } else if (m_VFX) {
        m_VFX->Owner().SetActive(false);
    }
}

void AbilityTriggerAuraFire::ShowEffect() {
    // Cloned only when there is none, so a further pick merely moves and rescales the existing
    // effect.
    if (!m_VFX) m_VFX = Clone(m_Evoled ? m_Evol.vfxPrefab : m_VfxPrefab, Owner());
    m_VFX->Owner().SetActive(true);
    m_VFX->Owner().SetPosition(Owner().Position() + Math::kUp * kEffectHeight);
    m_VFX->Scale(m_Radius);
}

// Touches only the ability's own objects, not the hero, who may be gone by now. The effect is
// hidden rather than destroyed, so a later Init can show it again.
void AbilityTriggerAuraFire::Stop() {
    PassiveAbility::Stop();
    m_Damager->GetCollider()->SetEnabled(false);
    if (m_VFX) m_VFX->Owner().SetActive(false);
}

void AbilityTriggerAuraFire::OnUpdate() {
    const Ref<Collider> collider = m_Damager->GetCollider();
    if (!IsWorking() || m_Radius <= 0) return collider->SetEnabled(false);

    m_IntervalTemp -= Time::Delta();
    if (m_IntervalTemp > 0) return;

    // Each time the collider comes on, it hits everything inside it once.
    m_IntervalTemp = INTERVAL / 2;
    collider->SetEnabled(!collider->IsEnabled());
    if (m_Evoled) LayFireIfDue();
}

void AbilityTriggerAuraFire::LayFireIfDue() {
    const Vec3 position = Owner().Position();
    const float radius = m_Radius / kAuraPerFieldRadius;
    // An aura of radius 6 lays patches of radius 2, so the next is due once the hero is more than
    // 4 from the last, a full patch width. A hero who stays closer gets a new one only when the
    // last has burnt out.
    const bool movedOn = glm::distance(position, m_Evol.lastPosition) > 2 * radius;
    if (!movedOn && Time::Elapsed() <= m_Evol.lastFire + m_Evol.fireDuration) return;

    const auto settings = MakeShared<ExplosionSetings>(GetAttackSettings(HeroStats().auraFire[1] / 100));
    settings->effectDuration = m_Evol.fireDuration;
    const auto field = Attacks().SpawnExplosion(m_Evol.fireFieldPrefab, settings, position + Math::kUp * kFieldHeight);
    field->SetVFXExplosionPrefab(m_Evol.vfxFireField);
    field->Explode(radius, ShakingIntensity::None, false);
    // Recorded only when a patch is laid. Updating these at every check would measure single
    // steps, which might never add up to the distance needed.
    m_Evol.lastFire = Time::Elapsed();
    m_Evol.lastPosition = position;
}

}  // namespace BW::GamePlay
