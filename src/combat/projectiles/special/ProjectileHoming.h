#pragma once

#include "combat/projectiles/ProjectileShot.h"

namespace BW::GamePlay {

/// Flies by its own heading and swings round to its target: the hero for an enemy's, the nearest enemy for the
/// hero's. Scenery always ends it. It ends too when its time or range is up, or it has no target left.
class ProjectileHoming : public ProjectileShot {
public:
    static void Describe(Fields<ProjectileHoming>& fields);

    void Fire(Ref<SceneObject> root) override;

protected:
    void OnUpdate() override;

    bool IsStoppedBy(const SceneObject& other) const override;
    bool ShowsMuzzleFlash() const override { return true; }
    void Ricochet() override;

    /// Keeps the old target when there is no other.
    void SearchNewTarget();

    /// Seconds.
    float m_LifeTime = 6;
    /// The share of the remaining turn that it makes in a second.
    float m_Clamp = 1;

private:
    bool HasTarget() const { return m_Target && m_Target->IsActive(); }
    void Steer();

    Ref<SceneObject> m_Target;
    float m_LifeTimeTemp = 0;
};

}  // namespace BW::GamePlay
