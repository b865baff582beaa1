#pragma once

#include "framework/Namespaces.h"

namespace Engine {
class TrailRenderer;
}

namespace Orvik::Components {
class FX_ParticleComponent;
}

namespace BW::GamePlay {

class ProjectileChildren;

/// One of the twins that a ProjectileChildren carries. It only counts its contacts: its parent, the body that its
/// collider belongs to, deals the damage.
class ProjectileChild : public Component {
public:
    static void Describe(Fields<ProjectileChild>& fields);

    /// For a new flight; it is switched on.
    void Init(int piercing);
    void Fire();
    void SetLayer(int layer, const std::string& tag);
    /// Ends with an impact where it is.
    void SelfDestruct();

    void OnTriggerEnter(Collider& other) override;

private:
    void OnValidate() override;

    void Hit(Vec3 position);
    void Release();

    Ref<Collider> m_Collider;
    /// May be absent.
    Ref<FX_ParticleComponent> mFxImpact;
    /// May be absent.
    Ref<TrailRenderer> m_Trail;
    /// The contacts that it takes before it ends.
    int m_Piercing = 1;
    Ref<ProjectileChildren> m_Parent;
    /// Walls and the ground count as contacts.
    bool m_CollideWithObstacle = true;
    int m_PiercingCount = 0;
};

}  // namespace BW::GamePlay
