#pragma once

#include "combat/projectiles/ProjectileBase.h"

namespace Engine {
class RigidBody;
class TrailRenderer;
}  // namespace Engine

namespace BW::GamePlay {

/// A spinning axe. It sticks in the first character that it hits, or stops at a wall, and stays there a while.
class ProjectileAxe : public ProjectileBase {
public:
    /// Seconds that an axe is seen after it has stuck, and after a throw that met nothing.
    static constexpr float STUCK_DURATION = 3;
    static constexpr float FLIGHT_DURATION = 6;

    static void Describe(Fields<ProjectileAxe>& fields);

    void Fire(Ref<SceneObject> root) override;
    void Release() override;
    void SetLayer(int layer, const std::string& tag) override;
    void OnTriggerEnter(Collider& other) override;

    bool IsStuck() const { return mCollided; }

protected:
    using ProjectileBase::Collide;
    /// Stops it where it is, and in `holder` when that is given.
    virtual void Collide(Ref<SceneObject> holder);

private:
    void OnValidate() override;
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Spin();

    Ref<Collider> mCollider;
    Ref<RigidBody> mRigidbody;
    /// Degrees a second, about each of the visual part's own axes.
    Vec3 mRotateSpeed;
    Ref<SceneObject> mRotatableTran;
    Ref<TrailRenderer> mTrailRenderer;
    bool mCollided = false;
    /// Otherwise its body carries it.
    bool mUseJob = true;
};

}  // namespace BW::GamePlay
