#pragma once

#include "characters/animators/MixerAnimator.h"

namespace BW::GamePlay {

class VisibleChecker;

/// A robot's driver: it adds walking and flinching, and leaves the choice of clips to the model.
class RobotBaseAnimator : public MixerAnimator {
public:
    static void Describe(Fields<RobotBaseAnimator>& fields);

    void CustomUpdate(float deltaTime) override;
    void Idle() override;
    void Move(Vec2 velocity) override { Move(velocity.y); }
    void Move(float velocityZ) override;
    /// Never cuts an attack or a special action short.
    void GetHit() override;
    float GetHitRemainingDuration() const override { return m_GetHitDuration; }
    float GetAnimationLength(const std::string& animName) const override;

    virtual Asset<Clip> GetIdleClip() const = 0;
    virtual Asset<Clip> GetMoveClip() const = 0;
    virtual Asset<Clip> GetTakeDamageClip() const = 0;
    /// Every clip of the model, in the order of their ids.
    virtual List<Asset<Clip>> GetAnimations() const = 0;
    /// The anchors that the clip of that id uses.
    virtual List<Ref<SceneObject>> GetAttackPositions(int clipIndex) const = 0;

private:
    void OnEnable() override;
    void OnStart() override;
    float AttackFade() const override { return 0; }
    void OnLeaveState(int state) override;

    void OnBecameVisible();
    void OnBecameInvisible();
    /// It plays a clip whose events and end someone waits for.
    bool IsCommitted() const { return m_AnimState == ATTACK || m_AnimState == SPECIAL || m_AnimState == DEATH; }

    // What every frame reads comes first, near the animation state of its base, which it reads with them.

    /// To a tenth; 0 outside MOVE.
    float m_MoveSpeed = 0;
    /// Seconds until it can flinch again.
    float m_GetHitDuration = 0;
    Ref<ClipState> m_MovementAnimState;

    /// The speed at which its gait plays unhurried.
    float m_BaseMoveSpeed = 3;
    /// Optional. With one, it stops animating out of view.
    Ref<VisibleChecker> m_VisibleChecker;
    /// Optional: a blend over "Speed", to play in place of the move clip.
    Asset<Clip> m_MovementController;
};

}  // namespace BW::GamePlay
