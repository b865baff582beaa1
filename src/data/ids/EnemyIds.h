#pragma once

namespace BW::IDs {

/// The enemies that code names. More rows follow them in "Data/EnemiesV2".
enum EnemyID : int {
    R_CREEP_BLUE = 1,
    R_CREEP_PURPLE = 2,
    R_CREEP_RED = 3,
    R_CREEP_GREY = 4,
    R_EMOK_MAGENTA = 5,
    R_EMOK_GREY = 6,
    R_EMOK_PURPLE = 7,
    R_ORB_BLUE = 8,
    R_ORB_RED = 9,
    R_ORB_ORANGE = 10,
    R_ORB_GREY = 11,
    R_ROLLER_BLUE = 12,
    R_ROLLER_GREEN = 13,
    R_ROLLER_RED = 14,
    R_ROLLER_GREY = 15,
    R_TANKER_BLUE = 16,
    R_TANKER_RED = 17,
    R_TANKER_PURPLE = 18,
    R_TANKER_GREY = 19,
    TOWER_SENTRY_BASIC = 20,
    TOWER_SENTRY_FOCUS = 21,
    TOWER_SENTRY_LASER = 22,
    R_TECH = 23,
    R_HERMIT = 24,
    R_BOXY = 25,
    R_BLAST = 26,
    R_JELLYFISH = 27,
    R_TENTACLES = 28,
    R_TECH_2 = 29,
    R_HERMIT_2 = 30,
};

/// Sentries stand on platforms of their own, and never come in waves.
enum EnemyType : int {
    E_NORMAL = 1,
    E_BOSS = 2,
    E_SENTRY = 3,
};

}  // namespace BW::IDs
