#pragma once

#include "data/ids/EnemyIds.h"
#include "data/ids/ModIds.h"
#include "data/ids/PowerUpIds.h"

// Saves and data files hold these numbers, so none may ever change. The enumerations are unscoped on purpose:
// IDs::MOD_ATK serves both as an IDs::Mod and as the plain integer that records carry.
namespace BW::IDs {

/// Gold, gems, stamina, real money (never held), and the crafting parts in the order of their rarities.
enum Currency : int {
    CURRENCY_G_COIN = 1,
    CURRENCY_V_COIN = 2,
    CURRENCY_STAMINA = 3,
    CURRENCY_MONEY = 4,
    CURRENCY_COMMON_PART = 5,
    CURRENCY_RARE_PART = 6,
    CURRENCY_EPIC_PART = 7,
    CURRENCY_HEROIC_PART = 8,
    CURRENCY_LEGENDARY_PART = 9,
    CURRENCY_RELIC_PART = 10,
};

/// Of equipment, parts and power-ups.
enum Rarity : int {
    RARITY_NONE = 0,
    RARITY_COMMON = 1,
    RARITY_RARE = 2,
    RARITY_EPIC = 3,
    RARITY_HEROIC = 4,
    RARITY_LEGENDARY = 5,
    RARITY_RELIC = 6,
};

/// Slots 2 to 9 hold armour.
enum EquipmentSlot : int {
    EQUIP_SLOT_WEAPON = 1,
};

/// Selects the perks and power-ups that suit an item; 0 stands for any type.
enum EquipmentType : int {
    ArmorHeavy = 1,
    ArmorMedium = 2,
    ArmorLight = 3,
    WeaponHandgun = 4,
    WeaponAssaultRiffle = 5,
    WeaponShotgun = 6,
    WeaponSniperRifle = 7,
    WeaponLauncher = 8,
    WeaponFlamethrower = 9,
    WeaponHeavygun = 10,
};

/// A weapon carries at most one perk of each group.
enum PerksGroup : int {
    P_INTRINSIC = 1,
    P_SIGHTS = 2,
    P_MAGAZINES = 3,
    P_STOCKS = 4,
    P_TRAITS = 5,
};

/// The kinds of active skill.
enum ASType : int {
    AS_ATACK = 1,
    AS_DEFENSE = 2,
    AS_SUPPORT = 3,
};

// What a daily task or an achievement counts.
constexpr int TASK_COMPLETE_MAP = 1;
constexpr int TASK_KILL_ENEMY = 2;
constexpr int TASK_OPEN_CHEST = 3;
constexpr int TASK_REACH_LEVEL = 4;
constexpr int TASK_WATCH_ADS = 5;
constexpr int TASK_COMPLETE_DAILY_QUESTS = 6;
constexpr int TASK_CLEAR_AREAS = 7;
constexpr int TASK_SPEND_CURRENCY = 8;
constexpr int TASK_UPGRADE_EQUIPMENT = 9;
constexpr int TASK_DIE = 10;
constexpr int TASK_RANKUP_EQUIPMENT_RARE = 11;
constexpr int TASK_RANKUP_EQUIPMENT_EPIC = 12;
constexpr int TASK_RANKUP_EQUIPMENT_LEGENDARY = 13;

// Weapon slots.
constexpr int NONE = 0;
constexpr int SLOT_HANDGUN = 1;
constexpr int SLOT_SHOTGUN = 2;
constexpr int SLOT_CROSSBOW = 3;
constexpr int SLOT_SNIPER = 4;
constexpr int SLOT_MACHINEGUN = 5;
constexpr int SLOT_HEAVY = 6;
constexpr int SLOT_LAUNCHER = 7;
constexpr int SLOT_BOW = 8;

// Reward types.
constexpr int REWARD_CURRENCY = 1;
constexpr int REWARD_EXP = 2;
constexpr int REWARD_G_COIN_PACK = 3;
constexpr int REWARD_CHEST = 4;

// Chests.
constexpr int CHEST_NORMAL = 1;
constexpr int CHEST_SPECIAL = 2;
constexpr int CHEST_SPECIAL_X8 = 3;

// The days on which a shop item is on sale.
constexpr int SHOP_SESSION_EVERYDAY = 0;
constexpr int SHOP_SESSION_SUNDAY = 1;
constexpr int SHOP_SESSION_MONDAY = 2;
constexpr int SHOP_SESSION_TUESDAY = 3;
constexpr int SHOP_SESSION_WEDNESDAY = 4;
constexpr int SHOP_SESSION_THURSDAY = 5;
constexpr int SHOP_SESSION_FRIDAY = 6;
constexpr int SHOP_SESSION_SATURDAY = 7;
constexpr int SHOP_SESSION_WEEKDAY = 8;
constexpr int SHOP_SESSION_WEEKEND = 9;

}  // namespace BW::IDs
