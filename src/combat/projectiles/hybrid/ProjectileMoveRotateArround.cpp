/*
 * Places the shot on a circle around m_Root each frame, from an angle and a radius that Update
 * advances. Fire resets both and falls back on the owner as the centre. The shot's position is
 * computed afresh from the centre, so the spiral moves along with it.
 */
#include "combat/projectiles/hybrid/ProjectileMoveRotateArround.h"

#include "characters/base/CharacterBase.h"
#include "combat/projectiles/hybrid/ProjectileHybrid.h"

namespace BW::GamePlay {

namespace {

/// Without a speed of its own, the circle widens at this share of the shot's speed.
constexpr float kDefaultExtendShare = 0.25f;

}  // namespace

void ProjectileMoveRotateArround::Describe(Fields<ProjectileMoveRotateArround>& fields) {
    fields.Add("extendSpeed", &ProjectileMoveRotateArround::extendSpeed);
    fields.Add("maxRadius", &ProjectileMoveRotateArround::maxRadius);
}

Ref<SceneObject> ProjectileMoveRotateArround::OwnerObject() const {
    const Ref<CharacterBase> owner = main->OwnerCharacter();
    // Without an owner the centre stays empty, and Update then stops the shot.
    return owner ? &owner->Owner() : nullptr;
}

void ProjectileMoveRotateArround::Fire() {
    m_TimeCounter = glm::radians(main->Owner().Yaw());
    m_Stop = false;
    m_Radius = 1;
    if (!m_Root) m_Root = OwnerObject();
}

void ProjectileMoveRotateArround::Update() {
    // The centre is gone with its owner.
    if (!m_Root) {
        m_Stop = true;
        return;
    }
    const float speed = main->MoveSpeed();
    const float delta = Time::Delta();
    Vec3 centre = m_Root->Position();
    // The circle stays at the height of InitialPosition, even if the centre rises or falls.
    centre.y = main->InitialPosition().y;

    // Arc length over radius gives the angle: speed 6 at radius 2 for 0.02 s adds 0.06 radians.
    // The turning slows as the circle widens.
    m_TimeCounter += speed * delta / m_Radius;
    const float growth = (extendSpeed > 0 ? extendSpeed : speed * kDefaultExtendShare) * delta;
    if (main->ReturningOwner()) {
        m_Radius -= growth;
        // Stops before a radius of 0 or less can reach the division above.
        if (m_Radius <= 0) {
            m_Stop = true;
            return;
        }
    } else {
        m_Radius += growth;
    }
    if (maxRadius > 0) m_Radius = std::min(m_Radius, maxRadius);
    main->Owner().SetPosition(centre + Vec3(std::cos(m_TimeCounter), 0, std::sin(m_TimeCounter)) * m_Radius);
}

void ProjectileMoveRotateArround::Release() {
    // A centre given through SetRoot is replaced here, so it serves one flight.
    m_Root = OwnerObject();
}

}  // namespace BW::GamePlay
