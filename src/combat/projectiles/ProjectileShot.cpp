/*
 * Runs a pooled shot from Fire to Release. Fire resets the state of the last flight, and a
 * subclass then moves the shot with StepStraight or leaves it to the body that LaunchBody sets
 * going. Contacts with scenery end the flight at once, while other contacts go to the base class.
 * A Collide that does not destroy the shot spends a ricochet first, then a pierce, and at last
 * calls OnPiercesSpent.
 */
#include "combat/projectiles/ProjectileShot.h"

#include "battle/hub/PoolsManager.h"
#include "characters/base/CharacterBase.h"
#include "combat/damage/Sides.h"
#include "combat/projectiles/ShotTargets.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/TrailRenderer.h"
#include "framework/effects/FX_ParticleComponent.h"

namespace BW::GamePlay {

void ProjectileShot::Describe(Fields<ProjectileShot>& fields) {
    fields.Base<ProjectileBase>();
    fields.Add("mCollider", &ProjectileShot::mCollider);
    fields.Add("mRigidbody", &ProjectileShot::mRigidbody);
    fields.Add("mTrail", &ProjectileShot::mTrail);
    fields.Add("mFxImpact", &ProjectileShot::mFxImpact);
    fields.Add("mFxMuzzleFlash", &ProjectileShot::mFxMuzzleFlash);
}

void ProjectileShot::OnValidate() {
    if (!mCollider) mCollider = GetComponent<Collider>();
    if (!mRigidbody) mRigidbody = GetComponent<RigidBody>();
    if (!mTrail) mTrail = Owner().GetComponentInChildren<TrailRenderer>();
    if (mCollider) mCollider->SetTrigger(true);
}

void ProjectileShot::OnCreate() {
    m_Camera = Camera::Main();
    // Read once here, so a later change of the trigger flag does not change how the shot flies.
    m_FliesByBody = mCollider && !mCollider->IsTrigger();
}

void ProjectileShot::SetLayer(int layer, const std::string& tag) {
    ProjectileBase::SetLayer(layer, tag);
    if (mCollider) SetLayerAndTag(mCollider->Owner(), layer, tag);
}

// Flight

void ProjectileShot::Fire(Ref<SceneObject> /*root*/) {
    StartTrail();
    m_PiercingCount = 0;
    m_RicochetCount = 0;
    if (ShowsMuzzleFlash()) ShotEffects::ShowMuzzleFlash(mFxMuzzleFlash, Owner());
    m_Firing = true;
    m_InitialPosition = Owner().Position();
}

void ProjectileShot::StartTrail() {
    const Ref<SceneObject> home = TrailHome();
    if (!mTrail || !home) return;
    // The trail is moved home before SwitchTrail clears it, so the jump leaves no streak.
    if (!mTrail->Owner().IsWithin(*home)) {
        mTrail->Owner().SetParent(home);
        mTrail->Owner().SetLocalPosition({});
    }
    ShotEffects::SwitchTrail(mTrail, true);
}

bool ProjectileShot::ShowsMuzzleFlash() const {
    constexpr int kFlashingShots = 4;
    return mFxMuzzleFlash && m_SpreadIndex < kFlashingShots;
}

void ProjectileShot::Release() {
    m_Firing = false;
    ShotEffects::SwitchTrail(mTrail, false);
    Owner().SetActive(false);
    if (const Ref<PoolsManager> pools = Pools()) pools->ReleaseProjectile(this, 0, false);
}

void ProjectileShot::SelfDestruct() {
    // The impact comes first, while the shot still has its final position and heading; Release
    // hands it to the pool.
    ShotEffects::ShowImpact(mFxImpact, Owner().Position(), ShotEffects::AgainstFlight(Owner()));
    Release();
}

void ProjectileShot::LaunchBody() {
    if (mRigidbody) mRigidbody->SetVelocity(Owner().Forward() * MoveSpeed());
}

bool ProjectileShot::StepStraight() {
    constexpr float kViewMargin = 0.2f;
    const float range = m_Settings->maxRange;
    // Tested before the move, so the last step is still taken: with a range of 10, a shot at 9.9
    // moves on and is reported out on the next call. A range of 0 or less sets no limit.
    const bool out = !IsInView(kViewMargin) || (range > 0 && Travelled() >= range);
    MoveForward();
    return out;
}

bool ProjectileShot::IsInView(float margin) const {
    const Ref<Camera> camera = m_Camera ? m_Camera : Camera::Main();
    if (!camera) return true;
    const Vec3 point = camera->WorldToViewport(Owner().Position());
    // A margin of 0.2 accepts viewport values from -0.2 to 1.2. Points behind the camera can fall
    // in that span too, hence the test of z.
    const auto within = [margin](float value) { return value >= -margin && value <= 1 + margin; };
    return point.z > 0 && within(point.x) && within(point.y);
}

// Contacts

void ProjectileShot::OnTriggerEnter(Collider& other) {
    if (!m_Initialized) return;
    if (IsStoppedBy(other.Owner())) {
        m_HitCharacter = false;
        Collide(Owner().Position(), true);
        return;
    }
    ProjectileBase::OnTriggerEnter(other);
}

void ProjectileShot::OnCollisionEnter(const Collision& collision) {
    if (!m_Initialized) return;
    if (IsStoppedBy(collision.collider->Owner())) {
        m_HitCharacter = false;
        // A collision has a surface normal to turn the impact to; a trigger contact has none and
        // uses the way back along the flight.
        Collide(collision.point, Math::FromToRotation(Math::kForward, collision.normal), true);
        return;
    }
    ProjectileBase::OnCollisionEnter(collision);
}

bool ProjectileShot::IsStoppedBy(const SceneObject& other) const {
    return MeetsScenery(other);
}

void ProjectileShot::Collide(Vec3 contactPoint, bool destruct) {
    Collide(contactPoint, ShotEffects::AgainstFlight(Owner()), destruct);
}

void ProjectileShot::Collide(Vec3 contactPoint, Quat rotation, bool destruct) {
    ShotEffects::ShowImpact(mFxImpact, contactPoint, rotation);
    if (destruct) return Release();

    // Ricochets are spent before pierces.
    if (m_RicochetCount < m_Settings->projectileRicochet) {
        ++m_RicochetCount;
        Ricochet();
        return;
    }
    // With 1 ricochet and a maxPiercing of 2, the first hit ricochets, the second pierces and the
    // third ends the shot. A maxPiercing of 0 or 1 allows no pierce.
    if (++m_PiercingCount < m_Settings->maxPiercing) {
        Pierce();
    } else {
        OnPiercesSpent();
    }
}

void ProjectileShot::Ricochet() {
    // An attack of 100 drops to 80, then to 64 at the next hit, even when there is no enemy to
    // turn to.
    Weaken();
    TurnToNearEnemy();
}

void ProjectileShot::TurnToNearEnemy() {
    if (!IsHeroShot()) return;
    const Ref<CharacterBase> target = GetNearEnemy(Owner().Position());
    if (!target) return;
    FaceLevel(Owner(), target->Owner().Position());
    // A body keeps its old velocity when the object turns, so it is launched again; MoveForward
    // reads the new heading by itself.
    if (FliesByBody()) LaunchBody();
}

}  // namespace BW::GamePlay
