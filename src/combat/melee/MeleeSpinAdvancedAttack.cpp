/*
 * Adds a timed chase to an advanced attack: starting the clip starts the chase, OnUpdate drives
 * it, and the end of its timer calls FinishSpin. CancelAttack and Abandon break it off early.
 */
#include "combat/melee/MeleeSpinAdvancedAttack.h"

#include "characters/base/CharacterBase.h"
#include "data/ids/ModIds.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeSpinAdvancedAttack);

void MeleeSpinAdvancedAttack::Describe(Fields<MeleeSpinAdvancedAttack>& fields) {
    fields.Base<MeleeAdvancedAttack>();
    DescribeChase(fields);
}

bool MeleeSpinAdvancedAttack::PlayAttackAnimation() {
    m_Owner->LockPathFinding(false);
    if (!MeleeAdvancedAttack::PlayAttackAnimation()) return false;
    StartChase(*m_Owner, Bind(this, &MeleeSpinAdvancedAttack::FinishSpin));
    // Lasts as long as the chase, so FinishSpin has nothing to remove; only BreakOff takes it away
    // early.
    m_Owner->AddCicleMod(InstanceId(), IDs::MOD_MOVE_SPEED_INC, m_MoveSpeedInc, m_SpinDuration, 0);
    return true;
}

void MeleeSpinAdvancedAttack::OnUpdate() {
    MeleeAdvancedAttack::OnUpdate();
    if (IsLive() && m_IsAttacking) UpdateChase(*m_Owner);
}

void MeleeSpinAdvancedAttack::FinishSpin() {
    MinusAmmo(1);
    StopChase(m_Owner);
    m_IsAttacking = false;
}

void MeleeSpinAdvancedAttack::CancelAttack() {
    BreakOff();
    MeleeAdvancedAttack::CancelAttack();
}

void MeleeSpinAdvancedAttack::Abandon() {
    BreakOff();
    MeleeAdvancedAttack::Abandon();
}

void MeleeSpinAdvancedAttack::BreakOff() {
    // Without a running chase, the owner's destination must be left alone, as it may be walking
    // for other reasons.
    if (!IsChasing()) return;
    StopChase(m_Owner);
    if (m_Owner) m_Owner->RemoveCircleMod(InstanceId(), IDs::MOD_MOVE_SPEED_INC);
}

}  // namespace BW::GamePlay
