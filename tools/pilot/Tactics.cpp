#include "pilot/Tactics.h"

#include "battle/flow/Battle.h"
#include "battle/flow/BattleTutorials.h"
#include "battle/hub/PoolsManager.h"
#include "battle/loot/Loot.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "combat/attacks/AttacksController.h"
#include "combat/ranged/held/RangedFocusAttack.h"
#include "combat/traps/SpearTrapController.h"
#include "combat/warnings/LineWarningFX.h"
#include "combat/warnings/WarningCricle.h"
#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/Pathfinder.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/scene/Scenes.h"

namespace BW {

namespace {

constexpr int kDirections = 16;
constexpr float kSight = 15;
constexpr float kHeroRadius = 0.55f;

/// Seconds for which it thinks ahead, and in how many steps.
constexpr float kForesight = 0.8f;
constexpr int kForesightSteps = 10;

/// Beyond this gap a threat is no worry.
constexpr float kComfort = 1.2f;

/// The room that it wants round an enemy.
constexpr float kEnemyBerth = 2.2f;

/// Lessons hold the hero's fire until an enemy is about this near.
constexpr float kLessonRange = 5.5f;

/// How it strolls when a lesson wants it to walk.
constexpr float kStrollDegreesPerSecond = 90;
constexpr float kStrollReach = 3;

/// What a step costs that it need not take; more while a robot is within the reach of a weapon that aims only while
/// the hero stands.
constexpr float kIdleStep = 0.1f;
constexpr float kIdleStepAiming = 0.35f;

/// The widest of the hero's shots.
constexpr float kShotRadius = 0.35f;

/// Faster than any shot: a pooled one was used again elsewhere.
constexpr float kImpossibleSpeed = 60;

float GroundDistance(const Vec3& a, const Vec3& b) {
    return glm::length(Math::Flat(a - b));
}

float DistanceToStretch(const Vec3& point, const Vec3& from, const Vec3& to) {
    const Vec3 along = Math::Flat(to - from);
    const float share = Math::IsZero(along) ? 0 : glm::dot(point - from, along) / Math::SqrLength(along);
    return GroundDistance(point, from + along * Math::Clamp01(share));
}

float RadiusOf(const Collider& collider) {
    const Bounds bounds = collider.WorldBounds();
    return std::max(bounds.size.x, bounds.size.z) / 2;
}

template <class T>
Ref<T> Nearest(const List<Ref<T>>& items, const Vec3& hero) {
    const auto distance = [&](const Ref<T>& item) { return GroundDistance(item->Owner().Position(), hero); };
    return items.empty() ? nullptr : std::ranges::min(items, {}, distance);
}

/// An enemy that it cannot shoot at yet; else loot; else nothing.
std::optional<Vec3> ChooseGoal(const PlayerController& hero) {
    const Vec3 position = hero.Owner().Position();
    List<Ref<EnemyController>> enemies = PoolsManager::Instance()->GetActiveEnemies(true);
    enemies.RemoveIf([](const Ref<EnemyController>& enemy) { return enemy->IsDead(); });
    List<Ref<Loot>> loots = PoolsManager::Instance()->GetActiveLoots();
    loots.RemoveIf([](const Ref<Loot>& loot) { return loot->IsFlying(); });

    // These two do not come to the hero at the end of the area.
    for (const Ref<Loot>& loot : loots) {
        if (loot->Type() == LootType::Chest || loot->Type() == LootType::Secret) return loot->Owner().Position();
    }

    const float range = hero.enableAutoAttack ? hero.AtksController()->GetCurAttackRange() * 0.8f : kLessonRange;
    const bool canShoot = hero.CurTarget() && GroundDistance(hero.CurTarget()->Position(), position) < range;
    if (!canShoot && !enemies.empty()) return Nearest(enemies, position)->Owner().Position();
    if (!loots.empty()) return Nearest(loots, position)->Owner().Position();

    // Some lessons hold the waves until the hero has walked: it walks round in a ring.
    if (BattleTutorials::Current().Running())
        return position + Math::DirectionOfYaw(Time::Elapsed() * kStrollDegreesPerSecond) * kStrollReach;
    return std::nullopt;
}

Vec3 WayTo(const Vec3& goal, const Vec3& hero) {
    for (const Vec3& corner : Pathfinder::Active()->Graphs().front().FindPath(hero, goal)) {
        if (GroundDistance(corner, hero) > kHeroRadius) return Math::Normalized(Math::Flat(corner - hero));
    }
    return Math::Normalized(Math::Flat(goal - hero));
}

/// How far the hero can walk that way, up to `most`.
float FreeRun(const Vec3& hero, const Vec3& direction, float most) {
    const Vec3 waist = hero + Math::kUp * 0.8f;
    const RaycastHit hit =
        Physics::SphereCast(waist, kHeroRadius * 0.7f, direction, most, GameSettings::LayerMaskObstacle());
    return hit ? hit.distance : most;
}

}  // namespace

bool ShotsReach(const PlayerController& hero, const Vec3& at) {
    const Vec3 from = hero.Owner().Position() + Math::kUp * PlayerController::RAYCAST_Y_OFFSET;
    const Vec3 offset = Math::Flat(at - hero.Owner().Position());
    if (Math::IsZero(offset)) return true;
    const LayerMask scenery = LayerMask::Of(GameSettings::LayerObstacle()) | LayerMask::Of(GameSettings::LayerGround());
    return !Physics::SphereCast(from, kShotRadius, Math::Normalized(offset), glm::length(offset), scenery);
}

Vec3 Tactics::Steer() {
    const float sinceLastLook = Time::Elapsed() - m_LookedAt;
    if (sinceLastLook >= kReaction) {
        m_LookedAt = Time::Elapsed();
        m_Direction = Decide(sinceLastLook);
    }
    return m_Direction;
}

Vec3 Tactics::Decide(float sinceLastLook) {
    const PlayerController& hero = *Battle::Player();
    const Vec3 position = hero.Owner().Position();
    const List<Threat> threats = LookForThreats(position, sinceLastLook);
    const std::optional<Vec3> goal = ChooseGoal(hero);
    const Vec3 way = goal ? WayTo(*goal, position) : Vec3();
    const float speed = hero.GetMoveSpeed();
    const float stride = speed * kForesight;
    const Ref<AttacksController> attacks = hero.AtksController();
    const bool aimsStanding = attacks && attacks->CurAttack().As<RangedFocusAttack>() && hero.CurTarget() &&
                              GroundDistance(hero.CurTarget()->Position(), position) < attacks->GetCurAttackRange() &&
                              ShotsReach(hero, hero.CurTarget()->Position());
    const float idleStep = aimsStanding ? kIdleStepAiming : kIdleStep;

    Vec3 best;
    float lowestCost = Danger(threats, position, {}, 0);
    for (int i = 0; i < kDirections; ++i) {
        const Vec3 direction = Math::DirectionOfYaw(360.0f * static_cast<float>(i) / kDirections);
        const float run = FreeRun(position, direction, stride);
        if (run < kHeroRadius) continue;

        // Open ground is worth a little, and so is keeping on as it goes; walking for nothing costs a little.
        const float cost = Danger(threats, position, direction * speed, run / speed) - glm::dot(direction, way) * 0.6f +
                           (1 - run / stride) * 0.25f - glm::dot(direction, m_Direction) * 0.08f + idleStep;
        if (cost < lowestCost) {
            lowestCost = cost;
            best = direction;
        }
    }
    return best;
}

List<Tactics::Threat> Tactics::LookForThreats(const Vec3& hero, float sinceLastLook) {
    List<Threat> threats;
    const auto add = [&](const Vec3& at, const Vec3& velocity, float radius, float weight) {
        threats.push_back({at, at, Math::Flat(velocity), radius, weight});
    };

    const OrderedMap<int, Vec3> seenBefore = std::exchange(m_Seen, {});
    const LayerMask weapons = LayerMask::Of(GameSettings::LayerEnemyWeapon());
    for (const Ref<Collider>& weapon : Physics::OverlapSphere(hero, kSight, weapons)) {
        const Vec3 at = m_Seen[weapon->InstanceId()] = weapon->WorldBounds().center;
        const Vec3 velocity = (at - seenBefore.ValueOr(weapon->InstanceId(), at)) / sinceLastLook;
        add(at, glm::length(velocity) < kImpossibleSpeed ? velocity : Vec3(), RadiusOf(*weapon), 8);
    }
    for (const Ref<EnemyController>& enemy : PoolsManager::Instance()->GetActiveEnemies()) {
        if (enemy->CurrentHP() > 0)
            add(enemy->Owner().Position(), enemy->Velocity(), RadiusOf(*enemy->GetCollider()) + kEnemyBerth, 1.5f);
    }
    for (const Ref<TrapController>& trap : PoolsManager::Instance()->GetActiveTraps()) {
        if (trap.As<SpearTrapController>()) add(trap->Owner().Position(), {}, 1.5f, 2);
    }
    for (const Ref<WarningCricle>& circle : PoolsManager::Instance()->GetActiveCircleWarnings())
        add(circle->Owner().Position(), {}, circle->warningAnimator->Owner().WorldScale().x / 2, 4);
    for (const Ref<LineWarningFX>& warning : PoolsManager::Instance()->GetActiveLineWarnings()) {
        const Ref<LineRenderer> line = warning->Owner().GetComponentInChildren<LineRenderer>(Inactive::Skip);
        if (line && line->IsEnabled() && line->PointCount() > 1)
            threats.push_back({line->Point(0), line->Point(1), {}, 1, 4});
    }
    return threats;
}

/// Of walking at that velocity for some seconds, and then standing. What is nearer in time counts for more.
float Tactics::Danger(const List<Threat>& threats, const Vec3& hero, const Vec3& velocity, float seconds) {
    float danger = 0;
    for (int step = 1; step <= kForesightSteps; ++step) {
        const float time = kForesight * static_cast<float>(step) / kForesightSteps;
        const Vec3 position = hero + velocity * std::min(time, seconds);
        for (const Threat& threat : threats) {
            const float gap = DistanceToStretch(position - threat.velocity * time, threat.from, threat.to) -
                              threat.radius - kHeroRadius;
            const float closeness = std::max(1 - gap / kComfort, 0.0f);
            danger += threat.weight * closeness * closeness * (1 - time / kForesight / 2);
        }
    }
    return danger / kForesightSteps;
}

Vec2 StickFor(const Vec3& direction) {
    const Vec3 onScreen = Math::FromYaw(-Camera::Main()->Owner().Yaw()) * direction;
    return {onScreen.x, onScreen.z};
}

}  // namespace BW
