/*
 * Two things run side by side here. IEUpdate walks from one random point round the target to the
 * next and rests in between, while Update looks for an attack at intervals and notices when the
 * enemy has stood too long. Both choose points through PickDestination, which after Enter is the
 * one place that moves m_Destination, and HasArrived measures against that.
 */
#include "characters/behaviours/EnemySurround.h"

#include "battle/flow/Battle.h"
#include "battle/maps/BattleMap.h"
#include "characters/enemies/EnemyController.h"
#include "combat/attacks/AttacksController.h"
#include "engine/math/Random.h"
#include "engine/navigation/Pathfinder.h"
#include "framework/math/MathHelper.h"

namespace BW::GamePlay {

namespace {

// Seconds.
constexpr float kLongestStandstill = 2;
constexpr float kArrivalCheckInterval = 0.1f;
constexpr float kShortestRest = 0.5f;
constexpr float kLongestRest = 1.5f;

}  // namespace

void EnemySurround::Enter(bool refresh) {
    // A refresh still reads the range anew, since the current attack may have changed, but leaves
    // the path and the destination alone.
    m_SurroundRange = Battle::Instance()->enemyNoAttack ? TUTORIAL_SURROUND_RANGE
                                                        : m_Controller->AtksController()->GetCurAttackRange();
    if (refresh) return;
    m_Controller->ActivePathfinding(true);
    // Behaviours are kept between states, so this drops the point left over from the last time.
    m_Destination = m_Controller->Owner().Position();
}

void EnemySurround::Update(float deltaTime) {
    WatchForStandstill(deltaTime);

    m_CheckAttackTimer.Update(deltaTime);
    if (m_CheckAttackTimer.IsRunning()) return;
    m_Controller->CheckForAttack();
    m_CheckAttackTimer.Start(CHECK_ATTACK_TIMER);
}

void EnemySurround::WatchForStandstill(float deltaTime) {
    const Vec3 position = m_Controller->Owner().Position();
    if (!Math::Approximately(position, m_LastPosition)) {
        m_LastPosition = position;
        return;
    }
    // Separate halts add up, as moving does not clear the time and only a new point does: 1.2 s, a
    // walk and 0.9 s make 2.1, which is over the limit. Without a target nothing is cleared, so
    // each further frame of standing tries again.
    m_RepathTime += deltaTime;
    if (m_RepathTime > kLongestStandstill) PickDestination();
}

Routine EnemySurround::IEUpdate() {
    co_await NextFrame();
    for (;;) {
        while (!Battle::Instance()->IsRunning() || !HasArrived()) co_await NextFrame();
        PickDestination();
        while (!HasArrived()) co_await Seconds(kArrivalCheckInterval);
        co_await Seconds(Random::Range(kShortestRest, kLongestRest));
    }
}

void EnemySurround::PickDestination() {
    // Having lost sight of the hero, it stands until a check finds him again.
    const Ref<SceneObject> target = m_Controller->CurTarget();
    if (!target) return;

    m_Destination = GetSurroundPos(target->Position(), m_SurroundRange);
    m_Controller->SetDestination(m_Destination);
    m_RepathTime = 0;
}

Vec3 EnemySurround::GetSurroundPos(Vec3 targetPos, float radius) const {
    const Vec3 offset = Math::Flat(m_Controller->Owner().Position() - targetPos);
    const float angle = MathHelper::CalcAngle360Y(Math::kForward, offset) + Random::Range(-ANGLE_RANDOM, ANGLE_RANDOM);
    // The integer range leaves out its top, so a radius of 12 gives 12, 13 or 14.
    const float distance = radius + static_cast<float>(Random::Range(0, DISTANCE_RANDOM));
    const Vec3 candidate = targetPos + Math::DirectionOfYaw(angle) * distance;
    return CheckPosOnNavMeshGraph(BattleMap::Instance()->ValidatePosition(candidate));
}

Vec3 EnemySurround::CheckPosOnNavMeshGraph(Vec3 position) const {
    const NearestNode node = Pathfinder::Active()->Nearest(position);
    // An unwalkable spot is answered with the enemy's own position, so it stays put until the next
    // pick.
    return node.isWalkable ? node.point : m_Controller->Owner().Position();
}

bool EnemySurround::HasArrived() const {
    return m_Controller->ReachDestination(m_Destination, kArrivalDistance);
}

}  // namespace BW::GamePlay
