#pragma once

#include "combat/ranged/RangedAttackBase.h"

namespace BW::GamePlay {

/// After a wind-up, fires a stream from every point as the model spins, and creeps after the target meanwhile.
/// The reload ends its clip, and with that the cycle.
class RangedSpinAttack : public RangedAttackBase {
public:
    void OnAttackEnd() override { Abandon(); }
    void CancelAttack() override;
    void Abandon() override;

private:
    bool PlayAttackAnimation() override;
    Routine IEFire();
    void Shoot2(Ref<SceneObject> startPoint, float angle, bool costAmmo, int gunIndex);
    void StopFiring();

    RoutineHandle m_Firing;
};

}  // namespace BW::GamePlay
