/*
 * Runs a jump as a coroutine: IEAim moves a warning circle and the landing point with the target,
 * then IEFly plays the clip and counts the flight down. The clip's events start the hop tween and
 * open the hit zone in the meantime. Routine and tween share m_Destination, m_FlightLeft and
 * m_Airborne, and whichever sees the landing first plays it. A cancel stops the routine only
 * before take-off, while Abandon ends everything at once.
 */
#include "combat/melee/MeleeJumpAttack.h"

#include "battle/camera/CameraFollowingRig.h"
#include "battle/hub/PoolsManager.h"
#include "characters/BattleAssets.h"
#include "characters/base/CharacterBase.h"
#include "characters/base/ICharacterAnimator.h"
#include "combat/warnings/WarningCricle.h"
#include "data/settings/GameSettings.h"
#include "engine/physics/Physics.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(MeleeJumpAttack);

void MeleeJumpAttack::Describe(Fields<MeleeJumpAttack>& fields) {
    fields.Base<MeleeBasicAttack>();
    fields.Add("m_AimingSpeed", &MeleeJumpAttack::m_AimingSpeed);
    fields.Add("m_Jump", &MeleeJumpAttack::m_Jump);
    fields.Add("m_LandVFX", &MeleeJumpAttack::m_LandVFX);
    fields.Add("m_JumpMorePower", &MeleeJumpAttack::m_JumpMorePower);
    fields.Add("m_JumpFaster", &MeleeJumpAttack::m_JumpFaster);
    fields.Add("m_AimingDuration", &MeleeJumpAttack::m_AimingDuration);
    fields.Add("m_LandingPosOffset", &MeleeJumpAttack::m_LandingPosOffset);
    fields.Add("m_ShockwaveVFX", &MeleeJumpAttack::m_ShockwaveVFX);
    fields.Add("m_ShakingIntensity", &MeleeJumpAttack::m_ShakingIntensity);
}

bool MeleeJumpAttack::TriggerAttack(const AimingSettings& aim) {
    if (!CanAttack() || m_Owner->IsDead()) return false;
    BeginCycle(aim);
    // Without a target GetDestination leaves this value alone, so the jump then comes down where
    // the owner stood at the trigger.
    m_Destination = m_Owner->Owner().Position();
    m_Jumped = false;
    m_JumpCoroutine.Stop();
    m_JumpCoroutine = StartRoutine(IEJump());
    return true;
}

Routine MeleeJumpAttack::IEJump() {
    co_await IEAim();
    m_Jumped = true;
    co_await IEFly();
    m_IsAttacking = false;
}

void MeleeJumpAttack::CancelAttack() {
    // Once m_Jumped is set, the coroutine and its circle are left to run, so that the flight still
    // ends in Land and CloseZones.
    if (!m_Jumped) {
        m_JumpCoroutine.Stop();
        HideWarningVFX();
    }
    MeleeBasicAttack::CancelAttack();
}

void MeleeJumpAttack::Abandon() {
    m_JumpCoroutine.Stop();
    m_Hop.Kill();
    // The killed hop will not call Land, so the ground state is restored by hand, without landing
    // effects. The exchange does it only if a hop had started.
    if (std::exchange(m_Airborne, false) && m_Owner) SetAirborne(false);
    HideWarningVFX();
    MeleeBasicAttack::Abandon();
}

// Aiming

Routine MeleeJumpAttack::IEAim() {
    InitWarningVFX(m_AimingDuration);
    GetDestination();
    for (float left = m_AimingDuration; left > 0; left -= Time::Delta()) {
        TurnToDestination();
        co_await NextFrame();
        GetDestination();
    }
}

void MeleeJumpAttack::TurnToDestination() {
    m_Owner->LookAtTarget(m_Destination, m_AimingSpeed);
}

void MeleeJumpAttack::GetDestination() {
    constexpr float kAboveFloor = 0.03f;
    constexpr float kClearance = 0.25f;
    const Vec3 start = m_Owner->Owner().Position();
    const Ref<SceneObject> target = m_Owner->CurTarget();
    const Vec3 way = target ? target->Position() + Math::kUp * kAboveFloor - start : m_Destination - start;
    const Vec3 direction = Math::Normalized(way);

    // The landing stops short of the target by the offset, and within range. With a target 10
    // away, an offset of 1 and a range of 6, min(9, 6) asks for 6; a range of 12 would give 9.
    // EndOfMove has the last word on the point.
    const Vec3 landing = EndOfMove(start, direction, std::min(glm::length(way) - m_LandingPosOffset, GetRange()));
    // With an obstacle within the clearance, or with no target, the last good landing point stays.
    if (target && Physics::OverlapSphere(landing, kClearance, GameSettings::LayerMaskObstacle()).empty()) {
        m_Destination = landing;
    }
    // Adds the offset back, so the circle marks the spot struck and not where the owner's feet
    // come down: 9 + 1 puts it on the target 10 away.
    m_WarningSpot = m_Destination + direction * m_LandingPosOffset;
    PlaceWarningVFX();
}

// The flight

float MeleeJumpAttack::JumpHeight() const {
    return glm::distance(m_Owner->Owner().Position(), m_Destination) * 0.5f + m_JumpMorePower;
}

// Longer jumps are higher and so last longer. With the default settings, 8 units give a height of
// 8 * 0.5 + 1 = 5, and 5 / 6 is about 0.83 seconds. m_JumpFaster is a divisor and must not be
// zero.
float MeleeJumpAttack::FlightTime() const {
    constexpr float kHeightPerSecond = 6;
    return JumpHeight() / kHeightPerSecond / m_JumpFaster;
}

Routine MeleeJumpAttack::IEFly() {
    // Set before the clip starts, because OnJumpEvent and LiftOff read it to learn how much of the
    // flight remains.
    m_FlightLeft = FlightTime();
    m_Owner->AnimController()->SpecialActFixed(m_Jump, m_FlightLeft, nullptr, nullptr,
                                               Bind(this, &MeleeJumpAttack::OnJumpEvent));
    while (m_FlightLeft > 0) {
        co_await NextFrame();
        m_FlightLeft -= Time::Delta();
    }
    // Tweens run after routines. Left to end by itself, this hop would take the next jump's circle away.
    if (m_Hop.IsRunning()) {
        m_Hop.Kill();
        // The killed tween leaves the owner a little short of the end, so the last step is made
        // here.
        m_Owner->Owner().SetPosition(m_Destination);
    }
    Land();
    CloseZones();
    MinusAmmo(1);
}

void MeleeJumpAttack::OnJumpEvent(const std::string& event) {
    if (event == "up") LiftOff();
    // An event that comes after the countdown must not open a zone that IEFly has already closed.
    if ((event == "peak" || event == "down") && m_FlightLeft > 0) OpenZone();
}

void MeleeJumpAttack::LiftOff() {
    m_Airborne = true;
    SetAirborne(true);
    // The hop gets only the time that is left, so it ends with the countdown. An "up" 0.2 seconds
    // into a flight of 0.83 leaves a hop of 0.63.
    m_Hop = Tweens::Jump(m_Owner->Owner(), m_Destination, JumpHeight(), m_FlightLeft)
                .SetEase(BattleAssets::Instance().throwCurve)
                .OnUpdate(Bind(this,
                               [this] {
                                   if (HasArrived()) Land();
                               }))
                .OnComplete(Bind(this, [this] {
                    Land();
                    CloseZones();
                }));
}

bool MeleeJumpAttack::HasArrived() const {
    const Vec3 position = m_Owner->Owner().Position();
    // Heights are compared after rounding, so a small difference in height doesn't hold up the
    // landing.
    return Math::Flat(position) == Math::Flat(m_Destination) && Math::Round(position.y) == Math::Round(m_Destination.y);
}

void MeleeJumpAttack::Land() {
    HideWarningVFX();
    // The tween's update, its completion and IEFly all come here. The exchange lets the first one
    // through, so the effects play once a flight.
    if (!std::exchange(m_Airborne, false)) return;
    SetAirborne(false);
    PlayLandFX();
}

void MeleeJumpAttack::SetAirborne(bool airborne) {
    m_Owner->EnableStandCollider(!airborne);
}

void MeleeJumpAttack::PlayLandFX() {
    PoolsManager& pools = *PoolsManager::Instance();
    if (m_LandVFX) {
        if (const auto dust = pools.SpawnInstantFX(m_LandVFX, m_WarningSpot + Math::kUp * 0.3f)) dust->Scale(mCollider);
    }
    if (!m_ShockwaveVFX) return;

    constexpr float kWaveSize = 5;
    Vec2 size;
    Vec3 center;
    GetColliderSize(size, center);
    pools.SpawnShockwave(m_WarningSpot + Math::kUp, size.x * kWaveSize);
    if (const auto camera = CameraFollowingRig::Instance()) camera->Shake(m_ShakingIntensity);
}

// The circle

void MeleeJumpAttack::InitWarningVFX(float duration) {
    constexpr float kSizePerRadius = 3.2f;
    // m_WarningFX holds a single circle, so the previous one goes back to the pool before it is
    // overwritten.
    HideWarningVFX();
    Vec2 ownerSize;
    Vec3 ownerCenter;
    m_Owner->GetColliderSize(ownerSize, ownerCenter);
    m_WarningFX = PoolsManager::Instance()->SpawnCircleWarningFX(m_Owner->Owner().Position());
    m_WarningFX->Play(duration, kSizePerRadius * ownerSize.x);
}

void MeleeJumpAttack::PlaceWarningVFX() {
    if (m_WarningFX) m_WarningFX->Owner().SetPosition(m_WarningSpot + Math::kUp * 0.1f);
}

void MeleeJumpAttack::HideWarningVFX() {
    // Emptying the field first makes a second call harmless, and a circle can't be released twice.
    const Ref<WarningCricle> circle = std::exchange(m_WarningFX, nullptr);
    const Ref<PoolsManager> pools = PoolsManager::Instance();
    if (circle && pools) pools->ReleaseCircleWarningFX(circle);
}

}  // namespace BW::GamePlay
