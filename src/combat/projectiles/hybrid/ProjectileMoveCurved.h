#pragma once

#include "combat/projectiles/hybrid/HybridPart.h"

namespace BW::GamePlay {

/// Swings out to one side, curves back to a point, and then flies straight on.
class ProjectileMoveCurved : public ProjectileMove {
public:
    void Fire();
    void Update();
    void Ricochet();

private:
    void CurveTo(Vec3 target, float swingDegrees);

    Vec3 m_TargetPos;
    float m_ElapsedTime = 0;
    /// Seconds for which it steers.
    float m_MoveFreeTime = 0;
};

}  // namespace BW::GamePlay
