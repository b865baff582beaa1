/*
 * Picks one variant as the clip starts and opens that variant's hit zones when the blow lands. The
 * index drawn in PlayAttackAnimation is kept for OnAttack, so the two must run in that order.
 * While a zone is open its contacts go to the handlers of MeleeAttackBase; closing cuts that link
 * for the zones of all variants.
 */
#include "combat/melee/MeleeAdvancedAttack.h"

#include "characters/sensors/CollisionSender.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeAdvancedAttack);

void MeleeAdvancedAttack::ExtSettings::Describe(Fields<ExtSettings>& fields) {
    fields.Add("animation", &ExtSettings::animation);
    fields.Add("attackColliders", &ExtSettings::attackColliders);
}

void MeleeAdvancedAttack::Describe(Fields<MeleeAdvancedAttack>& fields) {
    fields.Base<MeleeAttackBase>();
    fields.Add("m_ExtSettings", &MeleeAdvancedAttack::m_ExtSettings);
}

void MeleeAdvancedAttack::Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) {
    MeleeAttackBase::Init(controller, std::move(settings));
    for (const ExtSettings& variant : m_ExtSettings) {
        for (const Ref<CollisionSender>& zone : variant.attackColliders) Arm(zone->Owner());
    }
    CloseZones();
}

bool MeleeAdvancedAttack::PlayAttackAnimation() {
    // The list must hold at least one variant, as the index is used unchecked.
    m_AnimationIndex = Random::Range(0, m_ExtSettings.Count());
    const std::string& clip = m_ExtSettings[m_AnimationIndex].animation;
    // An empty name goes with false, the same call that the base class makes for the usual clip.
    return PlayClip(clip, !clip.empty());
}

void MeleeAdvancedAttack::OnAttack() {
    for (const Ref<CollisionSender>& zone : m_ExtSettings[m_AnimationIndex].attackColliders) Connect(*zone, true);
}

void MeleeAdvancedAttack::OnAttackEnd() {
    m_IsAttacking = false;
    CloseZones();
    MinusAmmo(1);
}

// Goes through all variants, not just the drawn one, so it does not depend on the index: Init
// calls it before anything is drawn. Missing zones are skipped.
void MeleeAdvancedAttack::CloseZones() {
    for (const ExtSettings& variant : m_ExtSettings) {
        for (const Ref<CollisionSender>& zone : variant.attackColliders) {
            if (zone) Connect(*zone, false);
        }
    }
}

void MeleeAdvancedAttack::Connect(CollisionSender& zone, bool live) {
    zone.SetEnabled(live);
    // The collider too, or whoever stands in it already would never enter.
    for (const Ref<Collider>& collider : zone.Owner().GetComponents<Collider>()) collider->SetEnabled(live);
    if (live) {
        zone.onTriggerEnter = Bind(this, &MeleeAdvancedAttack::OnTriggerEnter);
        zone.onCollisionEnter = Bind(this, &MeleeAdvancedAttack::OnCollisionEnter);
    } else {
        zone.onTriggerEnter = nullptr;
        zone.onCollisionEnter = nullptr;
    }
}

}  // namespace BW::GamePlay
