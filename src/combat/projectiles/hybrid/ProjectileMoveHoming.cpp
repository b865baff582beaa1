/*
 * Turns a shot toward a target from FindTargetFor. Fire and Ricochet pick the target, and Chase
 * then moves the shot each frame before turning it by a share of the remaining angle. Both classes
 * share that path and differ only in the share they pass in.
 */
#include "combat/projectiles/hybrid/ProjectileMoveHoming.h"

#include "characters/base/CharacterBase.h"
#include "combat/projectiles/ShotTargets.h"
#include "combat/projectiles/hybrid/ProjectileHybrid.h"
#include "engine/math/Random.h"

namespace BW::GamePlay {

void ProjectileMoveHomingStraight::Describe(Fields<ProjectileMoveHomingStraight>& fields) {
    fields.Add("projectileBody", &ProjectileMoveHomingStraight::projectileBody);
}

void ProjectileMoveHomingStraight::Fire() {
    SearchNewTarget();
    m_Stop = false;
}

void ProjectileMoveHomingStraight::SearchNewTarget() {
    // A shot of neither side keeps what it had.
    if (!main->IsEnemyShot() && !main->IsHeroShot()) return;
    m_Target = FindTargetFor(*main);
    m_Chasing = static_cast<bool>(m_Target);
}

void ProjectileMoveHomingStraight::Chase(float turn) {
    main->MoveForward();
    // Without a target it flies straight on and does not search again by itself.
    if (!m_Chasing) {
        if (main->ReturningOwner()) SteerHome();
        return;
    }

    // A target that has no CharacterBase is judged by its active flag alone.
    const auto gone = [this] {
        if (!m_Target || !m_Target->IsActive()) return true;
        const Ref<CharacterBase> character = m_Target->GetComponent<CharacterBase>();
        return character && character->IsDead();
    };
    if (gone()) {
        SearchNewTarget();
        if (!m_Chasing) return;
    }

    SceneObject& shot = main->Owner();
    Vec3 aim = m_Target->Position();
    // The target's own height is ignored, so a tall or low target does not tilt the flight.
    aim.y = main->InitialPosition().y;
    if (Math::IsZero(aim - shot.Position())) return;
    shot.SetRotation(Math::Slerp(shot.Rotation(), Math::LookRotation(aim - shot.Position()), turn));
}

void ProjectileMoveHoming::Fire() {
    constexpr float kLeastClamp = 4;
    constexpr float kMostClamp = 6;
    ProjectileMoveHomingStraight::Fire();
    m_Clamp = Random::Range(kLeastClamp, kMostClamp);
}

void ProjectileMoveHoming::Update() {
    // At speed 12 and a clamp of 4, a frame of 0.02 s makes 0.06 of the turn; a clamp of 6 makes
    // 0.04.
    Chase(main->MoveSpeed() / m_Clamp * Time::Delta());
}

}  // namespace BW::GamePlay
