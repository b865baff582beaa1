#pragma once

#include "characters/sensors/PhysicRaycaster.h"
#include "combat/projectiles/ProjectileBase.h"

namespace Engine {
class BoxCollider;
class LineRenderer;
}  // namespace Engine

namespace BW::GamePlay {

/// A beam that its attack keeps, fires and stops. It reaches to the first thing in its way, and hits whoever stands
/// in it again and again.
class ProjectileBeam : public ProjectileBase {
public:
    static void Describe(Fields<ProjectileBeam>& fields);

    void Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) override;
    void SetLayer(int layer, const std::string& tag) override;
    void Fire(Ref<SceneObject> root) override;
    /// Does nothing: a beam is stopped instead.
    void Release() override {}
    void Stop();
    void SetLength(float length) { mLength = length; }

    bool IsFiring() const { return m_Firing; }
    const Vec3& EndPoint() const { return m_EndPoint; }

private:
    void OnValidate() override;
    void OnStart() override;
    void OnUpdate() override;

    void Show(bool firing);
    void Stretch();

    Ref<BoxCollider> mCollider;
    /// What stops it. Holds the characters of both sides; the owner's is left out.
    LayerMask mLazersObstacle;
    float mLength = 0;
    Ref<SceneObject> mBeamFXStart;
    Ref<SceneObject> mBeamFXEnd;
    Ref<LineRenderer> mBeamLine;

    PhysicRaycaster m_ObstacleCaster;
    Vec3 m_StartPoint;
    Vec3 m_EndPoint;
    bool m_Firing = false;
    /// Seconds until the box blinks.
    float m_ColliderLifeTime = 0;
};

}  // namespace BW::GamePlay
