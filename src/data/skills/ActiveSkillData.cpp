/*
 * Moves one skill from locked through its levels and keeps the cost, the conditions and the
 * notices in step. The saved level is the only state held here; what is equipped belongs to the
 * SkillsGroup, and limits and texts come from the definition. Unlock sets level 1 and equips,
 * while Upgrade takes gems for each further level. Both raise an event after the level has
 * changed, so that listeners read the new one.
 */
#include "data/skills/ActiveSkillData.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/events/SkillEvents.h"
#include "data/ids/Constants.h"
#include "data/progress/ProgressGroup.h"
#include "data/settings/GameSettings.h"
#include "data/skills/SkillsGroup.h"
#include "engine/canvas/Sprite.h"
#include "localization/LocalizationCommon.h"
#include "services/analytics/QBackendAnalytics.h"

namespace BW::Data {

Shared<ActiveSkillDefinition> ActiveSkillData::Definition() const {
    return DataCollection::Instance().GetActiveSkill(Id());
}

int ActiveSkillData::GetUpgradeCost(int level) const {
    if (level == 0) level = Level();
    // Each level adds a growing extra to the base: with a costBase of 10, level 3 costs 30 + 3 =
    // 33 gems. The product of two neighbouring numbers is even, so the division loses nothing.
    return level * Definition()->costBase + level * (level - 1) / 2;
}

bool ActiveSkillData::CanUpgrade() const {
    return !Maxed() && GameData::Instance()->CurrenciesGroup().CanPayGem(GetUpgradeCost());
}

bool ActiveSkillData::Upgrade() {
    if (!CanUpgrade()) return false;
    // Paid before the level changes, because the cost is worked out from the present level.
    GameData::Instance()->CurrenciesGroup().PayGem(GetUpgradeCost(), true);
    SetLevel(Level() + 1);
    GameData::Instance()->Save(false);
    EventDispatcher::Raise(ActiveSkillLevelChangedEvent(Id()));
    // The name from the table is used and not the localized one, so the value does not vary with
    // the language: "Fire Ball" becomes "fire_ball".
    QBackendAnalytics::LogEvent(Constants::EVENT_ACTIVE_SKILL_LEVEL_UP, Constants::PARAM_SKILL_NAME,
                                Replace(ToLowerAscii(Definition()->name), " ", "_"));
    return true;
}

bool ActiveSkillData::LacksLevel() const {
    return GameData::Instance()->ProgressGroup().PlayerLevel() < Definition()->levelUnlock;
}

bool ActiveSkillData::LacksMap() const {
    const Ref<MapData> map = GameData::Instance()->MapsGroup().GetMap(Definition()->mapUnlock);
    // A mapUnlock for which no map is found sets no condition.
    return map && !map->IsCompleted(false);
}

bool ActiveSkillData::CanUnlock() const {
    // The cheat lifts the level and map conditions, but an unlocked skill still cannot be unlocked
    // again.
    return !Unlocked() && (GameSettings::Cheat().unlockAllSkills || (!LacksLevel() && !LacksMap()));
}

std::optional<std::string> ActiveSkillData::GetLockedMessage() const {
    List<std::string> lines;
    if (LacksLevel())
        lines.push_back(LocalizationCommon::Get(LocalizationCommon::REQ_LVL_X, Definition()->levelUnlock));
    // Both conditions are listed when both fail, each on its own line. The cheat is not considered
    // here.
    if (LacksMap()) {
        const std::string& mapName = DataCollection::Instance().GetMap(Definition()->mapUnlock)->name;
        lines.push_back(LocalizationCommon::Get(LocalizationCommon::DEFEAT_X, mapName));
    }
    return lines.empty() ? std::nullopt : std::optional(Join("\n", lines));
}

bool ActiveSkillData::Unlock() {
    if (Unlocked()) return false;
    SetLevel(1);
    // The result is ignored: the skill counts as unlocked even if it could not be equipped.
    Equip();
    EventDispatcher::Raise(ActiveSkillUnlockedEvent(Id()));
    return true;
}

bool ActiveSkillData::Equip() {
    return GameData::Instance()->SkillsGroup().Equip(Id());
}

bool ActiveSkillData::Unequip() {
    return GameData::Instance()->SkillsGroup().Unequip(Id());
}

bool ActiveSkillData::IsEquipped() const {
    return GameData::Instance()->SkillsGroup().IsEquipped(Id());
}

Asset<Sprite> ActiveSkillData::GetIcon() const {
    return Definition()->GetIcon();
}

std::string ActiveSkillData::GetDescription() const {
    // The last level has no next one to compare with, so it is described alone.
    return Maxed() ? Definition()->GetDescription(Level()) : Definition()->GetDescription(Level(), Level() + 1);
}

}  // namespace BW::Data
