#pragma once

#include "characters/enemies/EnemyController.h"

namespace BW::GamePlay {

/// A turret. It never moves, dodges or gives way; only its gun turns.
class SentryController : public EnemyController {
public:
    static void Describe(Fields<SentryController>& fields);

    using EnemyController::Init;
    void Init() override;

    Ref<SceneObject> Gun() const { return m_Gun; }
    SceneObject& RotatableTransform() const override { return *m_Gun; }

    /// From then on it notices the hero only within that attack's range.
    bool GetAvailableAttack() override;
    Vec3 GetPositionToAttack() const override { return Owner().Position(); }

    bool IsMoving() const override { return false; }
    bool KnockBack(Vec3 /*direction*/, float /*force*/) override { return false; }
    float GetDodgeChance() const override { return 0; }
    float GetMoveSpeed() const override { return 0; }

protected:
    void OnStart() override;
    void OnPhysicsStep() override {}

    void Prepare() override;
    bool ValidateNextState(int state) const override { return state != EnemyState::ATTACK || m_FoundTarget; }
    Shared<IEnemyBehaviour> CreateBehaviour(int state) override;
    void OnBattleStateChanged(BattleStateChangedEvent) override {}

private:
    /// For a front sensor that has no range of its own.
    float m_ScanTargetDistance = 10;
    Ref<SceneObject> m_Gun;
};

}  // namespace BW::GamePlay
