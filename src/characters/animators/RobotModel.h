#pragma once

#include "characters/animators/RobotAnchors.h"

namespace BW::GamePlay {

/// Which clips of its pack a robot model plays for what, and where its attacks start: all that sets one model's
/// driver apart from the others.
template <class Pack>
struct RobotModel {
    using Clip = typename Pack::Clip;
    /// Clips to draw from, each about as likely as the others.
    using Choice = List<Clip>;

    /// The anchors of some attack clips.
    struct ClipAnchors {
        /// Empty for every clip.
        List<Clip> clips;
        List<RobotAnchor> anchors;
    };

    /// The component's, in templates.
    std::string_view name;
    /// The field under which templates give the pack.
    std::string_view packField = "m_AnimationsPack";
    Choice idle;
    Clip move;
    Clip hit;
    Clip death;
    Choice ranged;
    /// Empty when it is the same as `ranged`.
    Choice melee;
    /// Every anchor that the model has.
    List<RobotAnchor> anchors;
    /// In order: the first entry that holds a clip gives its anchors.
    List<ClipAnchors> anchorsOfClips;
};

}  // namespace BW::GamePlay
