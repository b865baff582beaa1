/*
 * Two flows share this behaviour. Update picks a fresh destination at intervals, while the
 * coroutine chases, aims, strikes, rests and then lets the controller decide what follows.
 * m_Attacking joins them: while it is set, the destination stays as it is and no other attack is
 * looked for on a refresh.
 */
#include "characters/behaviours/EnemyAttack.h"

#include "characters/enemies/EnemyController.h"
#include "combat/attacks/AttackBase.h"
#include "combat/attacks/AttacksController.h"
#include "data/settings/GameSettings.h"

namespace BW::GamePlay {

namespace {

/// Seconds of fruitless chasing after which it considers its other attacks.
constexpr float kPatience = 4;

// Seconds of rest after an attack.
constexpr float kPauseAfterMelee = 0.1f;
constexpr float kPauseAfterRanged = 0.5f;

}  // namespace

EnemyAttack::EnemyAttack(Ref<EnemyController> controller)
    : IEnemyBehaviour(controller),
      m_ObstacleCaster(GameSettings::LayerMaskObstacle()),
      m_ObstacleCasterNoHole(GameSettings::LayerMaskObstacleNoHole()) {}

// An attack under way answers for itself, so the controller is not asked to choose again in the
// middle of it.
bool EnemyAttack::IsAvailable() {
    return m_Attacking || m_Controller->GetAvailableAttack();
}

void EnemyAttack::Enter(bool refresh) {
    if (refresh) {
        if (!m_Attacking) m_Controller->GetAvailableAttack();
        return;
    }
    m_Controller->ActivePathfinding(true);
    // With no attack available it hands over to SURROUND; if that state is refused, it carries on
    // here.
    if (!m_Controller->GetAvailableAttack() && m_Controller->SetState(EnemyState::SURROUND)) return;

    mCheckTargetCountdown = 0;
    m_Attacking = false;
    m_Destination = m_Controller->Owner().Position();
}

// The frame that uses up the countdown still returns, so the check comes on the next update.
void EnemyAttack::Update(float deltaTime) {
    if (mCheckTargetCountdown > 0) {
        mCheckTargetCountdown -= deltaTime;
        return;
    }
    mCheckTargetCountdown = CHECK_TARGET_COUNTDOWN();
    CheckTargetFrequently();
}

void EnemyAttack::CheckTargetFrequently() {
    if (m_Attacking || !m_Controller->CurTarget()) return;
    // While the line of fire is blocked it walks towards the target itself, and takes up an attack
    // position once the line is open.
    const bool blocked = IsLineOfFireBlocked(m_Controller->Owner().Position() + Math::kUp);
    m_Destination = blocked ? TargetPosition() : m_Controller->GetPositionToAttack();
    m_Controller->SetDestination(m_Destination);
}

bool EnemyAttack::IsLineOfFireBlocked(Vec3 from) const {
    const Ref<AttackBase> attack = m_Controller->AtksController()->CurAttack();
    if (attack->AttackThoughObstacle()) return false;

    const PhysicRaycaster& caster = attack->AttackThoughHole() ? m_ObstacleCasterNoHole : m_ObstacleCaster;
    const float distance = glm::distance(m_Controller->Owner().Position(), TargetPosition());
    // The ray runs level at the height of the starting point, because the difference in height is
    // flattened away.
    return static_cast<bool>(caster.Raycast(from, Math::Flat(TargetPosition() - from), distance));
}

Routine EnemyAttack::IEUpdate() {
    for (;;) {
        // Waiting here makes every pass take at least a frame, even when there is no target and
        // the loop starts over.
        co_await NextFrame();
        co_await IEChase();
        // The target may have gone during the chase, and aiming needs its position.
        if (!m_Controller->CurTarget()) {
            m_Controller->EnterDefaultState();
            continue;
        }

        m_Attacking = true;
        m_Controller->LockPathFinding(true);
        co_await IEAim();

        // Held in a local, so the strike and the rest after it refer to the same attack.
        const Ref<AttackBase> attack = m_Controller->AtksController()->CurAttack();
        co_await IEStrike(attack);
        co_await Seconds(attack->IsMelee() ? kPauseAfterMelee : kPauseAfterRanged);

        m_Controller->LockPathFinding(false);
        FinishAttack();
    }
}

Routine EnemyAttack::IEChase() {
    // Enter sets the destination to the enemy's own position, which would count as reached at
    // once, so a real one is chosen first.
    CheckTargetFrequently();
    co_await UntilBattleRuns();
    m_Controller->LockPathFinding(false);

    float chasingTime = 0;
    // Arriving is not enough: the attack must be ready too. Past the patience limit, the
    // controller is asked for an attack on every frame.
    while (!m_Controller->ReachDestination(m_Destination, kArrivalDistance) || !m_Controller->CurrentAttackIsReady()) {
        chasingTime += Time::Delta();
        if (chasingTime >= kPatience) m_Controller->GetAvailableAttack();
        co_await NextFrame();
    }
}

Routine EnemyAttack::IEAim() {
    while (!m_Controller->LookAtTarget(TargetPosition(), ROTATION_AIM_SPEED())) {
        co_await NextFrame();
        co_await UntilBattleRuns();
    }
}

Routine EnemyAttack::IEStrike(Ref<AttackBase> attack) {
    // The target's position is read anew for each volley. A refused trigger ends the loop, and a
    // melee attack leaves after one blow.
    while (m_Controller->TriggerAttack({.targetPos = TargetPosition()})) {
        if (!attack->IsMelee()) co_await UntilBattleRuns();
        co_await IEFollowTarget(attack);
        if (attack->IsMelee()) break;
    }
}

Routine EnemyAttack::IEFollowTarget(Ref<AttackBase> attack) {
    const float speed = attack->rotationSpeed > 0 ? static_cast<float>(attack->rotationSpeed) : ROTATION_ATK_SPEED();
    while (attack->IsAttacking()) {
        if (FollowsTarget()) m_Controller->LookAtTarget(TargetPosition(), speed);
        co_await NextFrame();
    }
}

bool EnemyAttack::FollowsTarget() const {
    return !m_Controller->StopAutoLookingTarget();
}

void EnemyAttack::FinishAttack() {
    // Cleared before the controller checks, since IsAvailable would otherwise report true without
    // looking for an attack.
    m_Attacking = false;
    if (!m_Controller->IsDead()) m_Controller->CheckForAttack();
}

Vec3 EnemyAttack::TargetPosition() const {
    return m_Controller->CurTarget()->Position();
}

}  // namespace BW::GamePlay
