#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

class ProjectileHybrid;

/// A record inside a ProjectileHybrid.
struct HybridPart {
    /// Set by the projectile.
    Ref<ProjectileHybrid> main;
};

/// One way for a ProjectileHybrid to fly.
class ProjectileMove : public HybridPart {
public:
    /// The projectile asks every frame, and ends when it holds.
    bool Stop() const { return m_Stop; }

protected:
    /// Heads for the owner, and stops there, or at once if the owner is dead.
    void SteerHome();

    bool m_Stop = false;
};

}  // namespace BW::GamePlay
