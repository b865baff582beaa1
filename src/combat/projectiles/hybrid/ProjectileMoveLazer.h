#pragma once

#include "combat/projectiles/hybrid/HybridPart.h"

namespace BW::GamePlay {

class LazerBody;

/// A brief beam along the projectile's heading, which hurts at its end.
class ProjectileMoveLazer : public ProjectileMove {
public:
    static constexpr float DURATION = 0.25f;

    static void Describe(Fields<ProjectileMoveLazer>& fields);

    /// The beam's start stays on `root`, if there is one.
    void Fire(Ref<SceneObject> root);
    void Update(float deltaTime);
    void Release();
    void SetLayer(int layer, const std::string& tag);
    void CastEndPoint();

    /// One of the hero's sends a second laser from its end to the nearest enemy.
    void Ricochet();
    /// Stretches the beam to its full range, until the next cast.
    void Pierce();

    Vec3 EndPoint() const;
    /// The share of the damage that one hit deals, as a beam hits several times.
    static float DmgPercent();

private:
    LazerBody& Body();

    Ref<LazerBody> m_LazerBodyPrefab;
    /// Made on first need. It is listed, so that a copy of the projectile knows the copy of its body.
    Ref<LazerBody> m_LazerBodyTemp;
    /// The template of its ricochets.
    Ref<ProjectileHybrid> m_ClonePrefab;
    /// Seconds left.
    float m_Duration = 0;
};

}  // namespace BW::GamePlay
