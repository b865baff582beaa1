#pragma once

#include "combat/projectiles/Divider.h"
#include "combat/projectiles/hybrid/HybridPart.h"

namespace BW::GamePlay {

/// While enabled, makes its projectile split.
class ProjectileHitDivided : public HybridPart, public Divider {
public:
    ProjectileHitDivided() : Divider(3, 2) {}

    static void Describe(Fields<ProjectileHitDivided>& fields);

    bool Enabled() const { return m_Enabled; }
    /// Switching it on shows its body; switching it off leaves that.
    void Enable(bool enabled);
    float AtkInherited() const { return m_AtkInherited; }
    void SetAtkInherited(float factor) { m_AtkInherited = factor; }

    // The moments of a flight. Most shots never split, and every hit asks, so the asking is done in place.
    void Fire() { ResetDivisions(); }
    void Update();
    void Collide() {
        if (m_Enabled && m_DividedInCollider) Divide();
    }
    void Release() {
        if (m_Enabled && m_DividedInRelease) Divide();
    }

    void Divide();

    /// May be absent.
    Ref<SceneObject> projectileBody;

private:
    bool m_Enabled = false;
    bool m_DividedInCollider = true;
};

}  // namespace BW::GamePlay
