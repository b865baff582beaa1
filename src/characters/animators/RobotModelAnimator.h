#pragma once

#include "characters/animators/RobotBaseAnimator.h"
#include "characters/animators/RobotClipsPack.h"
#include "characters/animators/RobotDriver.h"
#include "characters/base/IAnimationExport.h"

namespace BW::GamePlay {

/// The driver of every robot model. Templates name it by a row of RobotDriver, such as "RobotCreepAnimator",
/// and it chooses its clips by that row.
class RobotModelAnimator final : public RobotBaseAnimator, public IAnimationExport, public RobotAnchors {
public:
    static void Describe(Fields<RobotModelAnimator>& fields);

    const RobotDriver& Driver() const;
    const RobotClipsPack& Pack() const { return *m_AnimationsPack; }

    Asset<Clip> GetIdleClip() const override { return Draw(Driver().idle); }
    Asset<Clip> GetMoveClip() const override { return GetAnimation(Driver().move); }
    Asset<Clip> GetTakeDamageClip() const override { return GetAnimation(Driver().hit); }
    Asset<Clip> GetDeathClip(int /*index*/) const override { return GetAnimation(Driver().death); }
    Asset<Clip> GetAttackClip(bool isMelee) const override;
    Asset<Clip> GetAnimation(const std::string& animName) const override { return Pack().GetAnimation(animName); }

    List<Asset<Clip>> GetAnimations() const override { return Pack().Animations(); }
    List<Ref<SceneObject>> GetAttackPositions() const override { return ObjectsOf(Driver().anchors); }
    List<Ref<SceneObject>> GetAttackPositions(int clipIndex) const override;

private:
    Asset<Clip> Draw(const RobotDriver::Choice& choice) const;
    List<Ref<SceneObject>> ObjectsOf(const RobotDriver::Anchors& anchors) const;

    Asset<RobotClipsPack> m_AnimationsPack;
};

}  // namespace BW::GamePlay
