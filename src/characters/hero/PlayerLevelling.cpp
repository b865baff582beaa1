// PlayerController: levels within a run, and the power-ups that they bring.

#include "battle/flow/Battle.h"
#include "characters/hero/PlayerController.h"
#include "characters/hero/PowerUpDraft.h"
#include "combat/abilities/PassiveAbilitiesController.h"
#include "data/GameData.h"
#include "data/equipment/EquipmentItemData.h"
#include "data/events/BattleEvents.h"
#include "data/powerups/MinorPowerUpDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/progress/ProgressGroup.h"
#include "data/runs/BattleStatistics.h"
#include "engine/math/Random.h"
#include "framework/audio/AudioManager.h"
#include "framework/audio/SfxIDs.h"
#include "framework/events/EventDispatcher.h"

namespace BW::GamePlay {

namespace {

// Both the battle and its statistics are used unchecked, so levelling, LevelProgress and Draft
// need a battle with statistics in place.
const BattleStatistics& Run() {
    return *Battle::Instance()->BattleStats();
}

// A total since the start of the run, not the cost of one level. That is why curExp is never
// reduced on a level-up, and LevelProgress has to subtract.
float ExpToReach(int level) {
    return static_cast<float>(Run().CalcBattleExpToLevel(level));
}

/// Changes a stack, and gives the modifiers that make up the difference.
List<Mod> Restack(OrderedMap<int, int>& stacks, const AbilityDefinition& definition, int stack) {
    // Going from 1 stack to 3 stores 3 and asks for GetModsBonus(1, 3), so what the first stack
    // gave is not given again.
    const int old = std::exchange(stacks[definition.id], stack);
    // No entry stays behind for a power-up that is no longer held, so loops over the stacks need
    // not test for 0.
    if (stack <= 0) stacks.Remove(definition.id);
    return definition.GetModsBonus(old, stack);
}

}  // namespace

// Levels

int PlayerController::CalcTotalLevelsUp(float earnedExp) {
    // Experience goes on adding up at the level cap; only the level stops there.
    record.curExp += earnedExp;
    // One award can span several levels. If levels 2 and 3 need 100 and 250, a level 1 hero with
    // 90 who earns 170 has 260, ends at level 3 and gains 2.
    const int before = record.level;
    while (record.level < Run().heroLevelCap && record.curExp >= ExpToReach(record.level + 1)) ++record.level;

    const int gained = record.level - before;
    // However many levels were gained, the event and the sound come once, after record.level has
    // its final value.
    if (gained > 0) {
        EventDispatcher::Raise(HeroLevelChangedEvent());
        AudioManager::Instance()->PlaySFX(SfxIDs::POSITIVE_EFFECT);
    }
    // Raised even without a new level. It must follow the loop, because the progress is measured
    // from the level just reached.
    EventDispatcher::Raise(HeroExpChangedEvent(LevelProgress()));
    return gained;
}

float PlayerController::LevelProgress() const {
    const float reached = ExpToReach(record.level);
    const float next = ExpToReach(record.level + 1);
    // With 100 reached, 250 next and 160 earned, this is 60 / 150 = 0.4. The comparison also keeps
    // a level without a higher threshold after it from dividing by zero.
    return next > reached ? (record.curExp - reached) / (next - reached) : 1;
}

// Taking power-ups

void PlayerController::InitPowerUps(const Record& setup) {
    const DataCollection& data = DataCollection::Instance();
    // AddPowerUp adds to the stack it finds, so old entries would be counted on top of the new
    // ones. The setup must be another object than record, or this would empty what the loops below
    // read.
    record.passives.clear();
    record.passivesMinor.clear();
    diffInc = 0;
    countEpicUpgrades = 0;
    for (const auto& [powerUp, stack] : setup.passives) AddPowerUp(data.GetPowerUp(powerUp), stack);
    for (const auto& [minor, stack] : setup.passivesMinor) AddMinorPowerUp(data.GetPowerUpMinor(minor), stack);
}

void PlayerController::AddPowerUp(const Shared<PassiveAbilityDefinition>& definition, int stackUp) {
    if (!definition) return;
    // Draft passes this on as lastRarity. SetPowerUp leaves it alone, so a stack set directly does
    // not count as the last one taken.
    m_LastPowerUpRarity = definition->rarity;
    SetPowerUp(definition, GetAbilityStack(definition->id) + stackUp);
    // Counted after the stack has changed, so that the new one is included.
    countEpicUpgrades = Draft().CountEpics();
}

void PlayerController::SetPowerUp(const Shared<PassiveAbilityDefinition>& definition, int newStack) {
    // The stack is the new total, not an increase. Unlike AddPowerUp, this needs a definition that
    // is not empty.
    if (newStack == GetAbilityStack(definition->id)) return;
    AddMods(Restack(record.passives, *definition, newStack));
    // Summed afresh, so a lowered stack needs no undoing. Each power-up counts once whatever its
    // stack: three stacks with a diff of 5 and one with 10 make 15.
    diffInc = 0;
    for (const auto& [powerUp, stack] : record.passives)
        diffInc += DataCollection::Instance().GetPowerUp(powerUp)->diff;
    RegisterAbility(*definition);
}

void PlayerController::AddMinorPowerUp(const Shared<MinorPowerUpDefinition>& definition, int stackUp) {
    if (!definition) return;
    AddMods(Restack(record.passivesMinor, *definition, GetMinorAbilityStack(definition->id) + stackUp));
    // A minor power-up names its main one by pairId, and it is the main one's controller that is
    // registered. The rarity, diffInc and the count of epics stay as they were.
    if (const auto pair = DataCollection::Instance().GetPowerUp(definition->pairId)) RegisterAbility(*pair);
}

void PlayerController::RegisterAbility(const PassiveAbilityDefinition& definition) {
    // Without a controller name there is nothing to register, and the power-up works through its
    // modifiers alone.
    if (!definition.controller.empty()) m_PassiveAbilitiesCtrl->Register(definition.controller, definition.triggerType);
}

// Offers

PowerUpDraft PlayerController::Draft() const {
    const Battle& battle = *Battle::Instance();
    // Gathered anew on each call, so a draft shows the hero as it is now. Designated initializers
    // must keep the order in which PowerUpDraft declares its fields.
    return {
        .owned = record.passives,
        .lastRarity = m_LastPowerUpRarity,
        .epicBonusRate = m_Stats->epicBonusRate,
        .heroLevel = record.level,
        .levelCap = m_LevelCap,
        .lives = GetLives(),
        .hasSkill = !m_SkillsCtrls.empty(),
        .weaponType = WeaponType(),
        .weaponId = record.weaponData ? record.weaponData->BaseId() : 0,
        .playerLevel = GameData::Instance()->ProgressGroup().PlayerLevel(),
        .mode = battle.Mode(),
        .replaying = battle.Replaying(),
        .meleeEnemies = Run().GetTotalEnemiesMeleeInMap(),
        .rangedEnemies = Run().GetTotalEnemiesRangedInMap(),
    };
}

Rows<PassiveAbilityDefinition> PlayerController::GetAvailablePowerUps(bool removedEpic, const List<int>& exceptions) {
    const PowerUpDraft draft = Draft();
    countEpicUpgrades = draft.CountEpics();
    return draft.Deal(removedEpic, exceptions);
}

Rows<PassiveAbilityDefinition> PlayerController::GetAvailableStarterPowerUps() const {
    return Draft().DealStarters();
}

bool PlayerController::PowerUpHasMinor(int powerUpId) const {
    const auto minor = DataCollection::Instance().GetPowerUpMinorByPairId(powerUpId);
    // With a limit of 3, a minor held twice can still be taken, and one held three times cannot.
    return minor && GetMinorAbilityStack(minor->id) < minor->stack;
}

Rows<MinorPowerUpDefinition> PlayerController::GetAvailableMinorPowerUps() const {
    Rows<MinorPowerUpDefinition> minors;
    for (const auto& [powerUp, stack] : record.passives) {
        // Only power-ups already held can bring their minor one into the offer.
        if (PowerUpHasMinor(powerUp)) minors.push_back(DataCollection::Instance().GetPowerUpMinorByPairId(powerUp));
    }
    return minors;
}

Shared<MinorPowerUpDefinition> PlayerController::GetAvailableMinorPowerUp() const {
    const Rows<MinorPowerUpDefinition> minors = GetAvailableMinorPowerUps();
    return minors.empty() ? nullptr : minors[Random::Range(0, minors.Count())];
}

}  // namespace BW::GamePlay
