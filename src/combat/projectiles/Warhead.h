#pragma once

#include "battle/camera/ShakingIntensity.h"
#include "combat/explosions/ExplosionController.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

class ProjectileBase;

/// The explosion that a projectile carries.
class Warhead {
protected:
    /// Seconds before the first blast of a shot that leaves a trail of them.
    static constexpr float kFirstBlastDelay = 0.01f;

    explicit Warhead(ShakingIntensity shaking) : m_Shaking(shaking) {}

    template <class T>
    static void DescribeWarhead(Fields<T>& fields, std::string_view prefabName = "m_ExplosionPrefab",
                                std::string_view shakingName = "m_Shaking") {
        fields.Add(prefabName, &Warhead::m_ExplosionPrefab);
        fields.Add("m_VFXExplosionPrefab", &Warhead::m_VFXExplosionPrefab);
        fields.Add(shakingName, &Warhead::m_Shaking);
    }

    /// Without an effect of its own it takes the explosion's.
    void ValidateWarhead();

    /// An explosion with the shot's damage times `atkFactor`, which is not yet set off.
    Ref<ExplosionController> Arm(ProjectileBase& shot, Vec3 position, float atkFactor = 1, float effectDuration = 0);
    /// A radius of 0 stands for the shot's own.
    void SetOff(ExplosionController& explosion, float radius = 0, bool shockwave = true);

    Ref<ExplosionController> m_ExplosionPrefab;
    Ref<FX_ParticleComponent> m_VFXExplosionPrefab;
    ShakingIntensity m_Shaking;
};

}  // namespace BW::GamePlay
