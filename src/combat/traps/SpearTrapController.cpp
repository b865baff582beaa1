/*
 * Drives a floor trap that warns, waits, strikes and then deploys again. The base class calls
 * ScanTarget() while the trap is ready; a find starts the warning routine and, through Trigger(),
 * the delayed strike. The animator's "active" event leads to Active(), which holds the spears up
 * for a while before Redeloy(). Contact with the hero is handled apart from this cycle, in
 * OnTriggerEnter(). The trap has no owner, so Init() sets its layers and target mask itself.
 */
#include "combat/traps/SpearTrapController.h"

#include "battle/hub/PoolsManager.h"
#include "characters/hero/PlayerController.h"
#include "combat/damage/AttackInfo.h"
#include "combat/damage/Sides.h"
#include "data/settings/GameSettings.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/effects/GroundDecal.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(SpearTrapController);

namespace {

constexpr float kDamage = 1;

// Seconds.
constexpr float kGrowTime = 1;
constexpr float kRaisedTime = 2;
constexpr float kWarningTick = 0.1f;

/// The box that is searched is half the scan box in each axis, so its half extents are a quarter of it.
constexpr float kSearchedHalfExtents = 0.25f;

}  // namespace

void SpearTrapController::Describe(Fields<SpearTrapController>& fields) {
    fields.Base<TrapController>();
    fields.Add("m_ScanBox", &SpearTrapController::m_ScanBox);
    fields.Add("m_YOffset", &SpearTrapController::m_YOffset);
    fields.Add("m_DelayTrigger", &SpearTrapController::m_DelayTrigger);
    fields.Add("m_Collider", &SpearTrapController::m_Collider);
    fields.Add("m_IdleColor", &SpearTrapController::m_IdleColor);
    fields.Add("m_ActiveColor", &SpearTrapController::m_ActiveColor);
    fields.Add("m_ScanerRenderer", &SpearTrapController::m_ScanerRenderer);
}

void SpearTrapController::Init() {
    TrapController::Init(nullptr, AttackSettings(kDamage));
    SetLayerAndTag(Owner(), GameSettings::LayerEnemyWeapon(), GameSettings::TagAttack());
    SetLayerAndTag(m_Collider->Owner(), GameSettings::LayerEnemyWeapon(), GameSettings::TagAttack());
    // Set after the base Init(), which leaves the mask alone when there is no owner.
    m_TargetLayerMask = GameSettings::LayerMaskPlayer();

    m_TrapAnimator->Rebind();
    m_TrapAnimator->SetTrigger("Spawn");
    m_ScanerRenderer->SetColor(m_IdleColor);
    m_Warning = false;
    // Lets scanning begin without waiting for the clip's "ready" event; should that event still
    // come, Callback() ignores it because the flag is already set.
    m_Ready = true;
    Ready();

    Owner().SetLocalScale({});
    Tweens::Scale(Owner(), Vec3(1), kGrowTime);
}

bool SpearTrapController::ScanTarget() {
    if (m_Triggered) return false;
    // A scan box 4 wide gives a half extent of 1, so the box searched is 2 wide. A collider on the
    // player's layers counts only if SideOf() finds a side for it.
    const Vec3 center = Owner().Position() + Math::kUp * m_YOffset;
    const bool found =
        std::ranges::any_of(Physics::OverlapBox(center, m_ScanBox * kSearchedHalfExtents, Quat(), m_TargetLayerMask),
                            [](const Ref<Collider>& collider) { return SideOf(collider->Owner()).has_value(); });
    if (found && !m_Warning) StartRoutine(IEWarn());
    return found;
}

// A routine of the trap's own, so that a trap that is switched off or destroyed leaves no warning running.
Routine SpearTrapController::IEWarn() {
    m_Warning = true;
    // The flag is read once per tick, so the mark goes dark up to 0.1 seconds after it is cleared.
    // Until then each new round puts the active colour back at once.
    while (m_Warning) {
        m_ScanerRenderer->SetColor(m_ActiveColor);
        co_await Seconds(kWarningTick);
        m_ScanerRenderer->SetColor(m_IdleColor);
    }
}

// Its animator starts afresh when it is switched on again, and so must it, or a strike cut short would never end.
void SpearTrapController::OnDisable() {
    TrapController::OnDisable();
    m_Triggered = m_Ready = m_Active = false;
    m_Warning = false;
    m_ScanerRenderer->SetColor(m_IdleColor);
}

void SpearTrapController::Trigger() {
    // Replaces the base version in order to delay the animator. Setting the flag at the first call
    // keeps later ones from starting a second strike.
    if (!std::exchange(m_Triggered, true)) StartRoutine(IERaiseSpears());
}

Routine SpearTrapController::IERaiseSpears() {
    // With the default delay of 1, the animator is triggered one second after the step, whether or
    // not the hero is still there. The spears come down again two seconds after the clip's
    // "active" event.
    co_await Seconds(m_DelayTrigger);
    m_TrapAnimator->SetTrigger("Trigger");
    m_Warning = false;
}

void SpearTrapController::Active() {
    StartRoutine(IEReset());
}

Routine SpearTrapController::IEReset() {
    co_await Seconds(kRaisedTime);
    m_Warning = false;
    m_ScanerRenderer->SetColor(m_IdleColor);
    Redeloy();
}

void SpearTrapController::OnTriggerEnter(Collider& other) {
    if (!SideOf(other.Owner())) return;
    // The hit is placed at the point of the entering collider that is nearest to the trap's
    // position.
    PoolsManager::Instance()->PlayerCtrl()->GetHit({.atk = kDamage}, other.ClosestPoint(Owner().Position()));
}

}  // namespace BW::GamePlay
