#pragma once

#include "combat/ranged/held/RangedBeamFocusAttack.h"

namespace BW::GamePlay {

/// A fan of held beams, each announced by a copy of the laser sight. The whole fan costs a round a second.
class RangedBeamFocusFanSpreadAttack : public RangedBeamFocusAttack {
public:
    /// Degrees from beam to beam.
    static constexpr float SPREAD_ANGLE = 20;

    void Refresh(Shared<AttackSettings> settings) override;

private:
    void InitLasers() override;
    List<Ref<WeaponLaserSight>> Lasers() const override;
    List<float> BuildRotations(float aim) const override;

    /// As many as the widest fan so far has needed.
    List<Ref<WeaponLaserSight>> m_Lasers;
};

}  // namespace BW::GamePlay
