/*
 * Declares a held weapon's slot, firing clip and attack as content fields, and fills in a missing
 * attack link from the objects at or below its own.
 */
#include "characters/weapons/WeaponModel.h"

#include "combat/attacks/AttackBase.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(WeaponModel);

void WeaponModel::Describe(Fields<WeaponModel>& fields) {
    fields.Add("mWeaponSlot", &WeaponModel::mWeaponSlot);
    fields.Add("mPrimaryAttackAnim", &WeaponModel::mPrimaryAttackAnim);
    fields.Add("mAttackBase", &WeaponModel::mAttackBase);
}

void WeaponModel::OnValidate() {
    if (!mAttackBase) mAttackBase = Owner().GetComponentInChildren<AttackBase>();
}

}  // namespace BW::GamePlay
