#pragma once

#include "combat/ranged/RangedAttackBase.h"

namespace BW::GamePlay {

class ProjectileBeam;

/// Fires a beam along its firing point without aiming, and holds its clip meanwhile. The hold lengthens the reload.
class RangedBeamAttack : public RangedAttackBase {
public:
    static void Describe(Fields<RangedBeamAttack>& fields);

    void Init(Ref<CharacterBase> controller, Shared<AttackSettings> settings) override;
    void Refresh(Shared<AttackSettings> settings) override;
    void OnAttackStart() override { OnAttack(); }
    void OnAttackEnd() override { StopBeam(); }
    void CancelAttack() override;
    void Abandon() override { StopBeam(); }

private:
    void OnUpdate() override;
    void InitLasers() override;
    void Shoot(float angle, bool costAmmo) override;
    void HoldClip();
    void StopBeam();

    /// Seconds.
    float m_HoldDuration = 0;
    /// Kept from cycle to cycle.
    Ref<ProjectileBeam> m_Beam;
    MiscTimer m_HoldLaserTimer;
};

}  // namespace BW::GamePlay
