#include "combat/ranged/held/RangedBurnAttack.h"

#include "combat/projectiles/held/FlameProjectileV2.h"
#include "framework/debug/Debug.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(RangedBurnAttack);

void RangedBurnAttack::Shoot(float /*angle*/, bool costAmmo) {
    if (!BeginShot()) return;
    if (!GetProjectilePrefab().As<FlameProjectileV2>()) {
        Debug::LogError("This Flame isn't config correctly!");
        return;
    }

    const Ref<SceneObject> point = GetFiringPoint();
    mFlame = Hold(mFlame, MakeShotSettings(), point, point->Rotation()).As<FlameProjectileV2>();
    mFlame->Fire(point);
    if (costAmmo) MinusAmmo(1);
}

void RangedBurnAttack::CancelAttack() {
    RangedAttackBase::CancelAttack();
    // The clip's end may go to another attack now, and would leave the flame burning.
    Abandon();
}

void RangedBurnAttack::Abandon() {
    RangedAttackBase::Abandon();
    if (mFlame) mFlame->Extinguish();
}

}  // namespace BW::GamePlay
