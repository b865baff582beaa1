#pragma once

#include "combat/projectiles/special/ProjectileChildren.h"

namespace BW::GamePlay {

/// Two shots that spread apart sideways, and after a second begin to whirl round the line of flight.
class ProjectileSpinTwins : public ProjectileChildren {
public:
    static void Describe(Fields<ProjectileSpinTwins>& fields);

    void Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) override;
    void SetLayer(int layer, const std::string& tag) override;
    void Fire(Ref<SceneObject> root) override;
    void SelfDestruct() override;

private:
    void OnDisable() override;
    void OnUpdate() override;

    /// Holds the twins, and is spun.
    Ref<SceneObject> m_Root;
    Ref<ProjectileChild> m_Child1;
    Ref<ProjectileChild> m_Child2;
    /// How far to each side the twins end up.
    float m_SpreadRange = 1;
    /// Degrees a second.
    float m_RotateSpeed = 360;
    /// Seconds since Fire.
    float m_ElapsedTime = 0;
};

}  // namespace BW::GamePlay
