#pragma once

#include "data/ids/IDs.h"
#include "data/progress/Stylist.h"

namespace BW::Data {

struct AchievementDefinition;
struct ActiveSkillDefinition;
struct AreaDefinition;
struct BossRushAreaDefinition;
struct CharacterDefinition;
struct CheckinRewardDefinition;
struct ChestDefinition;
struct ChestReward;
struct DailyTaskDefinition;
struct EndlessAreaDefinition;
struct EndlessEnemyDefinition;
struct EnemyDefinition;
struct EquipmentDefinition;
struct FakeScore;
struct FreeRewardDefinition;
struct InBattleUpgradeEvoledDefinition;
struct LeaderboardConfig;
struct MapDefinition;
struct MinorPowerUpDefinition;
struct ModDefinition;
struct PassiveAbilityDefinition;
struct PlayerLevelDefinition;
struct RewardInfo;
struct SecretDropRateDefinition;
struct ShopItemDefinition;
struct SkinDefinition;
struct TalentSelectionDefinition;
struct TimeGiftDefinition;
struct WeaponPerkDefinition;

/// Definitions in the order of their file.
template <class T>
using Rows = List<Shared<T>>;

/// The catalogue of everything that the files under "Data" define. It is read once, and must not be changed.
class DataCollection {
public:
    static void Describe(Fields<DataCollection>& fields);

    /// Loads on first use.
    static DataCollection& Instance();

    static const OrderedMap<int, std::string> SLOTS_NAME;
    /// The highest level of an item, by rarity.
    static const OrderedMap<int, int> MAX_LEVELS;
    static const OrderedMap<int, std::string> PERK_GROUP_NAME;
    static const OrderedMap<int, std::string> AS_TYPE_NAME;

    // By position: ids run from 1 in the order of the file, and any other id throws.
    Shared<CharacterDefinition> GetCharacter(int id) const { return characters[id - 1LL]; }
    Shared<EnemyDefinition> GetEnemy(int id) const { return enemiesV2[id - 1LL]; }
    Shared<EquipmentDefinition> GetEquipment(int id) const { return equipments[id - 1LL]; }
    Shared<MapDefinition> GetMap(int id) const { return maps[id - 1LL]; }
    Shared<AreaDefinition> GetArea(int id) const { return areas[id - 1LL]; }
    Shared<AreaDefinition> GetAreaHard(int id) const { return areasHard[id - 1LL]; }
    Shared<AchievementDefinition> GetAchievement(int id) const { return achievements[id - 1LL]; }
    Shared<DailyTaskDefinition> GetDailyQuest(int id) const { return dailyTasks[id - 1LL]; }
    Shared<CheckinRewardDefinition> GetDailyReward(int id) const { return checkinRewards[id - 1LL]; }
    Shared<ShopItemDefinition> GetShopItem(int id) const { return shopItems[id - 1LL]; }
    Shared<ChestDefinition> GetChest(int id) const { return chests[id - 1LL]; }
    Shared<TimeGiftDefinition> GetTimeChest(int id) const { return timeChests[id - 1LL]; }

    // All other look-ups give an empty handle when nothing matches.
    Shared<ActiveSkillDefinition> GetActiveSkill(int id) const;
    Shared<PassiveAbilityDefinition> GetPowerUp(int id) const;
    Shared<MinorPowerUpDefinition> GetPowerUpMinor(int id) const;
    Shared<MinorPowerUpDefinition> GetPowerUpMinorByPairId(int powerUpId) const;
    /// Only those that name the type; one that suits every weapon is left out.
    Rows<PassiveAbilityDefinition> GetPowerUps(IDs::EquipmentType weaponType) const;
    bool CanEvol(int powerUpId) const;

    /// The first talent row that raises a stat; `index` is the stat's place in it, or -1.
    Shared<TalentSelectionDefinition> GetTalentSelection(int modId, int& index) const;

    /// Slot 0 stands for every slot.
    Rows<EquipmentDefinition> GetEquipments(int slot) const;
    Shared<EquipmentDefinition> GetEquipmentRandomly(int slot) const;
    Shared<EquipmentDefinition> GetArmorRandomly() const;
    /// The visible ones.
    Rows<EquipmentDefinition> GetWeapons() const;
    /// What the first attribute row of an item is multiplied by.
    static int GetBaseAttackValue(int rarity, int level);

    Shared<WeaponPerkDefinition> GetPerk(int id) const;
    /// The perks for a weapon type (0 for all) that are in, or else outside, some groups; `rates` gets their weights.
    Rows<WeaponPerkDefinition> GetPerks(IDs::EquipmentType weaponType, const List<IDs::PerksGroup>& groups,
                                        bool outside, const List<std::string>& ignoredNames, List<int>& rates) const;
    /// At most one of each group, so there may be fewer than were asked for.
    Rows<WeaponPerkDefinition> GetRandomPerks(int count, IDs::EquipmentType weaponType,
                                              List<IDs::PerksGroup> avoidedGroups = {},
                                              const List<std::string>& ignoredNames = {}) const;

    Rows<AreaDefinition> GetAreas(int mapId) const;
    Rows<AreaDefinition> GetAreasHard(int mapId) const;
    Shared<AreaDefinition> GetFirstArea(int mapId) const;
    Shared<AreaDefinition> GetArea(int mapId, int areaId) const;
    Shared<AreaDefinition> GetNextArea(int mapId, int areaId) const;
    Shared<AreaDefinition> GetPrevArea(int mapId, int areaId) const;

    Shared<ModDefinition> GetMod(int modId) const;
    List<int> GetModsId(IDs::GM group) const;

    /// Either may match, in any case.
    Shared<LeaderboardConfig> GetLeaderboard(std::string_view name, std::string_view id) const;

    /// A rank out of range counts as the nearest one.
    Shared<Stylist> GetStylist(Stylist::Type type) const;
    /// The points at which a rank begins.
    float GetStylistTotalPoint(Stylist::Type type) const;

    Shared<SecretDropRateDefinition> GetRandomBattleGift() const;
    List<RewardInfo> GetBattleGift(int count) const;

    static std::string GetRarityName(int rarity);
    static std::string GetCurrencyName(int currencyId);

    bool autoLoad = false;
    Rows<PlayerLevelDefinition> playerLevels;
    Rows<TalentSelectionDefinition> passiveTreeAbilities;
    Rows<ModDefinition> mods;
    Rows<MapDefinition> maps;
    Rows<AreaDefinition> areas;
    Rows<AreaDefinition> areasHard;
    Rows<SecretDropRateDefinition> secretDropRates;
    Rows<CharacterDefinition> characters;
    Rows<EnemyDefinition> enemiesV2;
    Rows<ActiveSkillDefinition> activeSkills;
    Rows<PassiveAbilityDefinition> powerUps;
    Rows<MinorPowerUpDefinition> passiveAbilitiesMinor;
    Rows<InBattleUpgradeEvoledDefinition> inBattleUpgradesEvolved;
    Rows<EquipmentDefinition> equipments;
    Rows<WeaponPerkDefinition> weaponPerks;
    Rows<AchievementDefinition> achievements;
    Rows<DailyTaskDefinition> dailyTasks;
    Rows<CheckinRewardDefinition> checkinRewards;
    Rows<ChestDefinition> chests;
    Rows<ShopItemDefinition> shopItems;
    Rows<ChestReward> chestsRewards;
    Rows<TimeGiftDefinition> timeChests;
    Rows<FreeRewardDefinition> freeRewards;
    Rows<EndlessAreaDefinition> endlessModeAreas;
    Rows<EndlessEnemyDefinition> endlessModeEnemies;
    Rows<BossRushAreaDefinition> bossRushAreas;
    Rows<LeaderboardConfig> leaderboards;
    Rows<FakeScore> fakeScores;
    List<std::string> nicknames;
    Rows<SkinDefinition> skins;
    Rows<Stylist> stylists;

private:
    void Load();
    void LoadEnemyAttacks();
    void ComputeStyleRanks();
};

}  // namespace BW::Data
