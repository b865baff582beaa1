/*
 * Works out the stats and power of one owned piece of equipment and changes its level, rarity and
 * perks. Upgrade and the paid Rankup first ask their Can method, then pay, change the fields, have
 * the inventory saved and raise events, so listeners find the new state in place. Perks are kept
 * as ids and looked up on each use. Wearing and merging are left to EquipmentsGroupV2, which sees
 * the other items.
 */
#include "data/equipment/EquipmentItemData.h"

#include "data/GameData.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/equipment/EquipmentsGroupV2.h"
#include "data/events/EquipmentEvents.h"
#include "data/events/TaskEvents.h"
#include "data/ids/Constants.h"
#include "data/progress/ProgressGroup.h"
#include "data/stats/TotalStats.h"
#include "engine/canvas/Sprite.h"
#include "framework/debug/Debug.h"
#include "localization/LocalizationCommon.h"
#include "services/analytics/QBackendAnalytics.h"

namespace BW::Data {

namespace {

// The share of a weapon's power that each target a shot pierces, and each shot of a spread, adds to it.
constexpr float kPowerPerPierce = 0.4f;
constexpr float kPowerPerSpread = 0.6f;

EquipmentsGroupV2& Equipment() {
    return GameData::Instance()->EquipmentsGroupV2();
}

CurrenciesGroup& Currencies() {
    return GameData::Instance()->CurrenciesGroup();
}

}  // namespace

void EquipmentItemData::Describe(Fields<EquipmentItemData>& fields) {
    fields.Base<InventoryItem>();
    fields.Add("perkIds", &EquipmentItemData::perkIds);
}

void EquipmentItemData::OnRead() {
    r = Math::Clamp(r, IDs::RARITY_COMMON, IDs::RARITY_RELIC);
    // The cap is that of the highest rarity, not of the item's own.
    l = Math::Clamp(l, 1, DataCollection::MAX_LEVELS.At(IDs::RARITY_RELIC));
    // Drops ids without a definition, because GetMods and PickBeside dereference every perk that
    // HeldPerks returns.
    if (perkIds) perkIds->RemoveIf([](int perkId) { return !DataCollection::Instance().GetPerk(perkId); });
}

bool EquipmentItemData::IsKnown() const {
    // b counts from 1, so 0 becomes -1 and is outside the list. The long long keeps the
    // subtraction from overflowing at the lowest int.
    return DataCollection::Instance().equipments.HasIndex(b - 1LL);
}

bool EquipmentItemData::IsEquipped() const {
    return Equipment().IsEquipped(*this);
}

bool EquipmentItemData::Buzzed() const {
    return Equipment().Buzzed(*this);
}

Asset<Sprite> EquipmentItemData::GetIcon() const {
    return Definition()->GetIcon();
}

List<Mod> EquipmentItemData::GetMods(int level, int rarity) const {
    // A level or rarity of 0 stands for the item's own.
    const int baseAttack = DataCollection::GetBaseAttackValue(rarity == 0 ? r : rarity, level == 0 ? l : level);
    const List<AttributeParse>& rows = Definition()->Attributes;
    List<Mod> mods;
    for (int i = 0; i < rows.Count(); ++i) {
        // Rows open by the item's own rarity; the rarity argument reaches only the base attack.
        if (r < rows[i].unlock) continue;
        mods.push_back(rows[i].ToMod());
        // Only the first row is a factor on the base attack: 1.5 at a base of 40 becomes 60. The
        // others stay as written.
        if (i > 0) continue;
        for (float& value : mods.back().values) value *= baseAttack;
    }
    for (const auto& perk : HeldPerks()) mods.Append(perk->GetMods());
    return mods;
}

float EquipmentItemData::GetPowerInfo(int level, int rarity, bool baseOnly) const {
    // This path leaves out perks and uses the definition's own weights for piercing and spread, so
    // its result does not compare directly with the one below.
    if (baseOnly) return Definition()->GetBasePower(level == 0 ? l : level, rarity == 0 ? r : rarity);

    TotalStats stats;
    stats.AddMods(GetMods(level, rarity));
    const float attack = stats.AtkTotal();
    const float critChance = stats.CritChanceTotal();
    // The chance is in percent. Fire rate 3, attack 100, chance 20 and multiplier 2 give 3 * (80 +
    // 40) = 360.
    float power = stats.FireRateTotal() *
                  (attack * (1 - critChance / 100) + stats.CritMultiplierTotal() * (attack * critChance / 100));
    // Piercing is applied before spread and the two compound: 100 with one of each becomes 140,
    // then 224.
    power += power * stats.piercing * kPowerPerPierce;
    power += power * stats.projectileSpread * kPowerPerSpread;
    return power;
}

bool EquipmentItemData::CanUpgrade(std::string& message) const {
    // The next level, l + 1, may be at most EQUIPMENT_OVER_LEVEL above the player's. If that
    // allowance were 5, an item at level 10 would need player level 6.
    const int requiredLevel = l - Constants::EQUIPMENT_OVER_LEVEL + 1;
    message.clear();
    // The first obstacle found supplies the message, and an empty message at the end is what means
    // yes.
    if (Maxed()) {
        message = LocalizationCommon::Get(r < Constants::MAX_RARITY ? LocalizationCommon::RANK_UP_TO_BREAK_LIMIT
                                                                    : LocalizationCommon::MAX_LEVEL_REACHED);
    } else if (GameData::Instance()->ProgressGroup().PlayerLevel() < requiredLevel) {
        message = LocalizationCommon::Get(LocalizationCommon::REQUIRE_LEVEL_X, requiredLevel);
    } else if (!Currencies().CanPayGold(GetUpgradeCost())) {
        message = LocalizationCommon::Get(LocalizationCommon::CANT_AFFORD_ITEM);
    }
    return message.empty();
}

int EquipmentItemData::GetUpgradeCost() const {
    return LogicAPI::GetCoinForUpgradeWeapon(l, r);
}

bool EquipmentItemData::Upgrade() {
    if (std::string message; !CanUpgrade(message)) return false;
    // The cost depends on l, so it is paid before the level rises.
    Currencies().PayGold(GetUpgradeCost(), true);
    // This also saves the inventory and raises the level event, so neither is repeated here.
    ResetLevel(l + 1);
    EventDispatcher::Raise(TaskReportedEvent(IDs::TASK_UPGRADE_EQUIPMENT, b, 1));
    LogEvent(Constants::EVENT_WEAPON_LEVEL_UP);
    if (!GameData::Instance()->ProgressGroup().Passed2Days()) LogEvent(Constants::EVENT_DAY_0_2_WEAPON_LEVEL_UP);
    return true;
}

bool EquipmentItemData::CanRankup(std::string& message) const {
    const auto isAffordable = [](const auto& cost) { return Currencies().CanPay(cost.first, cost.second); };
    message.clear();
    if (r >= Constants::MAX_RARITY) {
        message = LocalizationCommon::Get(LocalizationCommon::MAX_RARITY);
    } else if (!std::ranges::all_of(LogicAPI::GetRankUpCost(r), isAffordable)) {
        message = LocalizationCommon::Get(LocalizationCommon::CANT_AFFORD_ITEM);
    }
    return message.empty();
}

bool EquipmentItemData::Rankup() {
    if (std::string message; !CanRankup(message)) return false;
    // Priced at the old rarity, so this has to come before r changes.
    for (const auto& [currency, amount] : LogicAPI::GetRankUpCost(r)) Currencies().Pay(currency, amount, true);
    r = Math::Clamp(r + 1, 1, Constants::MAX_RARITY);
    if (!perkIds) {
        perkIds.emplace();
        Debug::LogError("perkIds should not be null!");
    }
    // An item of rarity r is due r - 1 perks: one that rises from 2 to 3 with one perk held draws
    // 3 - 1 - 1 = 1 more.
    CreateMorePerk(r - 1 - PerkCount());
    // CreateMorePerk saves only when it has drawn something; for armour, or after an empty draw,
    // this call is what stores the new rarity.
    Equipment().SaveInventory();
    EventDispatcher::Raise(EquipmentRarityChangedEvent(id));
    LogEvent(Constants::EVENT_WEAPON_RANK_UP);
    return true;
}

bool EquipmentItemData::Rankup(const List<Shared<EquipmentItemData>>& materials) {
    return Equipment().Evolve(*this, materials);
}

Rows<WeaponPerkDefinition> EquipmentItemData::HeldPerks() const {
    Rows<WeaponPerkDefinition> perks;
    for (int i = 0; i < PerkCount(); ++i) perks.push_back(DataCollection::Instance().GetPerk((*perkIds)[i]));
    return perks;
}

Rows<WeaponPerkDefinition> EquipmentItemData::GetPerks() {
    const Rows<WeaponPerkDefinition> perks = HeldPerks();
    // Reading can thus change and save the item: a weapon of rarity 4 with two perks draws a
    // third. Const code uses HeldPerks, which never draws.
    if (perkIds && PerkCount() < r - 1) {
        CreateMorePerk(r - 1 - PerkCount());
        Debug::LogError("Perk is missing, must create more!");
    }
    return perks;
}

Rows<WeaponPerkDefinition> EquipmentItemData::PickBeside(const Rows<WeaponPerkDefinition>& kept, int count) const {
    List<IDs::PerksGroup> groups;
    List<std::string> names;
    for (const auto& perk : kept) {
        // Groups and names already held are handed to the draw to be avoided; a perk of group 0
        // contributes its name only.
        if (perk->group != 0) groups.push_back(perk->group);
        names.push_back(perk->name);
    }
    return DataCollection::Instance().GetRandomPerks(count, Definition()->type, groups, names);
}

int EquipmentItemData::DrawPerks(int count) {
    if (!Definition()->IsWeapon()) return 0;
    if (!perkIds) perkIds.emplace();
    // The request is cut to the free places: with a limit of 5 and four perks held, asking for
    // three draws one. The draw may find fewer still, so the caller gets the number really added.
    const Rows<WeaponPerkDefinition> picks = PickBeside(HeldPerks(), std::min(count, kMaxPerks - PerkCount()));
    for (const auto& perk : picks) perkIds->push_back(perk->id);
    return picks.Count();
}

void EquipmentItemData::CreateNewPerks(int count) {
    if (!Definition()->IsWeapon()) return;
    // Cleared first, so that the old perks neither restrict the draw nor use up places.
    perkIds.reset();
    DrawPerks(count);
    // Reported even when nothing was drawn, since the old perks are gone in any case.
    OnPerksChanged();
}

void EquipmentItemData::CreateMorePerk(int count) {
    if (!Definition()->IsWeapon()) return;
    if (DrawPerks(count) > 0) {
        OnPerksChanged();
    } else {
        Debug::LogError("No perk found!");
    }
}

Shared<WeaponPerkDefinition> EquipmentItemData::RerollPerk(const Shared<WeaponPerkDefinition>& perk) {
    const int cost = LogicAPI::GetRerollPerkCost();
    // Searches from the end and stops at -1 when the perk is not held, in which case nothing is
    // paid or changed.
    int position = PerkCount() - 1;
    while (position >= 0 && (*perkIds)[position] != perk->id) --position;
    if (position < 0 || !Currencies().CanPayGold(cost)) return nullptr;

    Rows<WeaponPerkDefinition> others = HeldPerks();
    // HeldPerks keeps the order of perkIds, so the same position fits both. With the old perk
    // taken out, its group and name no longer restrict the draw.
    others.RemoveAt(position);
    const Rows<WeaponPerkDefinition> picks = PickBeside(others, 1);
    if (picks.empty()) {
        Debug::LogError("Something wrong here!");
        return nullptr;
    }
    // Paid only once a replacement is found, so a failed draw costs nothing.
    Currencies().PayGold(cost, true);
    (*perkIds)[position] = picks.front()->id;
    OnPerksChanged();
    return picks.front();
}

void EquipmentItemData::ResetLevel(int level) {
    // Only the lower bound is enforced; a caller that raises the level checks the maximum first,
    // as Upgrade does.
    l = std::max(1, level);
    Equipment().SaveInventory();
    EventDispatcher::Raise(EquipmentLevelChangedEvent(id));
}

void EquipmentItemData::ResetRarity(int rarity) {
    r = Math::Clamp(rarity, 1, Constants::MAX_RARITY);
    // Replaces all perks instead of adding to them: rarity 3 gets two fresh ones.
    CreateNewPerks(r - 1);
    // CreateNewPerks returns early for armour without saving, so the new rarity is stored here.
    Equipment().SaveInventory();
    EventDispatcher::Raise(EquipmentRarityChangedEvent(id));
}

void EquipmentItemData::Equip() {
    Equipment().Equip(*this);
}

void EquipmentItemData::Unequip() const {
    Equipment().Unequip(Definition()->equipSlot);
}

void EquipmentItemData::OnPerksChanged() {
    Equipment().SaveInventory();
    // shared_from_this needs an item that a shared pointer already owns; one on the stack would
    // throw here.
    EventDispatcher::Raise(WeaponPerkCreatedEvent(shared_from_this()));
}

void EquipmentItemData::LogEvent(const char* name) const {
    // Lower case with underscores for spaces: "Iron Bow" is reported as "iron_bow".
    QBackendAnalytics::LogEvent(name, Constants::PARAM_WEAPON_NAME,
                                Replace(ToLowerAscii(Definition()->name), " ", "_"));
}

}  // namespace BW::Data
