#pragma once

#include "battle/flow/Battle.h"
#include "battle/hub/PoolsManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/hero/PlayerController.h"
#include "support/GameDataTest.h"
#include "support/StandInScreens.h"

namespace BW {

/// The real campaign scene, for a player who has finished the tutorials. Change the save first (weapon, skill, level),
/// and then start one kind of battle.
class BattleTest : public GameDataTest {
protected:
    struct Setup {
        int map = 3;
        bool hard = false;
        std::uint64_t seed = 1;

        /// Keeps the scene's own screens, in place of StandInScreens.
        bool realScreens = false;

        /// Members to merge into the scene's "children", such as `"Battle": {"BattleManager": {...}}`.
        std::string changes;
    };

    /// Loads the scene and starts its battle, without letting any time pass.
    void LaunchBattle(const Setup& setup);

    /// Runs on until the hero stands in the first area, two seconds before the first wave.
    void StartBattle(const Setup& setup);
    void StartBattle() { StartBattle({}); }

    /// The hero stands in the middle of a wide, bare floor. The battle runs, but no wave and no pick ever comes.
    void StartQuietBattle(Setup setup);
    void StartQuietBattle() { StartQuietBattle({}); }

    /// Replaces what is to come in an area of the run with just these waves of enemy ids.
    static AreaStatistics& PlanWaves(int areaIndex, const List<List<int>>& waves);

    static Battle& Fight() { return *Battle::Instance(); }
    static BattleStatistics& Stats() { return *Fight().BattleStats(); }
    static PoolsManager& Pools() { return *PoolsManager::Instance(); }
    static PlayerController& Hero() { return *Battle::Player(); }
    static Vec3 HeroPosition() { return Hero().Owner().Position(); }
    static StandInScreens& Screens();

    /// A standalone enemy at that offset from the hero. It takes two seconds to appear.
    static Ref<EnemyController> SpawnEnemy(IDs::EnemyID id, Vec3 offset, int level = 1);

    /// The same, but it returns when the enemy has started working.
    static Ref<EnemyController> SpawnWorkingEnemy(IDs::EnemyID id, Vec3 offset, int level = 1);

    /// A working enemy that neither moves nor attacks, with that many hit points.
    static Ref<EnemyController> SpawnDummy(Vec3 offset, float hp = 1e6f);

    /// From now on nothing hurts the hero.
    static void ProtectHero();

    static bool RunUntilState(BattleState state, float seconds = 10);
};

}  // namespace BW
