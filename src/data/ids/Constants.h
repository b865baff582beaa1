#pragma once

#include <array>

#include "data/ids/AnalyticsNames.h"

namespace BW::Constants {

constexpr float ATK_PIERCING_REDUCTION = 0.2f;  ///< Share of its damage that a shot loses with each enemy it pierces.
constexpr int BOSS_RUSH_LEVEL_REQUIRED = 20;
constexpr int DEFAULT_WEAPON = 1;
constexpr int DROPPED_COIN_BASE_VALUE = 10;
constexpr float ENDLESS_MODE_COIN = 1.0f;
constexpr float ENDLESS_MODE_EXP = 0.5f;
constexpr int ENERGY_COST_TO_PLAY = 5;
constexpr int EQUIPMENT_OVER_LEVEL = 5;  ///< How far an item's level may pass the player's.
constexpr int FUSION_COST = 5;
constexpr float GEM_PER_ENERGY = 2.0f;
constexpr int GEM_TO_REVIVED = 16;
constexpr int LEVEL_REQUIRED_ACTIVE_SKILL = 3;
constexpr int LEVEL_REQUIRED_EQUIPMENT = 2;
constexpr int LEVEL_REQUIRED_SHOP = 2;
constexpr int LEVEL_REQUIRED_TALENT = 2;
constexpr int LEVEL_REQUIRED_TASK = 2;
constexpr int LIMIT_ADS_IN_BATTLE = 6;
constexpr int MAX_CRIT_CHANCE = 100;
constexpr int MAX_DOGE_CHANCE = 100;
constexpr int MAX_RARITY = 5;  ///< The highest that ranking up reaches.
constexpr int MAX_STAMINA = 25;
constexpr int SECONDS_PER_STAMINA = 600;
constexpr int FREE_GIFT_RESET_TIME = 43200;  ///< Seconds.

// Weights of common, rare and epic power-up offers: by player level in the campaign, and for the special modes.
constexpr std::array<float, 3> PA_RARITIES_RATE_0_6 = {40, 36, 24};
constexpr std::array<float, 3> PA_RARITIES_RATE_7_10 = {46, 36, 18};
constexpr std::array<float, 3> PA_RARITIES_RATE_11_19 = {52, 36, 12};
constexpr std::array<float, 3> PA_RARITIES_RATE_20 = {58, 36, 8};
constexpr std::array<float, 3> PA_RARITIES_RATE_ENDLESS_MODE = {50, 20, 30};

// Each language in its own words.
constexpr const char* LANGUAGE_EN = "ENGLISH";
constexpr const char* LANGUAGE_DE = "DEUTSCHE";
constexpr const char* LANGUAGE_ES = "ESPAÑOL";
constexpr const char* LANGUAGE_FR = "FRANÇAIS";
constexpr const char* LANGUAGE_IT = "ITALIANO";
constexpr const char* LANGUAGE_PT = "PORTUGUÊS";
constexpr const char* LANGUAGE_RU = "РУССКИЙ";
constexpr const char* LANGUAGE_TR = "TÜRK";
constexpr const char* LANGUAGE_ID = "BAHASA INDONESIA";
constexpr const char* LANGUAGE_FIL = "FILIPINO";
constexpr const char* LANGUAGE_VI = "TIẾNG VIỆT";
constexpr const char* LANGUAGE_TH = "ไทย";
constexpr const char* LANGUAGE_HI = "हिन्दी";
constexpr const char* LANGUAGE_AR = "عربى";
constexpr const char* LANGUAGE_JP = "日本語";
constexpr const char* LANGUAGE_KO = "대한민국 사람";
constexpr const char* LANGUAGE_TC = "中国";

}  // namespace BW::Constants

// Names in the list of common icons.
namespace BW::Common {

constexpr const char* ICON_EXP = "icon_xp";
constexpr const char* ICON_CHEST = "Icon_Chest";
constexpr const char* ICON_VIP_2 = "RuneIcon3_Get_Score_s";
constexpr const char* ICON_VIP_3 = "RuneIcon5_Get_Score_s";
constexpr const char* ICON_VIP_BUTTON = "Btn_MainButton_Yellow";

}  // namespace BW::Common
