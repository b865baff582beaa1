#pragma once

#include "combat/projectiles/hybrid/HybridPart.h"

namespace BW::GamePlay {

/// Circles an object on a widening spiral, and spirals in again when it returns.
class ProjectileMoveRotateArround : public ProjectileMove {
public:
    static void Describe(Fields<ProjectileMoveRotateArround>& fields);

    void Fire();
    void Update();
    void Release();

    /// The centre: the owner, unless another is set between Init and Fire.
    Ref<SceneObject> Root() const { return m_Root; }
    void SetRoot(Ref<SceneObject> root) { m_Root = root; }

    /// Growth of the radius a second; 0 for a quarter of the speed.
    float extendSpeed = 0;
    /// 0 for no limit.
    float maxRadius = 0;

private:
    Ref<SceneObject> OwnerObject() const;

    Ref<SceneObject> m_Root;
    /// The angle, in radians.
    float m_TimeCounter = 0;
    float m_Radius = 1;
};

}  // namespace BW::GamePlay
