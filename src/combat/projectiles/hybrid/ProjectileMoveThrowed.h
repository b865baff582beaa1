#pragma once

#include "combat/projectiles/Lob.h"
#include "combat/projectiles/hybrid/HybridPart.h"

namespace BW::GamePlay {

/// Hops over everything, and ends where it lands.
class ProjectileMoveThrowed : public ProjectileMove, public Lob {
public:
    static void Describe(Fields<ProjectileMoveThrowed>& fields);

    void Fire();
    void Release() { CancelLob(); }

    bool JumpToTargetPosition() const { return m_JumpToTargetPosition; }
    void SetJumpToTargetPosition(bool toTarget) { m_JumpToTargetPosition = toTarget; }
    /// It hurts nobody by touch, and ends on the ground.
    bool CollideOnlyGround() const { return m_CollideOnlyGround; }

private:
    bool m_JumpToTargetPosition = true;
    bool m_CollideOnlyGround = false;
};

}  // namespace BW::GamePlay
