/*
 * Loops a spin clip while the owner chases its target, with a speed bonus and an optional camera
 * shake. The chase timer, driven from OnUpdate, ends it through FinishSpin; CancelAttack and
 * Abandon can end it sooner.
 */
#include "combat/melee/MeleeSpinAttack.h"

#include "battle/camera/CameraFollowingRig.h"
#include "characters/base/CharacterBase.h"
#include "data/ids/ModIds.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeSpinAttack);

void MeleeSpinAttack::Describe(Fields<MeleeSpinAttack>& fields) {
    fields.Base<MeleeColliderAttack>();
    DescribeChase(fields);
    fields.Add("m_SpinAnimation", &MeleeSpinAttack::m_SpinAnimation);
    fields.Add("m_Shaking", &MeleeSpinAttack::m_Shaking);
}

bool MeleeSpinAttack::PlayAttackAnimation() {
    m_Owner->LockPathFinding(false);
    if (!PlayClip(m_SpinAnimation, true)) return false;
    StartChase(*m_Owner, Bind(this, &MeleeSpinAttack::FinishSpin));
    if (const auto camera = CameraFollowingRig::Instance(); camera && m_Shaking) {
        // The camera asks this after the method has returned, so the reference is tested first:
        // the shake also ends if the attack is gone.
        camera->ShakeUntil([self = Ref<MeleeSpinAttack>(this)] { return !self || !self->IsChasing(); });
    }
    // Given no duration, so every way out of a chase has to pass through StopSpin, which removes
    // it.
    m_Owner->AddLinkedMod(InstanceId(), IDs::MOD_MOVE_SPEED_INC, m_MoveSpeedInc);
    return true;
}

void MeleeSpinAttack::OnUpdate() {
    MeleeColliderAttack::OnUpdate();
    if (IsLive() && m_IsAttacking) UpdateChase(*m_Owner);
}

void MeleeSpinAttack::FinishSpin() {
    MinusAmmo(1);
    StopSpin();
    MeleeColliderAttack::Abandon();
}

void MeleeSpinAttack::CancelAttack() {
    if (IsChasing()) StopSpin();
    MeleeColliderAttack::CancelAttack();
}

void MeleeSpinAttack::Abandon() {
    if (IsChasing()) StopSpin();
    MeleeColliderAttack::Abandon();
}

void MeleeSpinAttack::StopSpin() {
    StopChase(m_Owner);
    if (m_Owner) m_Owner->RemoveLinkedMod(InstanceId(), IDs::MOD_MOVE_SPEED_INC);
}

}  // namespace BW::GamePlay
