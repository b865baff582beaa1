#pragma once

#include "characters/animators/RobotAnchors.h"
#include "characters/animators/RobotBaseAnimator.h"
#include "characters/animators/RobotClipsPack.h"

namespace BW::GamePlay {

/// What the twenty drivers of the robot models share, whatever their pack. Each one is a RobotAnimator.
class RobotModelAnimator : public RobotBaseAnimator, public RobotAnchors {
public:
    /// Empty until a template gives it.
    virtual const RobotClipsPack* Pack() const = 0;
    /// Every clip that its idle may be.
    virtual List<Asset<Clip>> IdleClips() const = 0;
    /// Every clip that an attack of either kind may play.
    virtual List<Asset<Clip>> AttackClips() const = 0;

    List<Asset<Clip>> GetAnimations() const override { return Pack()->animations; }
    Asset<Clip> GetAnimation(const std::string& animName) const override { return Pack()->GetAnimation(animName); }
};

}  // namespace BW::GamePlay
