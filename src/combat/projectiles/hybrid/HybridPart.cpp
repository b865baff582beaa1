/*
 * Ends a homeward flight through m_Stop, testing the owner's life first because HeadForOwner
 * answers false for a dead one.
 */
#include "combat/projectiles/hybrid/HybridPart.h"

#include "combat/projectiles/hybrid/ProjectileHybrid.h"

namespace BW::GamePlay {

void ProjectileMove::SteerHome() {
    if (!main->IsOwnerAlive()) {
        m_Stop = true;
        return;
    }
    m_Stop = main->HeadForOwner();
}

}  // namespace BW::GamePlay
