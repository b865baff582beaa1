// Writes the test saves "Test/level_2" ... "Test/level_50" that the debug console imports: for each level, a player
// who has played that far, made with the game's own save code and written in its export format.

#include <filesystem>

#include "data/GameData.h"
#include "data/campaign/MapData.h"
#include "data/campaign/MapsGroup.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/equipment/EquipmentDefinition.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/ids/Constants.h"
#include "data/ids/IDs.h"
#include "data/modes/BossRushModeGroup.h"
#include "data/modes/EndlessModeGroup.h"
#include "data/progress/ProgressGroup.h"
#include "data/progress/TutorialsGroup.h"
#include "data/save/DataSaverContainer.h"
#include "data/skills/ActiveSkillData.h"
#include "data/skills/SkillsGroup.h"
#include "data/talents/TalentSelectionData.h"
#include "data/tasks/TasksGroup.h"
#include "engine/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/platform/SimulatedDevice.h"

namespace BW {
namespace {

namespace fs = std::filesystem;
using namespace Data;

constexpr int kFirstLevel = 2;
constexpr int kLastLevel = 50;
/// A player wins about one map for every three levels.
constexpr int kLevelsPerMap = 3;
/// And a rarity above common for every ten.
constexpr int kLevelsPerRarity = 10;
/// And a level of each active skill that they own.
constexpr int kLevelsPerSkillLevel = 10;
constexpr int kGoldPerLevel = 500;
constexpr int kGemsPerLevel = 20;
constexpr int kRunSeconds = 90;
/// And is some way into the next level.
constexpr float kWayIntoLevel = 0.4f;
/// A run of a special mode for every ten levels, and two besides.
constexpr int kLevelsPerSpecialRun = 10;
/// The best endless run passes an area for every two levels, the best boss rush one for every five.
constexpr int kLevelsPerEndlessArea = 2;
constexpr int kLevelsPerBossRushArea = 5;
constexpr int kKillsPerArea = 14;
constexpr float kStylePointsPerArea = 120;

GameData& Save() {
    return *GameData::Instance();
}

/// Runs `spend` and then puts every currency back as it was: a player has long spent what such rewards gave.
void KeepingThePurse(const Action<>& spend) {
    CurrenciesGroup& currencies = Save().CurrenciesGroup();
    OrderedMap<int, int> purse;
    for (int currency = IDs::CURRENCY_G_COIN; currency <= IDs::CURRENCY_RELIC_PART; ++currency)
        purse[currency] = currencies.Value(currency);
    spend();
    for (const auto& [currency, amount] : purse) currencies.Set(currency, amount);
}

/// With the rewards of every level on the way taken, as the home screen hands them out when each is reached.
void ReachLevel(int level) {
    ProgressGroup& progress = Save().ProgressGroup();
    progress.AddPlayerExp(ProgressGroup::GetTotalExpRequiredForNextLevel(level - 1) - progress.PlayerExp());
    progress.AddPlayerExp(Math::FloorToInt(kWayIntoLevel * static_cast<float>(LogicAPI::GetRequiredExp(level))));
    KeepingThePurse([&] {
        for (int rewarded = 0; progress.ClaimNewLevelRewards(rewarded);) {
        }
    });
}

/// Clears every normal area of the first maps, as won runs do.
int WinMaps(int count) {
    int won = 0;
    for (const Ref<MapData>& map : Save().MapsGroup().GetMaps()) {
        if (won == count) break;
        const List<Ref<AreaData>> areas = map->GetAreas(false);
        for (int index = 0; index < areas.Count(); ++index) {
            map->SaveRecord(index, areas[index]->definition->totalWaves - 1, 0, false, kRunSeconds, Stylist::Type::A,
                            0);
        }
        ++won;
    }
    return won;
}

/// Every weapon that the player's level and maps have unlocked, at a level and rarity to match; the best in hand.
void GiveWeapons(int level, int mapsWon) {
    EquipmentsGroupV2& equipment = Save().EquipmentsGroupV2();
    const int rarity = std::min(Constants::MAX_RARITY, 1 + level / kLevelsPerRarity);
    for (const Shared<EquipmentDefinition>& weapon : DataCollection::Instance().GetWeapons()) {
        if (weapon->levelUnlock > level || weapon->mapUnlock > mapsWon) continue;
        const int weaponLevel = std::min(level, DataCollection::MAX_LEVELS.At(rarity));
        if (const EquipmentsGroupV2::Item owned = equipment.Inventory().GetItemByBaseId(weapon->id)) {
            owned->ResetRarity(rarity);
            owned->ResetLevel(weaponLevel);
        } else {
            equipment.CreateNewEquipmentItemAndAddToInventory(weapon, rarity, weaponLevel);
        }
    }
    if (const auto best = equipment.GetHighestLevelWeapon()) equipment.Equip(*best);
    equipment.SaveInventory();
}

/// Every active skill that the level and maps allow, raised with the level; unlocking equips, so the last ones
/// unlocked are in hand.
void GiveActiveSkills(int level) {
    for (const Ref<ActiveSkillData>& skill : Save().SkillsGroup().GetActiveSkills()) {
        if (!skill->CanUnlock()) continue;
        skill->Unlock();
        skill->SetLevel(std::min(skill->Definition()->maxLevel, 1 + level / kLevelsPerSkillLevel));
    }
}

/// Spends every talent point, row by row, as the talent page allows.
void AppointTalents() {
    SkillsGroup& skills = Save().SkillsGroup();
    if (!skills.IsTalentUnlocked()) return;
    Save().CurrenciesGroup().AddGold(SkillsGroup::GetTotalTalentCost(Save().ProgressGroup().PlayerLevel()), false);
    std::string message;
    for (bool appointed = true; appointed && skills.FreeTalentPoint() > 0;) {
        appointed = false;
        for (const Ref<TalentSelectionData>& row : skills.GetTalentSlectsData()) {
            if (!row->IsUnlocked()) break;
            for (int index = 0; index < row->ModsLevel().Count() && skills.FreeTalentPoint() > 0; ++index)
                appointed |= row->AppointTalentMod(index, message);
        }
    }
}

/// Every lesson is behind a player who has come this far.
void FinishTutorials() {
    for (const TutorialId id :
         {TutorialId::Battle_Control, TutorialId::Battle_UseSkill, TutorialId::Home_ClaimTowerReward,
          TutorialId::Home_UpgradeWeapon, TutorialId::Home_UpgradeTalent, TutorialId::Home_UpgradeSkill}) {
        Save().TutorialsGroup().Finish(id);
    }
}

/// Claims every achievement that the career has earned, step after step of each chain, as the tasks page pays them.
void ClaimAchievements() {
    TasksGroup& tasks = Save().TasksGroup();
    if (!tasks.IsUnlocked()) return;
    // The chains open as the game starts; a career made in one go has not started it since the tasks unlocked.
    tasks.RefreshAchievements();
    KeepingThePurse([&] {
        while (const Ref<AchievementData> achievement = tasks.GetClaimableAchievement()) {
            if (!achievement->Claim()) break;
        }
    });
}

/// A few runs of a special mode, each getting further, if the mode is open: its records as the results save them.
void PlaySpecialMode(SpecialModeGroup& mode, int level, int levelsPerArea, int areaCount) {
    mode.Unlock();
    if (!mode.Unlocked()) return;
    const int runs = 1 + level / kLevelsPerSpecialRun;
    const int best = std::clamp(level / levelsPerArea, 1, areaCount);
    const auto style = static_cast<Stylist::Type>(
        std::min(static_cast<int>(Stylist::Type::SSS), static_cast<int>(Stylist::Type::D) + level / kLevelsPerRarity));
    const auto play = [&](int areas) {
        areas = std::max(1, areas);
        mode.SaveRecord(areas, 1, areas * kKillsPerArea, style, kStylePointsPerArea * static_cast<float>(areas));
    };
    for (int run = 1; run <= runs; ++run) play(best * run / runs);
    // And the latest fell short of the best.
    if (runs > 1) play(best * (runs - 1) / runs);
}

void PlaySpecialModes(int level) {
    const DataCollection& data = DataCollection::Instance();
    PlaySpecialMode(Save().EndlessModeGroup(), level, kLevelsPerEndlessArea, data.endlessModeAreas.Count());
    PlaySpecialMode(Save().BossRushModeGroup(), level, kLevelsPerBossRushArea, data.bossRushAreas.Count());
}

std::string MakeSave(int level) {
    SceneObject::Create("GameData")->AddComponent<GameData>()->Init();
    ReachLevel(level);
    const int mapsWon = WinMaps(level / kLevelsPerMap);
    GiveWeapons(level, mapsWon);
    GiveActiveSkills(level);
    AppointTalents();
    FinishTutorials();
    PlaySpecialModes(level);
    ClaimAchievements();
    CurrenciesGroup& currencies = Save().CurrenciesGroup();
    currencies.AddGold(level * kGoldPerLevel, false);
    currencies.Add(IDs::CURRENCY_V_COIN, level * kGemsPerLevel, false);
    Save().Save(true);
    return DataSaverContainer::GetAllData();
}

}  // namespace
}  // namespace BW

int main(int argc, char** argv) {
    using namespace BW;
    if (argc != 2) {
        fmt::print(stderr, "usage: {} GENERATED-FOLDER\n", argv[0]);
        return 2;
    }
    Log::SetEcho(false);
    const fs::path folder = fs::path(argv[1]) / "Test";
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        std::string document;
        {
            const SimulatedDevice device;
            document = MakeSave(level);
            Runtime::Shutdown();
        }
        if (!Files::Write(folder / fmt::format("level_{}.json", level), document)) return 1;
    }
    return Faults::Take().empty() ? 0 : 1;
}
