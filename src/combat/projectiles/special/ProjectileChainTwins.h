#pragma once

#include "combat/projectiles/special/ProjectileChildren.h"

namespace Engine {
class BoxCollider;
class LineRenderer;
}  // namespace Engine

namespace BW::GamePlay {

/// Two shots that spread apart sideways as they fly, joined by a chain that hurts too while both are there.
class ProjectileChainTwins : public ProjectileChildren {
public:
    static void Describe(Fields<ProjectileChainTwins>& fields);

    void Init(Shared<ProjectileSettings> settings, Ref<CharacterBase> owner) override;
    void SetLayer(int layer, const std::string& tag) override;
    void Fire(Ref<SceneObject> root) override;
    void SelfDestruct() override;

    using ProjectileChildren::Release;
    void Release(ProjectileChild& childProjectile) override;

private:
    void OnValidate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void StretchChain();

    Ref<ProjectileChild> m_Child1;
    Ref<ProjectileChild> m_Child2;
    /// Its z axis lies along the line between the twins.
    Ref<LineRenderer> m_Chain;
    Ref<BoxCollider> m_ChainCollider;
    /// How far to each side the twins end up.
    float m_SpreadRange = 1;
    /// Seconds since Fire.
    float m_ElapsedTime = 0;
};

}  // namespace BW::GamePlay
