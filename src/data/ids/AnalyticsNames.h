/*
 * Gathers the text names under which analytics events, their parameters and player properties are
 * reported, so that callers share one spelling. The strings are what reports are grouped by:
 * changing one starts a separate series, while renaming a constant affects only the code.
 */
#pragma once

namespace BW::Constants {

// Events; {0} is a map id.
constexpr const char* EVENT_ACTIVE_SKILL_LEVEL_UP = "active_skill_level_up";
constexpr const char* EVENT_ADS_CALLED = "ads_called";
constexpr const char* EVENT_ADS_INT_SUCCEED = "ads_int_succeed";
constexpr const char* EVENT_ADS_SUCCEED = "ads_succeed";
constexpr const char* EVENT_BUY_COIN_PACK = "buy_coin_pack";
constexpr const char* EVENT_BUY_GEM_PACK = "buy_gem_pack";
constexpr const char* EVENT_CHEST_OPEN_NORMAL = "chest_open_normal";
constexpr const char* EVENT_CHEST_OPEN_SPECIAL = "chest_open_special";
// The x is plain text here. Unlike the map names with {0}, this one has nothing to fill in.
constexpr const char* EVENT_CHEST_OPEN_SPECIAL_X = "chest_open_special_x";
constexpr const char* EVENT_CLAIM_ACHIEVEMENT = "claim_achievement";
constexpr const char* EVENT_CLAIM_DAILY_TASK = "claim_daily_task";
// The four day_0_2 names repeat g_coin, player_level_up, v_coin and weapon_level_up with a prefix.
// They are separate literals, so a change to one of a pair does not reach the other.
constexpr const char* EVENT_DAY_0_2_G_COIN = "day_0_2_g_coin";
constexpr const char* EVENT_DAY_0_2_PLAYER_LEVEL_UP = "day_0_2_player_level_up";
constexpr const char* EVENT_DAY_0_2_V_COIN = "day_0_2_v_coin";
constexpr const char* EVENT_DAY_0_2_WEAPON_LEVEL_UP = "day_0_2_weapon_level_up";
constexpr const char* EVENT_DOWNLOAD_DATA_SUCCESS = "download_data_success";
constexpr const char* EVENT_G_COIN = "g_coin";
// Map events come in three sets, beginning with map_, map_bossrush_ and map_endless_, and each set
// has started, completed and defeated. A new outcome may need a name in all three.
constexpr const char* EVENT_MAP_BOSSRUSH_COMPLETED = "map_bossrush_completed";
constexpr const char* EVENT_MAP_BOSSRUSH_DEFEATED = "map_bossrush_defeated";
constexpr const char* EVENT_MAP_BOSSRUSH_STARTED = "map_bossrush_started";
constexpr const char* EVENT_MAP_COMPLETED = "map_completed";
constexpr const char* EVENT_MAP_COMPLETED_FULL_STARS = "map_completed_full_stars";
constexpr const char* EVENT_MAP_DEFEATED = "map_defeated";
constexpr const char* EVENT_MAP_ENDLESS_COMPLETED = "map_endless_completed";
constexpr const char* EVENT_MAP_ENDLESS_DEFEATED = "map_endless_defeated";
constexpr const char* EVENT_MAP_ENDLESS_STARTED = "map_endless_started";
constexpr const char* EVENT_MAP_STARTED = "map_started";
// A template to be filled in before sending: map 3 gives map_completed_3. Only completed and
// defeated have such a form, and only in the set without a mode in its name.
constexpr const char* EVENT_MAP_X_COMPLETED = "map_completed_{0}";
constexpr const char* EVENT_MAP_X_DEFEATED = "map_defeated_{0}";
// The string splits the word that the constant joins, so it cannot be derived from the constant's
// name.
constexpr const char* EVENT_OPEN_LEADERBOARD = "open_leader_board";
constexpr const char* EVENT_PAY_TO_REVIVE = "pay_to_revive";
constexpr const char* EVENT_PLAYER_DIE = "player_die";
constexpr const char* EVENT_PLAYER_DIE_BOSSRUSH_MODE = "player_die_bossrush_mode";
constexpr const char* EVENT_PLAYER_DIE_ENDLESS_MODE = "player_die_endless_mode";
constexpr const char* EVENT_PLAYER_LEVEL_UP = "player_level_up";
constexpr const char* EVENT_POPUP_RATE_SHOW = "popup_rate_show";
constexpr const char* EVENT_RENEW_DAILY_TASK = "renew_daily_task";
constexpr const char* EVENT_SELECT_ACTIVE_SKILL = "select_active_skill";
constexpr const char* EVENT_SELECT_PASSIVE_ABILITY = "select_passive_ability";
constexpr const char* EVENT_SHOW_INTERSTITIAL_ADS = "show_interstitial_ads";
constexpr const char* EVENT_SHOW_REVIEW_FAILED = "show_review_failed";
// The spelling is part of the reported name, so altering it would part new reports from earlier
// ones.
constexpr const char* EVENT_SHOW_REVIEW_SUCCESSED = "show_review_successed";
constexpr const char* EVENT_SHOW_REWARDED_ADS = "show_rewarded_ads";
constexpr const char* EVENT_SKIN_BODY = "skin_body";
constexpr const char* EVENT_SKIN_HEAD = "skin_head";
constexpr const char* EVENT_SKIP_ADS = "skip_ads";
constexpr const char* EVENT_TALENT_LEVEL_UP = "talent_level_up";
constexpr const char* EVENT_TALENT_RESET = "talent_reset";
constexpr const char* EVENT_TUT_FINISHED = "tut_finished";
constexpr const char* EVENT_TUT_STARTED = "tut_started";
constexpr const char* EVENT_UPLOAD_DATA = "upload_data";
constexpr const char* EVENT_UPLOAD_DATA_SUCCESS = "upload_data_success";
constexpr const char* EVENT_V_COIN = "v_coin";
constexpr const char* EVENT_WEAPON_LEVEL_UP = "weapon_level_up";
constexpr const char* EVENT_WEAPON_RANK_UP = "weapon_rank_up";
constexpr const char* EVENT_WEAPON_UNLOCK = "weapon_unlock";

// Parameters of events.
constexpr const char* PARAM_AREA_ID = "area_id";
constexpr const char* PARAM_HAS_ADS = "has_ads";
constexpr const char* PARAM_ID = "id";
// The string is value_in, not in. PARAM_OUT follows the same pattern, and both are distinct from
// the plain value of PARAM_VALUE.
constexpr const char* PARAM_IN = "value_in";
constexpr const char* PARAM_INTERNET_AVAILABLE = "internet_available";
constexpr const char* PARAM_LEVEL = "level";
constexpr const char* PARAM_MAP_ID = "map_id";
constexpr const char* PARAM_OUT = "value_out";
constexpr const char* PARAM_PACK_ID = "pack_id";
constexpr const char* PARAM_PASSIVE_NAME = "passive_name";
constexpr const char* PARAM_PLACEMENT = "placement";
constexpr const char* PARAM_SKILL_NAME = "skill_name";
constexpr const char* PARAM_TIME = "time";
constexpr const char* PARAM_TUTORIAL_ID = "tutorial_id";
constexpr const char* PARAM_VALUE = "value";
constexpr const char* PARAM_WEAPON_NAME = "weapon_name";

// Properties of the player.
constexpr const char* PROPERTY_PLAYER_LEVEL = "player_level";

}  // namespace BW::Constants
