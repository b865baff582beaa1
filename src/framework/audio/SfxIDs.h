/*
 * Names the sound effects in three parallel forms: integer constants, enumerators and strings. All
 * three count from 0 in the same order, so one number leads to the same effect in each: 9 is
 * GUN_RELOAD, Gun_Reload and the tenth string. Nothing here checks that they agree, so an entry
 * added, moved or removed in one must change in the others too.
 */
#pragma once

#include <array>
#include <string_view>

namespace Orvik::Components {

/// The places of the sound effects in the AudioCollection.
struct SfxIDs {
    // The values are written by hand. A new entry at 4 would move ENEMY_SHATTERED to 5 and so on,
    // up to SUMMON at 24.
    static constexpr int AREA_TRANSITION_OUT = 0;
    static constexpr int ASSAULT_RIFLE_SHOOT = 1;
    static constexpr int BLAST_01 = 2;
    static constexpr int BUTTON = 3;
    static constexpr int ENEMY_SHATTERED = 4;
    static constexpr int ENEMY_SHOOT = 5;
    static constexpr int ENEMY_SPAWN = 6;
    static constexpr int ENEMY_THROW = 7;
    static constexpr int FIRESPELL3 = 8;
    static constexpr int GUN_RELOAD = 9;
    static constexpr int GUNSHORT = 10;
    static constexpr int HANDGUN_SHOOT = 11;
    static constexpr int HEAVY_ARTILLERY_SHOT = 12;
    static constexpr int LASER_GUN_SHOT = 13;
    static constexpr int LASER_LOAD = 14;
    static constexpr int LASER_LOOP = 15;
    static constexpr int NEGATIVE_EFFECT = 16;
    static constexpr int PLAYER_REVIE = 17;
    static constexpr int POSITIVE_EFFECT = 18;
    static constexpr int REWARD = 19;
    static constexpr int SCI_FI_EXPLOSION = 20;
    static constexpr int SHOTGUN_SHOOT = 21;
    static constexpr int SNIPER_SHOOT = 22;
    static constexpr int SUMMON = 23;

    /// Named as the clips are.
    enum class Sfx {
        // Without written values the enumerators count up from 0, so an insertion shifts the later
        // ones by itself, while the constants above stay as they are.
        area_transition_out,
        Assault_Rifle_Shoot,
        Blast_01,
        button,
        Enemy_Shattered,
        Enemy_Shoot,
        Enemy_Spawn,
        Enemy_Throw,
        Firespell3,
        Gun_Reload,
        gunshort,
        Handgun_Shoot,
        heavy_artillery_shot,
        laser_gun_shot,
        Laser_Load,
        Laser_Loop,
        Negative_Effect,
        Player_Revie,
        Positive_Effect,
        Reward,
        Sci_Fi_Explosion,
        Shotgun_Shoot,
        Sniper_Shoot,
        Summon
    };

    // Index it with a constant or a cast enumerator: Sfx::Reward is 19, which gives "Reward". The
    // size is fixed: a string too many fails to compile, but one too few leaves an empty view at
    // the end.
    static constexpr std::array<std::string_view, 24> idStrings = {
        "area_transition_out",  "Assault_Rifle_Shoot", "Blast_01",        "button",
        "Enemy_Shattered",      "Enemy_Shoot",         "Enemy_Spawn",     "Enemy_Throw",
        "Firespell3",           "Gun_Reload",          "gunshort",        "Handgun_Shoot",
        "heavy_artillery_shot", "laser_gun_shot",      "Laser_Load",      "Laser_Loop",
        "Negative_Effect",      "Player_Revie",        "Positive_Effect", "Reward",
        "Sci_Fi_Explosion",     "Shotgun_Shoot",       "Sniper_Shoot",    "Summon"};
};

}  // namespace Orvik::Components
