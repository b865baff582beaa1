#pragma once

#include "combat/projectiles/ProjectileBase.h"
#include "combat/projectiles/ShotEffects.h"

namespace Engine {
class Camera;
class RigidBody;
}  // namespace Engine

namespace BW::GamePlay {

/// What the pooled shots share, however they fly: a collider, a trail and two effects; ending on scenery; and using
/// up first their ricochets and then their pierces on characters.
class ProjectileShot : public ProjectileBase {
public:
    static void Describe(Fields<ProjectileShot>& fields);

    void Fire(Ref<SceneObject> root) override;
    void Release() override;
    void SetLayer(int layer, const std::string& tag) override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    /// Ends the flight with an impact where it is.
    virtual void SelfDestruct();

    bool IsFiring() const { return m_Firing; }
    /// Where its range is measured from.
    const Vec3& InitialPosition() const { return m_InitialPosition; }
    Ref<Collider> GetCollider() const { return mCollider; }
    Ref<RigidBody> Rigidbody() const { return mRigidbody; }

    using ProjectileBase::MoveForward;

protected:
    void OnValidate() override;
    void OnCreate() override;
    void OnDisable() override { m_Firing = false; }

    void Collide(Vec3 contactPoint, Quat rotation, bool destruct) override;
    void Collide(Vec3 contactPoint, bool destruct) final;

    virtual bool IsStoppedBy(const SceneObject& other) const;
    virtual bool ShowsMuzzleFlash() const;
    /// What the trail follows while the shot flies.
    virtual Ref<SceneObject> TrailHome() { return &Owner(); }
    /// Weakens the shot, and turns one of the hero's to the nearest enemy.
    virtual void Ricochet();
    virtual void Pierce() { Weaken(); }
    virtual void OnPiercesSpent() { Release(); }

    /// This weakens the rest of the volley too.
    void Weaken() { m_Settings->atk *= 1 - ATK_PIERCING_REDUCTION; }
    void TurnToNearEnemy();
    void StartTrail();
    float Travelled() const { return glm::distance(m_InitialPosition, Owner().Position()); }
    /// `margin` is a share of the view's size.
    bool IsInView(float margin) const;

    // Straight flight. A shot with a solid collider leaves it to its body.
    bool FliesByBody() const { return m_FliesByBody; }
    void LaunchBody();
    /// Moves it, and tells whether it stood out of view or range before that.
    bool StepStraight();

    // Any of these may be absent.
    Ref<Collider> mCollider;
    Ref<RigidBody> mRigidbody;
    Ref<TrailRenderer> mTrail;
    Ref<FX_ParticleComponent> mFxImpact;
    Ref<FX_ParticleComponent> mFxMuzzleFlash;

    Vec3 m_InitialPosition;
    int m_PiercingCount = 0;
    int m_RicochetCount = 0;
    bool m_Firing = false;

private:
    Ref<Camera> m_Camera;
    bool m_FliesByBody = false;
};

}  // namespace BW::GamePlay
