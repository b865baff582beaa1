#pragma once

#include "combat/projectiles/Divider.h"
#include "combat/projectiles/ProjectileBasic.h"

namespace BW::GamePlay {

/// A straight shot that splits into a ring of weaker ones: at each contact, every so often, or as it ends.
class ProjectileDivide : public ProjectileBasic, public Divider {
public:
    ProjectileDivide() : Divider(4, 1) {}

    static void Describe(Fields<ProjectileDivide>& fields);

    void Fire(Ref<SceneObject> root) override;
    void Release() override;

private:
    void OnUpdate() override;
    void Collide(Vec3 contactPoint, Quat rotation, bool destruct) override;
    void Divide() { DivideAt(*this, Owner().Position()); }

    /// Seconds; 0 for no limit.
    float m_LifeTime = 0;
    bool m_DividedInCoillider = true;
    float m_LifeTimeTemp = 0;
};

}  // namespace BW::GamePlay
