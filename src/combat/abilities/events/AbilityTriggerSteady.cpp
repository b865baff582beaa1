/*
 * Adds an attack bonus in steps while the hero stands still and removes it all on moving or
 * stopping. Trigger hooks AddStack to the timer, and has to be called before any stack can be
 * gained; OnUpdate then drives the timer.
 */
#include "combat/abilities/events/AbilityTriggerSteady.h"

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerSteady);

namespace {

/// Seconds.
constexpr float kUntilTakenBack = 999;

}  // namespace

void AbilityTriggerSteady::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    PassiveAbility::Init(owner, triggerType);
    const auto best = [this](int index) {
        // The larger of the hero's and the weapon's value counts, not their sum, and each entry is
        // compared separately. Without weapon stats the other side is 0.
        return std::max(HeroStats().standstill[index],
                        m_Owner->WeaponStats() ? m_Owner->WeaponStats()->standstill[index] : 0);
    };
    m_AtkTotalInc = best(0);
    m_Interval = best(1);
    m_AtkIncCap = best(2);
}

bool AbilityTriggerSteady::Trigger(Ref<SceneObject>) {
    m_StackTimer.onFinished = Bind(this, &AbilityTriggerSteady::AddStack);
    return false;
}

void AbilityTriggerSteady::OnUpdate() {
    if (!m_Initialized || !Battle::Instance()->IsRunning()) return;
    if (m_Stop || m_Owner->IsMoving()) return DropStacks();
    if (m_ReachedMax) return;
    if (!m_StackTimer.IsRunning()) m_StackTimer.Start(m_Interval);
    m_StackTimer.Update(Time::Delta());
}

void AbilityTriggerSteady::AddStack() {
    // With 5 percent a stack and a cap of 12, the stacks give 5, 10 and then 12, which ends the
    // build-up.
    const float percent = std::min(m_AtkTotalInc * static_cast<float>(++m_Stack), m_AtkIncCap);
    // Taken off and added anew, since a modifier that is only renewed is missing until the stats' next update, and
    // the bonus would flicker off for a frame at every stack.
    m_Owner->RemoveCircleMod(IDs::MOD_STANDSTILL, IDs::MOD_ATK_TOTAL_INC);
    m_Owner->AddCicleMod(IDs::MOD_STANDSTILL, IDs::MOD_ATK_TOTAL_INC, percent, kUntilTakenBack, 0);
    m_ReachedMax = percent >= m_AtkIncCap;
    if (!m_ReachedMax) m_StackTimer.Start(m_Interval);
}

void AbilityTriggerSteady::DropStacks() {
    if (m_StackTimer.IsRunning()) m_StackTimer.Stop();
    // Without a stack there is no modifier to remove, but the timer above has already lost its
    // progress.
    if (std::exchange(m_Stack, 0) == 0) return;
    m_ReachedMax = false;
    m_Owner->RemoveCircleMod(IDs::MOD_STANDSTILL, IDs::MOD_ATK_TOTAL_INC);
}

}  // namespace BW::GamePlay
