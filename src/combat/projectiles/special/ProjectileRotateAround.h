#pragma once

#include "combat/projectiles/ProjectileBasic.h"

namespace BW::GamePlay {

/// Circles its owner on a widening spiral, at about its speed along the circle, and follows the owner about. A paused
/// battle holds it still.
class ProjectileRotateAround : public ProjectileBasic {
public:
    static void Describe(Fields<ProjectileRotateAround>& fields);

    void Fire(Ref<SceneObject> root) override;
    void OnTriggerEnter(Collider& other) override;

    // Units a second, along the circle and outwards.
    float RotateSpeed() const { return m_RotateSpeed; }
    void SetRotateSpeed(float speed) { m_RotateSpeed = speed; }
    float ExtentSpeed() const { return m_ExtentSpeed; }
    void SetExtentSpeed(float speed) { m_ExtentSpeed = speed; }
    /// Seconds; 0 for no limit.
    float LifeTime() const { return m_LifeTime; }
    void SetLifeTime(float seconds) { m_LifeTime = seconds; }
    /// 0 for no limit.
    float MaxRadius() const { return m_MaxRadius; }
    void SetMaxRadius(float radius) { m_MaxRadius = radius; }

protected:
    void CollideCharacter(Ref<SceneObject> targetHit, Vec3 damagedPos, CharacterType type) override;
    void Collide(Vec3 /*contactPoint*/, Quat /*rotation*/, bool /*destruct*/) override {}

private:
    void OnUpdate() override;
    void OnLateUpdate() override {}
    bool IsSpent() const;
    void Orbit();

    float m_RotateSpeed = 8;
    float m_ExtentSpeed = 2;
    float m_LifeTime = 5;
    float m_MaxRadius = 0;
    bool m_ReleaseIfHitCharacter = true;
    /// Radians round the circle.
    float m_TimeCounter = 0;
    float m_Radius = 0;
    float m_LifeTimeTemp = 0;
    /// The centre of the owner's body, from its feet.
    Vec3 m_Center;
};

}  // namespace BW::GamePlay
