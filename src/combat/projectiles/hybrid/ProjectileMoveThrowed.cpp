/*
 * Leaves the flight to Lob and only turns its callback into m_Stop.
 */
#include "combat/projectiles/hybrid/ProjectileMoveThrowed.h"

#include "combat/projectiles/hybrid/ProjectileHybrid.h"

namespace BW::GamePlay {

void ProjectileMoveThrowed::Describe(Fields<ProjectileMoveThrowed>& fields) {
    DescribeLob(fields);
    fields.Add("m_JumpToTargetPosition", &ProjectileMoveThrowed::m_JumpToTargetPosition);
    fields.Add("m_CollideOnlyGround", &ProjectileMoveThrowed::m_CollideOnlyGround);
}

void ProjectileMoveThrowed::Fire() {
    // Cleared before the lob starts, so that it cannot wipe out a stop set by the callback.
    m_Stop = false;
    StartLob(*main, m_JumpToTargetPosition, Bind(main, [this] { m_Stop = true; }));
}

}  // namespace BW::GamePlay
