/*
 * Aims a dash, warns of it and then carries the owner along it. TriggerAttack starts IEDash, which
 * turns the owner and redraws the line each frame, then hands over to IEStrike for the flash and
 * the clip. From there OnAttackStart shows the trail, OnAttack slides the owner with the hit zone
 * open, and OnAttackEnd clears m_WaitAnimation, which lets the routine finish. Stopping the
 * routine early skips its own tidying, so CancelAttack and Abandon do that themselves.
 */
#include "combat/melee/MeleeDashAttack.h"

#include "battle/hub/PoolsManager.h"
#include "characters/base/CharacterBase.h"
#include "combat/warnings/LineWarningFX.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/TrailRenderer.h"

namespace BW::GamePlay {

namespace {

// Seconds.
constexpr float kFlashTime = 0.25f;
// Fixed whatever the length, so a dash of 6 units averages 24 units a second.
constexpr float kSlideTime = 0.25f;
constexpr float kTrailTime = 0.25f;

/// Times the attack's range.
constexpr float kReach = 1.5f;
/// The search backs off in steps of this length, and no dash is as short.
constexpr float kStep = 1;

}  // namespace

REGISTER_COMPONENT(MeleeDashAttack);

void MeleeDashAttack::Describe(Fields<MeleeDashAttack>& fields) {
    fields.Base<MeleeBasicAttack>();
    fields.Add("m_Trail", &MeleeDashAttack::m_Trail);
    fields.Add("m_AimingTime", &MeleeDashAttack::m_AimingTime);
}

void MeleeDashAttack::OnStart() {
    SetTrailTime(0);
}

bool MeleeDashAttack::TriggerAttack(const AimingSettings& aim) {
    if (!CanAttack() || m_Owner->IsDead()) return false;
    BeginCycle(aim);
    // Starting from the owner's own place leaves no distance to cover if no end is ever found, and
    // IEDash then skips the strike.
    m_Destination = m_Owner->Owner().Position();
    m_DashCoroutine.Stop();
    m_DashCoroutine = StartRoutine(IEDash());
    return true;
}

Routine MeleeDashAttack::IEDash() {
    TakeWarningFX();
    // An aiming time of 2 gives 1.75 seconds of aiming, and the flash fills the last 0.25.
    for (float left = m_AimingTime - kFlashTime; left > 0; left -= Time::Delta()) {
        GetDestination();
        m_Owner->LookAtTarget(m_Destination, AIM_SPEED);
        ShowWarningFX(left);
        co_await NextFrame();
    }
    if (glm::distance(m_Owner->Owner().Position(), m_Destination) > kStep) co_await IEStrike(kFlashTime);
    HideWarningFX();
    m_IsAttacking = false;
}

Routine MeleeDashAttack::IEStrike(float flashTime) {
    m_WarningFX->HighlightWarning(flashTime);
    co_await Seconds(flashTime);
    HideWarningFX();
    // With no clip playing there would be no end to wait for.
    if (!PlayAttackAnimation()) co_return;

    m_WaitAnimation = true;
    m_Owner->LockAutoLookingAtTarget(true);
    while (m_WaitAnimation) co_await NextFrame();
    m_Owner->LockAutoLookingAtTarget(false);
}

bool MeleeDashAttack::GetDestination() {
    if (!m_Owner->CurTarget()) return false;
    const Vec3 start = m_Owner->Owner().Position();
    const Vec3 direction = Math::Normalized(Math::Flat(m_Owner->CurTarget()->Position() - start));

    float reach = kReach * GetRange();
    Vec3 end;
    if (const RaycastHit wall = Physics::Raycast(start + Math::kUp, direction, reach, ObstacleMask())) {
        end = wall.point;
        // A wall 5 away leaves a reach of 4; one 2 away or nearer leaves at most 1 and is refused.
        reach = glm::length(Math::Flat(end - start)) - kStep;
        if (reach <= kStep) return false;
    } else {
        end = EndOfMove(start, direction, reach);
    }
    end.y = start.y;

    // Only the end is tested, so gaps on the way are crossed. With a reach of 6 and no ground past
    // 4.5, the end moves from 6 to 5 to 4 and stays.
    while (reach > kStep && !IsOverGround(end)) {
        reach -= kStep;
        if (reach <= kStep) return false;
        end -= direction * kStep;
    }

    Vec2 ownerSize;
    Vec3 ownerCenter;
    m_Owner->GetColliderSize(ownerSize, ownerCenter);
    m_Destination = end - direction * ownerSize.x;
    return true;
}

void MeleeDashAttack::OnAttackStart() {
    SetTrailTime(kTrailTime);
}

void MeleeDashAttack::OnAttack() {
    Slide(kSlideTime);
}

Tween MeleeDashAttack::Slide(float seconds) {
    // The last strike of another attack's clip may arrive here, and must not start an unannounced dash.
    if (!m_WaitAnimation) return {};
    OpenZone();
    return m_Slide = Tweens::Position(m_Owner->Owner(), m_Destination, seconds);
}

void MeleeDashAttack::OnAttackEnd() {
    // The end of another attack's clip finds the flag down, and so spends no round.
    if (!std::exchange(m_WaitAnimation, false)) return;
    CloseZones();
    SetTrailTime(0);
    MinusAmmo(1);
}

void MeleeDashAttack::CancelAttack() {
    // Aiming and flash are stopped here. Once the clip plays, the routine is left to run until
    // OnAttackEnd or Abandon.
    if (m_IsAttacking && !m_WaitAnimation) {
        m_Owner->LockAutoLookingAtTarget(false);
        m_DashCoroutine.Stop();
        HideWarningFX();
    }
    MeleeBasicAttack::CancelAttack();
}

void MeleeDashAttack::OnClose() {
    // A cancelled strike would wait for ever for the end of its clip.
    Abandon();
    MeleeBasicAttack::OnClose();
}

void MeleeDashAttack::Abandon() {
    // Unlocks only during an attack of its own, so that a lock taken elsewhere stays.
    if (m_Owner && (m_IsAttacking || m_WaitAnimation)) m_Owner->LockAutoLookingAtTarget(false);
    m_WaitAnimation = false;
    m_DashCoroutine.Stop();
    m_Slide.Kill();
    SetTrailTime(0);
    HideWarningFX();
    MeleeBasicAttack::Abandon();
}

void MeleeDashAttack::SetTrailTime(float seconds) {
    if (m_Trail) m_Trail->SetDuration(seconds);
}

void MeleeDashAttack::TakeWarningFX() {
    m_WarningFX = PoolsManager::Instance()->SpawnLineWarningFX(m_Owner->Owner().Position());
}

void MeleeDashAttack::ShowWarningFX(float transition) {
    const Vec3 lift = Math::kUp * 0.1f;
    m_WarningFX->ShowWarning(m_Owner->Owner().Position() + lift, m_Destination + lift, transition);
}

void MeleeDashAttack::HideWarningFX() {
    // Taken out first, so repeated calls release the line once.
    const Ref<LineWarningFX> line = std::exchange(m_WarningFX, nullptr);
    if (const Ref<PoolsManager> pools = PoolsManager::Instance(); pools && line) pools->ReleaseLineWarningFX(line);
}

}  // namespace BW::GamePlay
