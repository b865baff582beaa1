#include "combat/projectiles/hybrid/ProjectileMoveCurved.h"

#include "characters/base/CharacterBase.h"
#include "combat/projectiles/ShotTargets.h"
#include "combat/projectiles/hybrid/ProjectileHybrid.h"

namespace BW::GamePlay {

namespace {

constexpr float kFirstSwing = 60;
constexpr float kRicochetSwing = 45;
/// A share of the speed, in turns a second.
constexpr float kSteering = 0.25f;

}  // namespace

void ProjectileMoveCurved::Fire() {
    const SceneObject& shot = main->Owner();
    const ProjectileSettings& settings = *main->Settings();
    CurveTo(settings.targetPos.value_or(shot.Position() + shot.Forward() * settings.maxRange), kFirstSwing);
}

void ProjectileMoveCurved::CurveTo(Vec3 target, float swingDegrees) {
    SceneObject& shot = main->Owner();
    m_TargetPos = target;
    // It swings out to the side of the target. Straight ahead counts as left, rounding errors and all.
    constexpr float kAhead = 1e-3f;
    const bool right = glm::dot(shot.Right(), Math::Normalized(target - shot.Position())) > kAhead;
    const float swing = right ? swingDegrees : -swingDegrees;
    shot.SetRotation(Math::FromYaw(shot.Yaw() + swing));
    // Half the way round a circle whose diameter is the distance.
    m_MoveFreeTime = glm::distance(shot.Position(), target) * glm::pi<float>() * 0.5f / main->MoveSpeed();
    m_ElapsedTime = 0;
    m_Stop = false;
}

void ProjectileMoveCurved::Update() {
    m_ElapsedTime += Time::Delta();
    main->MoveForward();
    if (main->ReturningOwner()) return SteerHome();
    if (m_ElapsedTime >= m_MoveFreeTime) return;

    SceneObject& shot = main->Owner();
    const Vec3 way = Math::Flat(m_TargetPos - shot.Position());
    if (Math::IsZero(way)) return;
    const float turn = main->MoveSpeed() * kSteering * Time::Delta();
    shot.SetRotation(Math::Slerp(shot.Rotation(), Math::LookRotation(Math::Normalized(way)), turn));
}

void ProjectileMoveCurved::Ricochet() {
    if (const Ref<CharacterBase> enemy = GetNearEnemy(main->Owner().Position())) {
        CurveTo(enemy->Owner().Position(), kRicochetSwing);
    }
}

}  // namespace BW::GamePlay
