#pragma once

#include "combat/ranged/RangedBasicAttack.h"

namespace BW::GamePlay {

/// A gun that needs no clip: once triggered, it empties its magazine on a timer, the way that its object points.
class RangedBasicAttack_NoAnim : public RangedBasicAttack {
private:
    bool PlayAttackAnimation() override { return true; }
    void OnUpdate() override;

    /// Seconds until the next shot.
    float m_AttackCooldown = 0;
};

}  // namespace BW::GamePlay
