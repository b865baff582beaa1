#pragma once

#include "combat/melee/MeleeColliderAttack.h"

namespace BW::GamePlay {

/// A strike that hurts for a quarter of a second from the moment at which its clip lands.
class MeleeBasicAttack : public MeleeColliderAttack {
public:
    void OnAttack() override;
    /// Of the hit zone: a round one's radius twice, or a box's whole width and height.
    void GetColliderSize(Vec2& size, Vec3& center) const;

protected:
    void OnUpdate() override;
    void CloseZones() override;

private:
    /// Seconds left.
    float m_ColliderLifeTime = 0;
};

}  // namespace BW::GamePlay
