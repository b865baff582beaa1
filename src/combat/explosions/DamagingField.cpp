#include "combat/explosions/DamagingField.h"

#include "battle/hub/PoolsManager.h"
#include "engine/physics/SphereCollider.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(DamagingField);

namespace {

/// Seconds for which the sphere is on, and then off: together they make one pulse.
constexpr float kHalfPulse = DamagingField::INTERVAL / 2;

}  // namespace

void DamagingField::Describe(Fields<DamagingField>& fields) {
    fields.Base<ExplosionController>();
    fields.Add("m_SizeOverDuration", &DamagingField::m_SizeOverDuration);
}

void DamagingField::Init(Shared<ExplosionSetings> settings, Ref<CharacterBase> owner) {
    ExplosionController::Init(std::move(settings), owner);
    m_TempDuration = m_Settings->effectDuration;
    m_TotalAtkPerSecond = m_Settings->atk;
}

Routine DamagingField::IEExplode() {
    m_ZoneVFX = PlayEffect(kEffectHeight, false);
    PlaySound();
    if (m_EnabledShockwave) RaiseShockwave();
    ShakeCamera();

    m_Settings->atk = m_TotalAtkPerSecond * INTERVAL;
    m_StartRadius = mSphereCollider->Radius();
    // The sphere was left off by Init, so it comes on in the first step and hits once every second step.
    while (m_TempDuration > 0) {
        if (m_SizeOverDuration) {
            mSphereCollider->SetRadius(m_StartRadius * m_TempDuration / m_Settings->effectDuration);
            if (m_ZoneVFX) m_ZoneVFX->Scale(mSphereCollider);
        }
        mSphereCollider->SetEnabled(!mSphereCollider->IsEnabled());
        co_await Seconds(kHalfPulse);
        m_TempDuration -= kHalfPulse;
    }

    ReleaseZone();
    Owner().SetActive(false);
}

void DamagingField::OnDisable() {
    ExplosionController::OnDisable();
    ReleaseZone();
}

void DamagingField::ReleaseZone() {
    const Ref<FX_ParticleComponent> zone = std::exchange(m_ZoneVFX, nullptr);
    const Ref<PoolsManager> pools = Pools();
    if (zone && pools) pools->ReleaseFX(zone);
}

}  // namespace BW::GamePlay
