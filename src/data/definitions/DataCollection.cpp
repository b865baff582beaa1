/*
 * Fills the game's definition tables from the files under "Data/" and answers questions about
 * their rows. The first call of Instance fetches the asset and, if its autoLoad flag is set, loads
 * all the files; later calls return the same object. After that the look-ups just search the
 * lists, in row order, so where several rows match, the first one usually wins. A look-up for a
 * single row gives null when nothing fits, and callers have to check for it. The random picks draw
 * from the same filtered lists.
 */
#include "data/definitions/DataCollection.h"

#include "data/GameData.h"
#include "data/campaign/AreaDefinition.h"
#include "data/campaign/MapDefinition.h"
#include "data/definitions/LeaderboardConfig.h"
#include "data/definitions/Search.h"
#include "data/economy/CheckinRewardDefinition.h"
#include "data/economy/RewardDefinitions.h"
#include "data/economy/TimeGiftDefinition.h"
#include "data/enemies/EnemyDefinition.h"
#include "data/equipment/EquipmentDefinition.h"
#include "data/equipment/WeaponPerkDefinition.h"
#include "data/modes/BossRushAreaDefinition.h"
#include "data/modes/EndlessDefinitions.h"
#include "data/powerups/InBattleUpgradeEvoledDefinition.h"
#include "data/powerups/MinorPowerUpDefinition.h"
#include "data/powerups/PassiveAbilityDefinition.h"
#include "data/progress/FakeScore.h"
#include "data/progress/PlayerLevelDefinition.h"
#include "data/progress/SkinDefinition.h"
#include "data/shop/ChestDefinition.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "data/stats/ModDefinition.h"
#include "data/talents/TalentSelectionDefinition.h"
#include "data/tasks/TaskDefinition.h"
#include "engine/core/Assets.h"
#include "engine/math/Random.h"
#include "framework/math/MathHelper.h"
#include "framework/math/Randomize.h"
#include "framework/storage/JsonHelper.h"
#include "localization/LocalizationCommon.h"

namespace BW::Data {

namespace {

/// A file that is missing or unreadable is reported, and leaves its list empty.
template <class T>
void LoadList(std::string_view name, List<T>& list) {
    // The whole list is replaced, so loading again does not double its rows.
    list = JsonHelper::ToList<T>(GameData::LoadFile(fmt::format("Data/{}", name), false)).value_or(List<T>());
}

template <class T>
Shared<T> AnyOf(const Rows<T>& rows) {
    // The upper bound is exclusive, so with 3 rows the index is 0, 1 or 2. No rows give null
    // instead of a draw from an empty range.
    return rows.empty() ? nullptr : rows[Random::Range(0, rows.Count())];
}

template <class T>
Shared<T> WithId(const Rows<T>& rows, int id) {
    // Searches by the id field and not by position, so gaps and any order of rows are fine. Of two
    // rows with the same id, only the first can be found.
    return FirstWhere(rows, [id](const T& row) { return row.id == id; });
}

Rows<AreaDefinition> OfMap(const Rows<AreaDefinition>& areas, int mapId) {
    return AllWhere(areas, [mapId](const AreaDefinition& area) { return area.mapId == mapId; });
}

// The style ranks. The first takes 100 points, and each one above it 30 percent more than the one below, or a little
// more for the top two. A rank's points drain away over 3 s, and half a second longer for each rank.
constexpr float kFirstRankPoints = 100;
constexpr float kRankGrowth = 30;
constexpr float kRankGrowthSS = 31.5f;
constexpr float kRankGrowthSSS = 33;
constexpr float kSustainPerRank = 0.5f;
constexpr float kLeastSustain = 3;

// Both style look-ups pass their argument through here, so a type above SSS counts as SSS and one
// below None as None.
Stylist::Type NearestRank(Stylist::Type type) {
    return std::clamp(type, Stylist::Type::None, Stylist::Type::SSS);
}

}  // namespace

const OrderedMap<int, std::string> DataCollection::SLOTS_NAME = {{IDs::EQUIP_SLOT_WEAPON, "Weapon"}};
// The highest level by rarity. Its keys also serve as the list of valid rarities: the base attack
// and the rarity name check against them, so a new rarity needs an entry here first.
const OrderedMap<int, int> DataCollection::MAX_LEVELS = {{1, 20}, {2, 30}, {3, 40}, {4, 50}, {5, 60}, {6, 70}};
const OrderedMap<int, std::string> DataCollection::PERK_GROUP_NAME = {{IDs::P_INTRINSIC, "Intrinsic"},
                                                                      {IDs::P_MAGAZINES, "Magazine"},
                                                                      {IDs::P_SIGHTS, "Sight"},
                                                                      {IDs::P_STOCKS, "Stock"},
                                                                      {IDs::P_TRAITS, "Trait"}};
const OrderedMap<int, std::string> DataCollection::AS_TYPE_NAME = {
    {IDs::AS_ATACK, "Offensive"}, {IDs::AS_DEFENSE, "Defensive"}, {IDs::AS_SUPPORT, "Control"}};

// The field names are not the file names that Load uses: dailyTasks, for example, comes from
// "DailyQuests" and powerUps from "PassiveAbility". The stylists have no file in Load, which only
// computes values for rows that are already there.
void DataCollection::Describe(Fields<DataCollection>& fields) {
    fields.Add("autoLoad", &DataCollection::autoLoad);
    fields.Add("playerLevels", &DataCollection::playerLevels);
    fields.Add("passiveTreeAbilities", &DataCollection::passiveTreeAbilities);
    fields.Add("mods", &DataCollection::mods);
    fields.Add("maps", &DataCollection::maps);
    fields.Add("areas", &DataCollection::areas);
    fields.Add("areasHard", &DataCollection::areasHard);
    fields.Add("secretDropRates", &DataCollection::secretDropRates);
    fields.Add("characters", &DataCollection::characters);
    fields.Add("enemiesV2", &DataCollection::enemiesV2);
    fields.Add("activeSkills", &DataCollection::activeSkills);
    fields.Add("powerUps", &DataCollection::powerUps);
    fields.Add("passiveAbilitiesMinor", &DataCollection::passiveAbilitiesMinor);
    fields.Add("inBattleUpgradesEvolved", &DataCollection::inBattleUpgradesEvolved);
    fields.Add("equipments", &DataCollection::equipments);
    fields.Add("weaponPerks", &DataCollection::weaponPerks);
    fields.Add("achievements", &DataCollection::achievements);
    fields.Add("dailyTasks", &DataCollection::dailyTasks);
    fields.Add("checkinRewards", &DataCollection::checkinRewards);
    fields.Add("chests", &DataCollection::chests);
    fields.Add("shopItems", &DataCollection::shopItems);
    fields.Add("chestsRewards", &DataCollection::chestsRewards);
    fields.Add("timeChests", &DataCollection::timeChests);
    fields.Add("freeRewards", &DataCollection::freeRewards);
    fields.Add("endlessModeAreas", &DataCollection::endlessModeAreas);
    fields.Add("endlessModeEnemies", &DataCollection::endlessModeEnemies);
    fields.Add("bossRushAreas", &DataCollection::bossRushAreas);
    fields.Add("leaderboards", &DataCollection::leaderboards);
    fields.Add("fakeScores", &DataCollection::fakeScores);
    fields.Add("nicknames", &DataCollection::nicknames);
    fields.Add("skins", &DataCollection::skins);
    fields.Add("stylists", &DataCollection::stylists);
}

DataCollection& DataCollection::Instance() {
    // A reference to the slot kept for this run, so the assignment below lasts beyond this call.
    // The slot is filled before Load starts, and a nested call of Instance during loading would
    // get the same object rather than begin again.
    Asset<DataCollection>& instance = PerRun<Asset<DataCollection>>();
    if (!instance) {
        instance = Assets::Require<DataCollection>("DataCollection");
        if (instance->autoLoad) instance->Load();
    }
    return *instance;
}

void DataCollection::Load() {
    LoadList("Characters", characters);
    LoadList("EnemiesV2", enemiesV2);
    LoadList("Equipments", equipments);
    LoadList("Maps", maps);
    LoadList("Areas", areas);
    LoadList("AreasHard", areasHard);
    LoadList("Achievements", achievements);
    LoadList("DailyQuests", dailyTasks);
    LoadList("CheckinRewards", checkinRewards);
    LoadList("SecretDropRates", secretDropRates);
    LoadList("Shop", shopItems);
    LoadList("ChestRewards", chestsRewards);
    LoadList("PassiveTree", passiveTreeAbilities);
    LoadList("PlayerLevels", playerLevels);
    LoadList("WeaponPerks", weaponPerks);
    LoadList("Mods", mods);
    LoadList("Chests", chests);
    LoadList("PlayerActiveSkills", activeSkills);
    LoadList("PassiveAbility", powerUps);
    LoadList("PassiveAbilityMinor", passiveAbilitiesMinor);
    LoadList("Skins", skins);
    // Must come after "EnemiesV2", since it attaches the attacks to the enemy rows, and loading
    // those later would discard them.
    LoadEnemyAttacks();
    LoadList("ProgressRewards", timeChests);
    LoadList("EndlessModeAreas", endlessModeAreas);
    LoadList("EndlessModeEnemies", endlessModeEnemies);
    LoadList("BossRushMode", bossRushAreas);
    LoadList("Leaderboards", leaderboards);
    LoadList("FreeRewards", freeRewards);
    LoadList("FakeScores", fakeScores);
    LoadList("InBattleUpgradeEvols", inBattleUpgradesEvolved);
    LoadList("Nicknames", nicknames);
    ComputeStyleRanks();
}

// Distributes the attacks over the enemies with a matching id, in the order of the file. An attack
// whose enemy does not exist is dropped silently. The attacks are appended, so running this twice
// without reloading the enemies would give each of them its attacks twice.
void DataCollection::LoadEnemyAttacks() {
    List<EnemyAttackDefinition> attacks;
    LoadList("EnemyAttacks", attacks);
    for (const EnemyAttackDefinition& attack : attacks) {
        for (const auto& enemy : enemiesV2) {
            if (enemy->id == attack.enemyId) enemy->attacks.push_back(attack);
        }
    }
}

void DataCollection::ComputeStyleRanks() {
    // Starts at 1, so the first row keeps the values it came with. A row's place in the list
    // decides its type, which means the rows must stand in the order of the ranks.
    for (int rank = 1; rank < stylists.Count(); ++rank) {
        Stylist& row = *stylists[rank];
        row.type = static_cast<Stylist::Type>(rank);
        const float growth = row.type == Stylist::Type::SSS  ? kRankGrowthSSS
                             : row.type == Stylist::Type::SS ? kRankGrowthSS
                                                             : kRankGrowth;
        // Compounds from the first rank's points and not from the row below, so the two top ranks
        // apply their own growth to the whole climb.
        row.point = MathHelper::CalcCompoundingValue(kFirstRankPoints, growth, rank);
        // Rank 1 gets 3.5 s and rank 2 gets 4 s.
        row.sustain = static_cast<float>(rank) * kSustainPerRank + kLeastSustain;
    }
}

Shared<ActiveSkillDefinition> DataCollection::GetActiveSkill(int id) const {
    // Unlike the other look-ups by id, this one goes by position: id 1 is row 0, so the rows must
    // run from id 1 upward without gaps. Subtracting in 64 bits keeps the smallest int from
    // overflowing before the index is checked.
    return activeSkills.HasIndex(id - 1LL) ? activeSkills[id - 1] : nullptr;
}

Shared<PassiveAbilityDefinition> DataCollection::GetPowerUp(int id) const {
    return WithId(powerUps, id);
}

Shared<MinorPowerUpDefinition> DataCollection::GetPowerUpMinor(int id) const {
    return WithId(passiveAbilitiesMinor, id);
}

Shared<MinorPowerUpDefinition> DataCollection::GetPowerUpMinorByPairId(int powerUpId) const {
    // Takes the id of the partner, not the minor power-up's own id.
    return FirstWhere(passiveAbilitiesMinor, [=](const auto& minor) { return minor.pairId == powerUpId; });
}

Rows<PassiveAbilityDefinition> DataCollection::GetPowerUps(IDs::EquipmentType weaponType) const {
    return AllWhere(powerUps, [=](const auto& powerUp) { return powerUp.weaponTypes.Contains(weaponType); });
}

bool DataCollection::CanEvol(int powerUpId) const {
    // Only the main upgrade of a rule counts; a power-up that appears in a rule in another role
    // does not evolve by it.
    return AnyWhere(inBattleUpgradesEvolved, [=](const auto& rule) { return rule.mainUpgradeId == powerUpId; });
}

// Finds the talent row that offers the mod, and sets `index` to the mod's place in that row. If no
// row has it, the result is null and `index` is -1.
Shared<TalentSelectionDefinition> DataCollection::GetTalentSelection(int modId, int& index) const {
    const auto talent = FirstWhere(passiveTreeAbilities, [=](const auto& row) { return row.GetAtt(modId) != nullptr; });
    // GetAtt must return a pointer into the row's own Attributes, because the distance from their
    // start is the index: a mod held by the third attribute gives 2.
    index = talent ? static_cast<int>(talent->GetAtt(modId) - talent->Attributes.data()) : -1;
    return talent;
}

Rows<EquipmentDefinition> DataCollection::GetEquipments(int slot) const {
    // Slot 0 stands for all slots.
    return AllWhere(equipments, [slot](const auto& equipment) { return slot == 0 || equipment.equipSlot == slot; });
}

Shared<EquipmentDefinition> DataCollection::GetEquipmentRandomly(int slot) const {
    return AnyOf(GetEquipments(slot));
}

Shared<EquipmentDefinition> DataCollection::GetArmorRandomly() const {
    // Everything that is not a weapon counts as armor. Hidden pieces can be drawn too, whereas
    // GetWeapons leaves hidden weapons out.
    return AnyOf(AllWhere(equipments, [](const auto& equipment) { return !equipment.IsWeapon(); }));
}

Rows<EquipmentDefinition> DataCollection::GetWeapons() const {
    return AllWhere(equipments, [](const auto& equipment) { return equipment.IsWeapon() && equipment.visible; });
}

// At rarity 3, each level adds 5 + 2 x 3 = 11, so level 10 gives 70 + 11 x 9 = 169. An unknown
// rarity gives 0. The level is not held to the rarity's maximum here.
int DataCollection::GetBaseAttackValue(int rarity, int level) {
    // Every rarity starts at 70, and a higher one grows faster.
    return MAX_LEVELS.Contains(rarity) ? 70 + (5 + 2 * rarity) * (level - 1) : 0;
}

Shared<WeaponPerkDefinition> DataCollection::GetPerk(int id) const {
    return WithId(weaponPerks, id);
}

// Returns the visible perks that suit the weapon, and fills `rates` with their weights. Both lists
// have the same order, so an index drawn from `rates` is valid for the result. With `outside`
// false the perk's group must be among `groups`; with true it must not be.
Rows<WeaponPerkDefinition> DataCollection::GetPerks(IDs::EquipmentType weaponType, const List<IDs::PerksGroup>& groups,
                                                    bool outside, const List<std::string>& ignoredNames,
                                                    List<int>& rates) const {
    const auto perks = AllWhere(weaponPerks, [&](const WeaponPerkDefinition& perk) {
        // A type of 0 on either side matches everything: the caller then wants perks for any
        // weapon, or the perk fits any weapon.
        const bool suits = weaponType == 0 || perk.weaponType == 0 || perk.weaponType == weaponType;
        return perk.id != 0 && perk.visible && suits && !ignoredNames.Contains(perk.name) &&
               groups.Contains(perk.group) != outside;
    });
    // Drops what the caller's list held, which would otherwise shift the weights against the
    // perks.
    rates.clear();
    for (const auto& perk : perks) rates.push_back(perk->randomRate);
    return perks;
}

// Draws perks by weight, at most one from each group. The list of avoided groups is taken by value
// because it grows with every pick, and the caller's own must not change.
Rows<WeaponPerkDefinition> DataCollection::GetRandomPerks(int count, IDs::EquipmentType weaponType,
                                                          List<IDs::PerksGroup> avoidedGroups,
                                                          const List<std::string>& ignoredNames) const {
    Rows<WeaponPerkDefinition> picks;
    while (picks.Count() < count) {
        List<int> rates;
        const auto candidates = GetPerks(weaponType, avoidedGroups, true, ignoredNames, rates);
        // Ends early when no group is left to draw from, so the result can be shorter than
        // `count`: asking for 4 when the suitable perks lie in 2 groups gives 2.
        if (candidates.empty()) break;
        picks.push_back(candidates[Randomize::GetRandomIndexOfChances(rates)]);
        avoidedGroups.push_back(picks.back()->group);
    }
    return picks;
}

Rows<AreaDefinition> DataCollection::GetAreas(int mapId) const {
    return OfMap(areas, mapId);
}

Rows<AreaDefinition> DataCollection::GetAreasHard(int mapId) const {
    return OfMap(areasHard, mapId);
}

// Like the three look-ups below, this one searches the normal areas only; the hard ones are
// reached through GetAreasHard.
Shared<AreaDefinition> DataCollection::GetFirstArea(int mapId) const {
    return FirstWhere(areas, [=](const auto& area) { return area.mapId == mapId; });
}

Shared<AreaDefinition> DataCollection::GetArea(int mapId, int areaId) const {
    return FirstWhere(GetAreas(mapId), [=](const auto& area) { return area.areaId == areaId; });
}

Shared<AreaDefinition> DataCollection::GetNextArea(int mapId, int areaId) const {
    // Takes the first row with a greater id, not the nearest id, so a map's areas must be listed
    // in ascending order. Gaps do no harm: with areas 1, 2 and 4, the one after 2 is 4. After the
    // last area the result is null.
    return FirstWhere(GetAreas(mapId), [=](const auto& area) { return area.areaId > areaId; });
}

Shared<AreaDefinition> DataCollection::GetPrevArea(int mapId, int areaId) const {
    // The mirror of GetNextArea: the last row with a smaller id, which depends on the same
    // ascending order.
    return LastWhere(GetAreas(mapId), [=](const auto& area) { return area.areaId < areaId; });
}

Shared<ModDefinition> DataCollection::GetMod(int modId) const {
    return FirstWhere(mods, [=](const ModDefinition& row) { return row.mod == modId; });
}

List<int> DataCollection::GetModsId(IDs::GM group) const {
    List<int> ids;
    for (const auto& row : mods) {
        if (row->group == group) ids.push_back(row->mod);
    }
    return ids;
}

Shared<LeaderboardConfig> DataCollection::GetLeaderboard(std::string_view name, std::string_view id) const {
    return FirstWhere(leaderboards, [=](const LeaderboardConfig& board) {
        // Either match is enough, and case is ignored. If the name fits one board and the id
        // another, the one listed first is returned.
        return EqualsIgnoreCase(board.name, name) || EqualsIgnoreCase(board.id, id);
    });
}

Shared<Stylist> DataCollection::GetStylist(Stylist::Type type) const {
    return FirstWhere(stylists, [=](const Stylist& row) { return row.type == NearestRank(type); });
}

float DataCollection::GetStylistTotalPoint(Stylist::Type type) const {
    float total = 0;
    for (const auto& row : stylists) {
        // Adds up every rank up to and including this one, so it is the total needed from zero and
        // not the size of the rank alone.
        if (row->type <= NearestRank(type)) total += row->point;
    }
    return total;
}

Shared<SecretDropRateDefinition> DataCollection::GetRandomBattleGift() const {
    List<int> rates;
    for (const auto& row : secretDropRates) rates.push_back(row->rate);
    // The rates are in row order, so the drawn index is also the index of the gift. A negative
    // index means that the draw hit nothing.
    const int index = MathHelper::GetRandomIndexFromChances(rates);
    if (index >= 0) return secretDropRates[index];

    // The draw can miss even when every rate is valid.
    const auto possible = FirstWhere(secretDropRates, [](const auto& row) { return row.rate > 0; });
    // If no rate is above 0, the first row is given. The table must therefore have at least one
    // row, as the callers use the result without a check for null.
    return possible ? possible : secretDropRates.front();
}

List<RewardInfo> DataCollection::GetBattleGift(int count) const {
    RewardList gifts;
    // Each gift is a separate draw, so the same one may come up more than once.
    for (int i = 0; i < count; ++i) gifts.push_back(GetRandomBattleGift()->GetReward());
    return gifts;
}

std::string DataCollection::GetRarityName(int rarity) {
    using Texts = LocalizationCommon;
    // Shifts from the rarity ids to the text ids, so the texts must follow one another in the same
    // order as the rarities. The check keeps an unknown rarity from picking some unrelated text.
    return MAX_LEVELS.Contains(rarity) ? Texts::Get(Texts::RARITY_COMMON + rarity - IDs::RARITY_COMMON) : "";
}

std::string DataCollection::GetCurrencyName(int currencyId) {
    using Texts = LocalizationCommon;
    switch (currencyId) {
        case IDs::CURRENCY_G_COIN: return Texts::Get(Texts::GOLD);
        case IDs::CURRENCY_V_COIN: return Texts::Get(Texts::GEM);
        case IDs::CURRENCY_STAMINA: return Texts::Get(Texts::ENERGY);
    }
    // The parts form one unbroken range of ids, from common to relic, and their texts run in the
    // same order. Any other currency gets an empty name.
    const bool isPart = currencyId >= IDs::CURRENCY_COMMON_PART && currencyId <= IDs::CURRENCY_RELIC_PART;
    return isPart ? Texts::Get(Texts::GEM_COMMON + currencyId - IDs::CURRENCY_COMMON_PART) : "";
}

}  // namespace BW::Data
