/*
 * Keeps a limited number of mines lying where the hero has walked. Init turns the hero's stats
 * into the limits, and a routine started on enable then waits until the ability works, prunes the
 * list of mines and lays one if there is room. That list is shared by the routine, the explosion
 * callback and Evol.
 */
#include "combat/abilities/areas/AbilityTriggerLandMine.h"

#include "battle/hub/PoolsManager.h"
#include "characters/hero/PlayerController.h"
#include "combat/traps/ExplosionTrapController.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(AbilityTriggerLandMine);

namespace {

// Seconds.
constexpr float kMineLifeTime = 10;
constexpr float kCheckInterval = 1;

}  // namespace

void AbilityTriggerLandMine::Describe(Fields<AbilityTriggerLandMine>& fields) {
    fields.Base<AbilityTrigger>();
    fields.Add("m_Mine", &AbilityTriggerLandMine::m_Mine);
}

void AbilityTriggerLandMine::Init(Ref<PlayerController> owner, IDs::TriggerType triggerType) {
    PassiveAbility::Init(owner, triggerType);
    const List<float>& mines = HeroStats().landMine;
    m_TotalMines = mines[0];
    m_AtkMultiplier = mines[1] / 100;
    m_Cooldown = mines[2];
    m_AoeRange = mines[3];
}

// The base goes first, since BlastsOfAMine reads m_Evoled. Mines already laid get the new blast
// count here, but not a new attack or radius.
void AbilityTriggerLandMine::Evol(bool evolved) {
    PassiveAbility::Evol(evolved);
    for (const Ref<ExplosionTrapController>& mine : m_CurrentMines) {
        if (mine) mine->SetTriggerCountLimit(BlastsOfAMine());
    }
}

Routine AbilityTriggerLandMine::IELayMines() {
    for (;;) {
        co_await Until([this] { return IsWorking(); });
        // Catches mines that ended without their explosion callback. Pruning before LayMine also
        // keeps a mine that the pool hands out again from being listed twice.
        m_CurrentMines.RemoveIf([](const auto& mine) { return !mine || !mine->Owner().IsActiveSelf(); });
        const bool hasRoom = static_cast<float>(m_CurrentMines.Count()) < m_TotalMines;
        if (hasRoom) LayMine();
        co_await Seconds(hasRoom ? m_Cooldown : kCheckInterval);
    }
}

void AbilityTriggerLandMine::LayMine() {
    AttackSettings settings = GetAttackSettings(m_AtkMultiplier + EvolAtkBonus());
    settings.aoeRadius = EvolRangeFactor() * m_AoeRange;

    const auto mine = Pools()->SpawnTrap<ExplosionTrapController>(m_Mine, Owner().Position());
    mine->Init(m_Owner, settings);
    mine->SetLifeTime(kMineLifeTime);
    mine->SetTriggerCountLimit(BlastsOfAMine());
    mine->onExploded = Bind(this, [this, mine] {
        mine->onExploded = nullptr;
        m_CurrentMines.Remove(mine);
    });
    m_CurrentMines.push_back(mine);
}

}  // namespace BW::GamePlay
