#pragma once

#include "combat/ranged/RangedAttackBase.h"

namespace BW::GamePlay {

/// Holds its clip while a laser sight grows on the target, and then fires. Moving breaks the aim, at no cost.
class RangedFocusAttack : public RangedAttackBase {
public:
    static void Describe(Fields<RangedFocusAttack>& fields);

    bool TriggerAttack(const AimingSettings& aim) override;
    void OnMoving(bool moving) override;
    void OnAttack() override;
    void OnAttackEnd() override;
    void CancelAttack() override;
    void Abandon() override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void Shoot(float angle, bool costAmmo) override;

    /// The sights that show the aim.
    virtual List<Ref<WeaponLaserSight>> Lasers() const;
    bool IsAiming() const { return m_AimingTimer.IsRunning(); }

private:
    void ShowLasers(bool enable);
    void DrawLasers();
    void FinishAim();
    /// Lets the clip and the target go.
    void Continue();

    Ref<SFXSource> m_AimingSFX;
    /// Seconds, before the fire rate shortens it.
    float mAimingDuration = 0.3f;
    MiscTimer m_AimingTimer;
    bool m_Moving = false;
    bool m_AimingFinish = false;
};

}  // namespace BW::GamePlay
