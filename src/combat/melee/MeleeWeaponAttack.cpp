/*
 * Opens the hit zone as the attack starts, and plays the weapon's own swing if it has one.
 */
#include "combat/melee/MeleeWeaponAttack.h"

#include "engine/animation/Animator.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeWeaponAttack);

void MeleeWeaponAttack::Describe(Fields<MeleeWeaponAttack>& fields) {
    fields.Base<MeleeColliderAttack>();
    fields.Add("m_Swing", &MeleeWeaponAttack::m_Swing);
}

void MeleeWeaponAttack::OnAttackStart() {
    OpenZone();
    if (!m_Swing) return;
    // At 2 attacks a second, the one-second swing takes half a second.
    m_Swing->SetSpeed(m_Settings->atksPerSecond);
    m_Swing->Play("Swing");
}

}  // namespace BW::GamePlay
