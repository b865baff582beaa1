#pragma once

#include "battle/camera/ShakingIntensity.h"
#include "combat/damage/DamagerGeneric.h"
#include "framework/audio/SFXSource.h"

namespace Engine {
class SphereCollider;
}

namespace Orvik::Components {
class FX_ParticleComponent;
}

namespace BW::GamePlay {

class WarningCricle;

/// A pooled blast: a sphere that grows to its radius in a fifth of a second, and hits everyone in it once.
/// Whatever its kind needs must be set before Explode. Switching it off returns it to its pool.
class ExplosionController : public DamagerGeneric<ExplosionSetings> {
public:
    static void Describe(Fields<ExplosionController>& fields);

    void Init(Shared<ExplosionSetings> settings, Ref<CharacterBase> owner) override;
    void SetLayer(int layer, const std::string& tag) override;
    bool AOEAttack() const override { return true; }

    /// A radius of 0 keeps the sphere as it is. `onFinished` is called once it is back in its pool.
    virtual void Explode(float radius, ShakingIntensity shaking, bool enabledShockWave, Action<> onFinished = nullptr);

    Ref<FX_ParticleComponent> VFXExplosionPrefab() const { return mFXExplosionPrefab; }
    /// It keeps this for its later uses too. An empty one changes nothing.
    virtual void SetVFXExplosionPrefab(Ref<FX_ParticleComponent> effect);

protected:
    /// How far above a blast its effect stands.
    static constexpr float kEffectHeight = 0.5f;
    /// What keeps flat things clear of the ground.
    static constexpr float kGroundGap = 0.1f;

    void OnValidate() override;
    void OnDisable() override;

    /// One use, from Explode to the end.
    virtual Routine IEExplode();
    /// Shows the circle for that many seconds of a running battle.
    Routine IEWarning(float radius, float duration);

    /// Notes how this use goes, and starts it. A shake sets the sound's volume to `volume`.
    void Begin(ShakingIntensity shaking, bool shockwave, Action<> onFinished, float volume);
    /// Fitted to the sphere. With `autoRelease` it goes back to its pool when it ends.
    Ref<FX_ParticleComponent> PlayEffect(float height, bool autoRelease);
    void PlaySound();
    void RaiseShockwave();
    void ShakeCamera() const;

    Ref<FX_ParticleComponent> mFXExplosionPrefab;
    Ref<SphereCollider> mSphereCollider;
    // These two may be absent.
    Ref<SFXSource> m_AudioSFX;
    Ref<WarningCricle> m_WarningCricle;

    ShakingIntensity m_Shaking = ShakingIntensity::Medium;
    bool m_EnabledShockwave = false;
    Action<> m_OnFinished;
};

}  // namespace BW::GamePlay
