#pragma once

#include "combat/projectiles/Lob.h"
#include "combat/projectiles/ProjectileShot.h"

namespace BW::GamePlay {

/// A lobbed projectile. Contacts only show an impact; what it does then, and on landing, is up to each kind.
class ProjectileThrow : public ProjectileShot, public Lob {
public:
    static void Describe(Fields<ProjectileThrow>& fields);

    void Fire(Ref<SceneObject> root) override;
    void Release() override;

protected:
    /// It has landed.
    virtual void Stop() = 0;

    void OnValidate() override;
    void OnDisable() override;
    /// Scenery ends it even when it would pierce.
    bool IsStoppedBy(const SceneObject& other) const override;
    void Collide(Vec3 contactPoint, Quat rotation, bool destruct) override;

private:
    /// Otherwise it lands at the attack's range, in the target's direction.
    bool m_AimToTargetPosition = false;
};

}  // namespace BW::GamePlay
