#pragma once

#include "combat/projectiles/ProjectileBasic.h"

namespace BW::GamePlay {

class ProjectileChild;

/// A straight shot that carries child projectiles, and outlives them: it ends only once none of them is left.
class ProjectileChildren : public ProjectileBasic {
public:
    static void Describe(Fields<ProjectileChildren>& fields);

    /// Refused while a child flies.
    void Release() override;
    /// That child has ended.
    virtual void Release(ProjectileChild& /*childProjectile*/) {}

protected:
    List<Ref<SceneObject>> m_Childrens;
};

}  // namespace BW::GamePlay
