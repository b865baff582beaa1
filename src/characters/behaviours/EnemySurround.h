#pragma once

#include "characters/behaviours/IEnemyBehaviour.h"
#include "framework/timers/MiscTimer.h"

namespace BW::GamePlay {

/// Wanders round the target at attack range, until an attack is available again.
class EnemySurround : public IEnemyBehaviour {
public:
    /// How far off it stays while a tutorial forbids attacks.
    static constexpr float TUTORIAL_SURROUND_RANGE = 12;
    /// The next point lies up to this many degrees to either side, and less than this much further out.
    static constexpr float ANGLE_RANDOM = 45;
    static constexpr int DISTANCE_RANDOM = 3;
    /// Seconds between two checks for an attack.
    static constexpr float CHECK_ATTACK_TIMER = 2;

    using IEnemyBehaviour::IEnemyBehaviour;

    int BehaviourId() const override { return EnemyState::SURROUND; }
    bool NeedUpdate() const override { return true; }
    bool NeedCoroutine() const override { return true; }

    void Enter(bool refresh) override;
    void Exit() override { m_CheckAttackTimer.Stop(); }
    Routine IEUpdate() override;
    void Update(float deltaTime) override;

private:
    void WatchForStandstill(float deltaTime);
    void PickDestination();
    Vec3 GetSurroundPos(Vec3 targetPos, float radius) const;
    Vec3 CheckPosOnNavMeshGraph(Vec3 position) const;
    bool HasArrived() const;

    float m_SurroundRange = 0;
    MiscTimer m_CheckAttackTimer;
    Vec3 m_Destination;
    Vec3 m_LastPosition;
    /// Seconds for which it has stood since it last picked a point.
    float m_RepathTime = 0;
};

}  // namespace BW::GamePlay
