#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class AttackBase;

/// How the hero holds a weapon, which decides its holder and its clips.
enum class SoldierWeaponSlot { None, Melee, Handgun, Shotgun, Crossbow, Sniper, MachineGun, HeavyGun };

/// Which clip plays when it fires.
enum class SoldierAttackAnim { Shoot = 1, ShootBurst, ShootLoop };

/// A weapon in the hero's hands, with the attack that it fires.
class WeaponModel : public Component {
public:
    static void Describe(Fields<WeaponModel>& fields);

    SoldierWeaponSlot WeaponSlot() const { return mWeaponSlot; }
    SoldierAttackAnim PrimaryAttackAnim() const { return mPrimaryAttackAnim; }
    Ref<AttackBase> GetAttackBase() const { return mAttackBase; }
    virtual Ref<SceneObject> GetAttackStartPoint() const { return Owner(); }

protected:
    /// Without a link, the attack is the first one at or below its object.
    void OnValidate() override;

private:
    SoldierWeaponSlot mWeaponSlot = SoldierWeaponSlot::None;
    SoldierAttackAnim mPrimaryAttackAnim = SoldierAttackAnim::Shoot;
    Ref<AttackBase> mAttackBase;
};

}  // namespace BW::GamePlay
