#pragma once

#include "combat/ranged/held/RangedFocusAttack.h"

namespace BW::GamePlay {

class ProjectileBeam;

/// Aims, and then holds a beam for as long as its magazine lasts, at a round a second.
class RangedBeamFocusAttack : public RangedFocusAttack {
public:
    void CancelAttack() override;
    void Abandon() override;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void InitLasers() override;
    /// The yaws of the beams, when it aims that way.
    virtual List<float> BuildRotations(float aim) const { return {aim}; }

private:
    void Shoot(float angle, bool costAmmo) override;
    void StopBeam();

    /// Kept from cycle to cycle.
    List<Ref<ProjectileBeam>> m_Beams;
    bool m_Holding = false;
    bool m_CostAmmo = false;
    /// Seconds of beam that are not paid for yet.
    float m_HoldTime = 0;
};

}  // namespace BW::GamePlay
