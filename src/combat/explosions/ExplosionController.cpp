/*
 * Runs a blast from arming to its return to the pool. Init leaves the sphere off; Explode stores
 * the options and starts IEExplode, which plays the effects and grows the sphere, while the
 * inherited contact handlers hit whatever it meets. The routine ends by switching the object off,
 * and OnDisable then hands it back to the pool. Init has to come before Explode, since contacts
 * without a record are ignored.
 */
#include "combat/explosions/ExplosionController.h"

#include "battle/camera/CameraFollowingRig.h"
#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "combat/damage/Sides.h"
#include "combat/warnings/WarningCricle.h"
#include "engine/physics/SphereCollider.h"
#include "framework/audio/HybirdAudioSFX.h"
#include "framework/debug/DebugDraw.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(ExplosionController);

namespace {

/// Seconds in which the sphere grows to its radius.
constexpr float kGrowTime = 0.2f;
/// Where the growth starts; a sphere of no size would meet nothing at all.
constexpr float kSeedRadius = 0.01f;
/// A shock wave spreads to three times the radius.
constexpr float kShockwaveReach = 3;
/// Seconds for which developers see the reach of a blast.
constexpr float kDebugCircleTime = 2;

/// The sound's volume for each shake, from None up; None leaves it as authored.
constexpr float kVolumes[] = {0, 0.33f, 0.66f, 1.0f};

}  // namespace

void ExplosionController::Describe(Fields<ExplosionController>& fields) {
    fields.Add("mFXExplosionPrefab", &ExplosionController::mFXExplosionPrefab);
    fields.Add("mSphereCollider", &ExplosionController::mSphereCollider);
    fields.Add("m_AudioSFX", &ExplosionController::m_AudioSFX);
    fields.Add("m_WarningCricle", &ExplosionController::m_WarningCricle);
}

void ExplosionController::Init(Shared<ExplosionSetings> settings, Ref<CharacterBase> owner) {
    DamagerGeneric::Init(std::move(settings), owner);
    // Nothing may be hit before the routine starts. DamagingField also counts on this, as it
    // toggles the sphere from off.
    mSphereCollider->SetEnabled(false);
}

void ExplosionController::SetLayer(int layer, const std::string& tag) {
    SetLayerAndTag(Owner(), layer, tag);
    // The sphere may sit on a child object, so both objects join the side.
    SetLayerAndTag(mSphereCollider->Owner(), layer, tag);
}

void ExplosionController::SetVFXExplosionPrefab(Ref<FX_ParticleComponent> effect) {
    // An empty effect keeps the present one.
    if (effect) mFXExplosionPrefab = effect;
}

void ExplosionController::Explode(float radius, ShakingIntensity shaking, bool enabledShockWave, Action<> onFinished) {
    // A radius of 0 or less keeps the one that the sphere already has.
    if (radius > 0) mSphereCollider->SetRadius(radius);
    Begin(shaking, enabledShockWave, std::move(onFinished), kVolumes[static_cast<int>(shaking)]);
}

void ExplosionController::Begin(ShakingIntensity shaking, bool shockwave, Action<> onFinished, float volume) {
    m_Shaking = shaking;
    m_EnabledShockwave = shockwave;
    m_OnFinished = std::move(onFinished);
    if (shaking != ShakingIntensity::None && m_AudioSFX) m_AudioSFX->SetVolume(volume);
    // Started last, because the routine reads the fields set above.
    StartRoutine(IEExplode());
}

Routine ExplosionController::IEExplode() {
    // The effect and the shock wave take their size from the sphere, so both come before it
    // shrinks to the seed radius.
    PlayEffect(kEffectHeight, true);
    PlaySound();
    if (m_EnabledShockwave) RaiseShockwave();
    ShakeCamera();
    co_await NextFrame();

    mSphereCollider->SetEnabled(true);
    // Kept, because the sphere's own radius is overwritten during the growth.
    const float radius = mSphereCollider->Radius();
    mSphereCollider->SetRadius(kSeedRadius);
    float elapsed = 0;
    // The body runs before the test, so even a frame longer than kGrowTime gives the sphere one
    // step in which to meet something.
    do {
        elapsed += Time::Delta();
        // With a radius of 4, the sphere is about 1 wide from its centre after 0.05 seconds, a
        // quarter of the way.
        mSphereCollider->SetRadius(Math::Lerp(kSeedRadius, radius, elapsed / kGrowTime));
        co_await NextFrame();
    } while (elapsed < kGrowTime);

    mSphereCollider->SetEnabled(false);
    // The pool may hand this object out again from inside the callback.
    const Action<> onFinished = std::exchange(m_OnFinished, nullptr);
    // Read before the object is switched off, since OnDisable returns it to the pool, where its
    // position is no longer this blast's.
    const Vec3 center = Owner().Position();
    Owner().SetActive(false);
    DebugDraw::DrawCircle(center, Color{1, 0, 0, 1}, radius, kDebugCircleTime);
    // Comes last and uses only locals, so the callback may reuse this object freely.
    onFinished();
}

// Shows the circle for that many seconds of running battle, then hides it. It still waits out the
// time when there is no circle, and a duration of 0 or less ends at once.
Routine ExplosionController::IEWarning(float radius, float duration) {
    const Ref<WarningCricle> circle = m_WarningCricle;
    if (duration <= 0) {
        if (circle) circle->Owner().SetActive(false);
        co_return;
    }

    if (circle) {
        circle->Owner().SetActive(true);
        circle->Play(duration, radius);
    }
    float remaining = duration;
    while (true) {
        // A paused battle holds the warning where it is.
        const Ref<Battle> battle = Battle::Instance();
        const bool running = battle && battle->IsRunning();
        if (circle) circle->Run(running);
        if (running) remaining -= Time::Delta();
        // Tested before the wait: a duration of 1 with frames of 0.25 seconds ends on the fourth
        // pass, after three waits.
        if (remaining <= 0) break;
        co_await NextFrame();
    }
    if (circle) circle->Owner().SetActive(false);
}

// Gives nothing without a prefab or pools. With autoRelease the effect returns to its pool once
// hidden; otherwise the caller keeps the reference and has to release it, as DamagingField does.
Ref<FX_ParticleComponent> ExplosionController::PlayEffect(float height, bool autoRelease) {
    const Ref<PoolsManager> pools = Pools();
    if (!mFXExplosionPrefab || !pools) return nullptr;

    const Ref<FX_ParticleComponent> effect =
        pools->SpawnFX(mFXExplosionPrefab, Owner().Position() + Math::kUp * height);
    // A pooled effect may still carry the handler of its last use, which would release it behind
    // the new user's back.
    effect->onHidden = nullptr;
    if (autoRelease) effect->onHidden = Bind(pools, [pools, effect] { pools->ReleaseFX(effect); });
    effect->Play(autoRelease);
    effect->Scale(mSphereCollider);
    return effect;
}

void ExplosionController::PlaySound() {
    if (m_AudioSFX) m_AudioSFX->PlaySFX();
}

void ExplosionController::RaiseShockwave() {
    // A sphere of radius 2 sends the wave out to 6.
    if (const Ref<PoolsManager> pools = Pools())
        pools->SpawnShockwave(Owner().Position() + Math::kUp * kGroundGap, kShockwaveReach * mSphereCollider->Radius());
}

void ExplosionController::ShakeCamera() const {
    const Ref<CameraFollowingRig> camera = CameraFollowingRig::Instance();
    if (camera && m_Shaking != ShakingIntensity::None) camera->Shake(m_Shaking);
}

void ExplosionController::OnValidate() {
    if (!mSphereCollider) mSphereCollider = GetComponent<SphereCollider>();
    // As a trigger the sphere pushes nothing, and its contacts arrive through OnTriggerEnter.
    mSphereCollider->SetTrigger(true);
    // A blast has a sound of its own; one carried over from a shot would play as well.
    if (const Ref<HybirdAudioSFX> stray = Owner().GetComponentInChildren<HybirdAudioSFX>())
        stray->DestroyComponentImmediately();
}

// Every way of switching the object off ends here, so a blast cut short also goes back to the
// pool. Overrides call this first and then release what they hold themselves.
void ExplosionController::OnDisable() {
    mSphereCollider->SetEnabled(false);
    if (const Ref<PoolsManager> pools = Pools()) pools->ReleaseExplosion(this);
}

}  // namespace BW::GamePlay
