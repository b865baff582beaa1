#pragma once

#include "characters/behaviours/IEnemyBehaviour.h"
#include "characters/sensors/PhysicRaycaster.h"

namespace BW::GamePlay {

class AttackBase;

/// Chases the target to where the current attack reaches it, aims, and attacks.
class EnemyAttack : public IEnemyBehaviour {
public:
    explicit EnemyAttack(Ref<EnemyController> controller);

    int BehaviourId() const override { return EnemyState::ATTACK; }
    bool NeedUpdate() const override { return true; }
    bool NeedCoroutine() const override { return true; }
    bool IsAvailable() override;

    void Enter(bool refresh) override;
    void Exit() override { mCheckTargetCountdown = 0; }
    Routine IEUpdate() override;
    void Update(float deltaTime) override;

protected:
    // Degrees a second: before an attack, and during one that has no speed of its own.
    virtual float ROTATION_AIM_SPEED() const { return 300; }
    virtual float ROTATION_ATK_SPEED() const { return 100; }
    /// Seconds between two calls of CheckTargetFrequently.
    virtual float CHECK_TARGET_COUNTDOWN() const { return 0.5f; }

    /// Chooses where to go.
    virtual void CheckTargetFrequently();
    /// Whether it turns after the target at this moment of an attack.
    virtual bool FollowsTarget() const;

    /// Whether something that the current attack cannot pass lies between that point and the target.
    bool IsLineOfFireBlocked(Vec3 from) const;
    Routine IEAim();
    /// One blow of a melee attack, or volley after volley until a ranged one refuses.
    Routine IEStrike(Ref<AttackBase> attack);
    /// Decides between attacking again and surrounding.
    void FinishAttack();

    bool m_Attacking = false;

private:
    Routine IEChase();
    Routine IEFollowTarget(Ref<AttackBase> attack);
    Vec3 TargetPosition() const;

    PhysicRaycaster m_ObstacleCaster;
    PhysicRaycaster m_ObstacleCasterNoHole;
    Vec3 m_Destination;
    float mCheckTargetCountdown = 0;
};

}  // namespace BW::GamePlay
