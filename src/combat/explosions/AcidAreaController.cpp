#include "combat/explosions/AcidAreaController.h"

#include "battle/hub/PoolsManager.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AcidAreaController);

namespace {

/// Seconds from pulse to pulse of the pool.
constexpr float kPulse = 0.75f;
/// How far below the splash the ground may lie.
constexpr float kGroundReach = 10;
/// Seconds for which a splash with no ground below it stays.
constexpr float kSplashTime = 0.1f;

}  // namespace

void AcidAreaController::Describe(Fields<AcidAreaController>& fields) {
    fields.Base<ExplosionController>();
    fields.Add("mFxOvertimeAreaPrefab", &AcidAreaController::mFxOvertimeAreaPrefab);
}

Routine AcidAreaController::IEExplode() {
    const Ref<PoolsManager> pools = Pools();
    if (pools && mFXExplosionPrefab) {
        const Vec3 at = Owner().Position() + Math::kUp * kGroundGap;
        if (const Ref<FX_ParticleComponent> splash = pools->SpawnInstantFX(mFXExplosionPrefab, at))
            splash->Scale(mSphereCollider);
    }
    PlaySound();
    SpillOnGround();

    // The splash itself hits with the whole record.
    mSphereCollider->SetEnabled(true);
    if (!m_PoolVFX) {
        co_await Seconds(kSplashTime);
        mSphereCollider->SetEnabled(false);
        Owner().SetActive(false);
        co_return;
    }

    const float lifeTime = m_PoolVFX->lifeTime;
    const float reduction = lifeTime > 0 ? m_Settings->atk / (lifeTime / kPulse) : 0;
    mAcidTimer.Start(lifeTime);
    while (mAcidTimer.IsRunning()) {
        mSphereCollider->SetEnabled(true);
        co_await Seconds(kPulse);
        mSphereCollider->SetEnabled(false);
        // The pool only burns: weaker each time, and nobody steps out of it or is thrown.
        m_Settings->atk -= reduction;
        m_Settings->knockback = 0;
        m_Settings->ignoreDodge = true;
        m_Settings->critChance = 0;
    }

    ReleasePool();
    Owner().SetActive(false);
}

void AcidAreaController::SpillOnGround() {
    const RaycastHit ground =
        Physics::Raycast(Owner().Position(), -Math::kUp, kGroundReach, GameSettings::LayerMaskGround());
    const Ref<PoolsManager> pools = Pools();
    if (!ground || !pools || !mFxOvertimeAreaPrefab) return;

    const Vec3 point = ground.point + Math::kUp * kGroundGap;
    m_PoolVFX = pools->SpawnFX(mFxOvertimeAreaPrefab, point);
    m_PoolVFX->Play(false);
    Owner().SetPosition(point);
}

void AcidAreaController::OnDisable() {
    ExplosionController::OnDisable();
    mAcidTimer.Stop();
    ReleasePool();
}

void AcidAreaController::ReleasePool() {
    const Ref<FX_ParticleComponent> pool = std::exchange(m_PoolVFX, nullptr);
    const Ref<PoolsManager> pools = Pools();
    if (pool && pools) pools->ReleaseFX(pool);
}

}  // namespace BW::GamePlay
