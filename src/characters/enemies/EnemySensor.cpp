/*
 * Decides what an enemy notices by testing candidates against three ranges, each switched on or
 * off by itself and measured from the owner's position. The front and around scans walk the
 * caller's list in order, check reach before casting a ray for walls, and return the first target
 * that passes, or null. The alert test takes a bare position and casts no ray, so walls do not
 * muffle a noise. Nothing is remembered between calls.
 */
#include "characters/enemies/EnemySensor.h"

#include "characters/base/CharacterBase.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Physics.h"
#include "framework/math/MathHelper.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(EnemySensor);

namespace {

constexpr float kWidestCone = 180;

/// How far beyond a target the front sensor looks for walls.
constexpr float kOvershoot = 0.1f;

}  // namespace

void EnemySensor::Settings::Describe(Fields<Settings>& fields) {
    fields.Add("active", &Settings::active);
    fields.Add("range", &Settings::range);
    fields.Add("viewAngle", &Settings::viewAngle);
    fields.Add("debugColor", &Settings::debugColor);
    fields.Add("debug", &Settings::debug);
}

void EnemySensor::Describe(Fields<EnemySensor>& fields) {
    fields.Add("m_FrontSensor", &EnemySensor::m_FrontSensor);
    fields.Add("m_BackSensor", &EnemySensor::m_BackSensor);
    fields.Add("m_AlertSensor", &EnemySensor::m_AlertSensor);
    fields.Add("m_ObstacleMask", &EnemySensor::m_ObstacleMask);
}

void EnemySensor::OnValidate() {
    const auto giveColor = [](Settings& sensor, std::string_view color) {
        // Zero alpha counts as no colour chosen, so a visible colour set on a template is kept.
        if (sensor.debugColor.a == 0) sensor.debugColor = *Color::Parse(color);
    };
    giveColor(m_FrontSensor, "#FF8900");
    giveColor(m_BackSensor, "#DF00C1");
    giveColor(m_AlertSensor, "#DF9D00");
}

Ref<CharacterBase> EnemySensor::ScanFront(const List<Ref<CharacterBase>>& targets) const {
    if (!m_FrontSensor.active) return nullptr;
    for (const Ref<CharacterBase>& target : targets) {
        const Vec3 offset = target->Owner().Position() - Owner().Position();
        if (!IsInFrontCone(offset)) break;
        // The ray runs level even when the target stands higher or lower, but its length comes
        // from the full offset: 3 across and 4 up gives 5.1.
        if (!IsWallInTheWay(Math::Flat(offset), glm::length(offset) + kOvershoot)) return target;
    }
    return nullptr;
}

Ref<CharacterBase> EnemySensor::ScanAround(const List<Ref<CharacterBase>>& targets) const {
    if (!m_BackSensor.active) return nullptr;
    for (const Ref<CharacterBase>& target : targets) {
        const Vec3 offset = target->Owner().Position() - Owner().Position();
        if (glm::length(offset) > m_BackSensor.range) break;
        if (!IsWallInTheWay(offset, glm::length(offset))) return target;
    }
    return nullptr;
}

bool EnemySensor::ScanAlert(Vec3 position) const {
    return m_AlertSensor.active && glm::distance(Owner().Position(), position) <= m_AlertSensor.range;
}

bool EnemySensor::IsInFrontCone(Vec3 offset) const {
    // The default angle of 360 ends here, so a front sensor finds nothing until it is given 180 or
    // less.
    if (m_FrontSensor.viewAngle > kWidestCone) return false;
    if (glm::dot(Owner().Forward(), offset) < 0 || glm::length(offset) > m_FrontSensor.range) return false;

    // With a view angle of 90 and a root yaw of 30, the edges lie at yaws -15 and 75.
    const float half = m_FrontSensor.viewAngle / 2;
    return MathHelper::IsBetweenXZ(DirFromAngle(-half, false, Owner()), DirFromAngle(half, false, Owner()),
                                   Math::Normalized(Math::Flat(offset)));
}

bool EnemySensor::IsWallInTheWay(Vec3 direction, float distance) const {
    const LayerMask walls = GameSettings::LayerMaskObstacleNoHole();
    return static_cast<bool>(Physics::Raycast(Owner().Position(), direction, distance, walls));
}

Vec3 EnemySensor::DirFromAngle(float angle, bool global, const SceneObject& root) {
    return Math::DirectionOfYaw(global ? angle : angle + root.Yaw());
}

}  // namespace BW::GamePlay
