#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// The joints of a robot model from which its attacks start. Each model has only a few of them.
struct RobotAnchors {
    Ref<SceneObject> m_Gun, m_LeftGun, m_RightGun, m_Hand, m_LeftHand, m_RightHand, m_Eye, m_Claw,
        m_ProjectileAttackPos;
};

/// One of those joints, by the name under which a model's template sets it.
struct RobotAnchor {
    std::string_view name;
    Ref<SceneObject> RobotAnchors::* member;
};

namespace Anchor {

inline constexpr RobotAnchor Gun{"m_Gun", &RobotAnchors::m_Gun};
inline constexpr RobotAnchor LeftGun{"m_LeftGun", &RobotAnchors::m_LeftGun};
inline constexpr RobotAnchor RightGun{"m_RightGun", &RobotAnchors::m_RightGun};
inline constexpr RobotAnchor Hand{"m_Hand", &RobotAnchors::m_Hand};
inline constexpr RobotAnchor LeftHand{"m_LeftHand", &RobotAnchors::m_LeftHand};
inline constexpr RobotAnchor RightHand{"m_RightHand", &RobotAnchors::m_RightHand};
inline constexpr RobotAnchor Eye{"m_Eye", &RobotAnchors::m_Eye};
inline constexpr RobotAnchor Claw{"m_Claw", &RobotAnchors::m_Claw};
inline constexpr RobotAnchor ProjectileAttackPos{"m_ProjectileAttackPos", &RobotAnchors::m_ProjectileAttackPos};

}  // namespace Anchor

}  // namespace BW::GamePlay
