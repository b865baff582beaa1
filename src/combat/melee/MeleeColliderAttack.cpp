/*
 * Keeps a single hit zone that is put on the owner's side and shut in Init; subclasses open it
 * when their strike lands, and the clip's end shuts it and spends the round.
 */
#include "combat/melee/MeleeColliderAttack.h"

#include "engine/physics/Collider.h"

namespace BW::GamePlay {

void MeleeColliderAttack::Describe(Fields<MeleeColliderAttack>& fields) {
    fields.Base<MeleeAttackBase>();
    fields.Add("mCollider", &MeleeColliderAttack::mCollider);
}

void MeleeColliderAttack::OnValidate() {
    MeleeAttackBase::OnValidate();
    if (!mCollider) mCollider = GetComponent<Collider>();
    mCollider->SetTrigger(true);
}

void MeleeColliderAttack::Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) {
    MeleeAttackBase::Init(controller, std::move(settings));
    Arm(mCollider->Owner());
    // Virtual, so a subclass's own state is reset here as well.
    CloseZones();
}

void MeleeColliderAttack::OnAttackEnd() {
    m_IsAttacking = false;
    CloseZones();
    MinusAmmo(1);
}

void MeleeColliderAttack::OpenZone() {
    mCollider->SetEnabled(true);
}

void MeleeColliderAttack::CloseZones() {
    if (mCollider) mCollider->SetEnabled(false);
}

}  // namespace BW::GamePlay
