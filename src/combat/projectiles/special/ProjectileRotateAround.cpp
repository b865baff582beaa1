/*
 * Carries a shot round its owner on a widening circle by setting its position outright in each
 * update. Fire splits the settings' speed into one part along the circle and a quarter of it
 * outwards, and measures the owner's body once. Orbit then advances angle, radius and remaining
 * life, and IsSpent is asked before each step whether range or time has run out.
 */
#include "combat/projectiles/special/ProjectileRotateAround.h"

#include "battle/flow/Battle.h"
#include "characters/base/CharacterBase.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Collider.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ProjectileRotateAround);

namespace {

/// The circle widens by this share of the speed.
constexpr float kExtentShare = 0.25f;

}  // namespace

void ProjectileRotateAround::Describe(Fields<ProjectileRotateAround>& fields) {
    fields.Base<ProjectileBasic>();
    fields.Add("m_LifeTime", &ProjectileRotateAround::m_LifeTime);
    fields.Add("m_MaxRadius", &ProjectileRotateAround::m_MaxRadius);
    fields.Add("m_ReleaseIfHitCharacter", &ProjectileRotateAround::m_ReleaseIfHitCharacter);
}

void ProjectileRotateAround::Fire(Ref<SceneObject> /*root*/) {
    ProjectileBasic::Fire(nullptr);
    // The yaw becomes the starting angle, in radians because Orbit feeds it to the cosine and
    // sine.
    m_TimeCounter = glm::radians(Owner().Yaw());
    // Orbit divides by the radius before it widens it, so this must not start at zero.
    m_Radius = 1;
    m_RotateSpeed = m_Settings->speed;
    m_ExtentSpeed = m_Settings->speed * kExtentShare;
    m_LifeTimeTemp = m_LifeTime;

    Vec2 size;
    m_Center = {};
    if (m_Owner) m_Owner->GetColliderSize(size, m_Center);
}

void ProjectileRotateAround::OnUpdate() {
    const Ref<Battle> battle = Battle::Instance();
    if (!m_Firing || !battle || !battle->IsRunning()) return;
    if (IsSpent()) return SelfDestruct();
    Orbit();
}

bool ProjectileRotateAround::IsSpent() const {
    const float range = m_Settings->maxRange;
    // A limit of zero is switched off. Of the limits that are on, the first to be reached ends the
    // shot.
    return (range > 0 && Travelled() >= range) || (m_LifeTime > 0 && m_LifeTimeTemp <= 0);
}

void ProjectileRotateAround::Orbit() {
    const float delta = Time::Delta();
    // Dividing by the radius turns units a second into radians a second. At speed 8 it goes round
    // at 8 radians a second while the radius is 1, and at 4 once it is 2.
    m_TimeCounter += delta * m_RotateSpeed / m_Radius;
    m_Radius += m_ExtentSpeed * delta;
    if (m_MaxRadius > 0) m_Radius = std::min(m_Radius, m_MaxRadius);
    if (m_LifeTime > 0) m_LifeTimeTemp -= delta;

    // Without an owner it circles the point from which it was fired.
    const Vec3 center = m_Owner ? m_Owner->Owner().Position() + m_Center : m_InitialPosition;
    Owner().SetPosition(center + Vec3(std::cos(m_TimeCounter), 0, std::sin(m_TimeCounter)) * m_Radius);
}

void ProjectileRotateAround::OnTriggerEnter(Collider& other) {
    ProjectileBasic::OnTriggerEnter(other);
    const SceneObject& touched = other.Owner();
    // The base handling may have ended the shot already, and an inactive one is not released
    // again.
    if (!Owner().IsActiveSelf() || touched.Tag() != GameSettings::TagObstacle()) return;

    // The layer of the shot's own collider tells whose it is. An obstacle releases it here only
    // when it lies on the other side's character layer.
    const int layer = mCollider->Owner().Layer();
    const bool enemysMeetsHero =
        layer == GameSettings::LayerEnemyWeapon() && touched.Layer() == GameSettings::LayerPlayer();
    const bool herosMeetsEnemy =
        layer == GameSettings::LayerPlayerWeapon() && touched.Layer() == GameSettings::LayerEnemy();
    if (enemysMeetsHero || herosMeetsEnemy) Release();
}

void ProjectileRotateAround::CollideCharacter(Ref<SceneObject> targetHit, Vec3 damagedPos, CharacterType type) {
    ProjectileBasic::CollideCharacter(targetHit, damagedPos, type);
    if (m_ReleaseIfHitCharacter) Release();
}

}  // namespace BW::GamePlay
