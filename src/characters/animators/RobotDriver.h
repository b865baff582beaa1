#pragma once

#include "framework/Namespaces.h"

namespace BW::GamePlay {

/// The joints of a model from which its attacks start. Each model has only a few of them.
struct RobotAnchors {
    Ref<SceneObject> m_Gun, m_LeftGun, m_RightGun, m_Hand, m_LeftHand, m_RightHand, m_Eye, m_Claw,
        m_ProjectileAttackPos;
};

/// Which clips of its pack a robot model uses for what: all that sets one driver apart from the others.
struct RobotDriver {
    /// Clips to draw from.
    using Choice = List<std::string>;
    using Anchors = List<Ref<SceneObject> RobotAnchors::*>;

    struct ClipAnchors {
        /// Empty for every clip.
        List<std::string> clips;
        Anchors anchors;
    };

    /// The twenty drivers.
    static const List<RobotDriver>& All();

    /// The component's, in templates.
    std::string name;
    /// The pack that its model's template must carry, by the pack's name.
    std::string_view pack;
    Choice idle = {"Idle"};
    std::string move;
    std::string hit = "Take Damage";
    std::string death = "Die";
    Choice ranged;
    /// Empty when it is the same as `ranged`.
    Choice melee;
    Anchors anchors;
    List<ClipAnchors> anchorsOfClips;
};

}  // namespace BW::GamePlay
