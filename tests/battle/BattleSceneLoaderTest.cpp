/*
 * Loads a map's scene beside the one already open and unloads it again, waiting on the loader
 * through a small coroutine and counting both completion callbacks.
 */
#include "battle/flow/BattleSceneLoader.h"

#include "support/EngineTest.h"

namespace BW {
namespace {

using BattleSceneLoaderTest = EngineTest;

Routine IEWait(WaitForMapLoader wait) {
    co_await wait;
}

TEST_F(BattleSceneLoaderTest, LoadsAMapBesideTheBattleAndUnloadsIt) {
    Assets::Put("Scenes/Fight", "{}");
    Assets::Put("Scenes/Cliffs", "{}");
    Scenes::LoadNow("Fight");
    // An empty loader has nothing to wait for, so the routine ends within Start.
    EXPECT_FALSE(Routines::Start(IEWait({})).IsRunning());

    int completed = 0;
    const auto count = [&] { ++completed; };
    const RoutineHandle load = Routines::Start(IEWait(BattleSceneLoader::LoadMap("Maps/Cliffs.json", nullptr, count)));
    ASSERT_TRUE(RunUntil([&] { return !load.IsRunning(); }));
    EXPECT_TRUE(Scenes::IsLoaded("Cliffs"));

    BattleSceneLoader::UnloadCurrentMap(nullptr, count);
    // Two, because the load has already called the same callback once.
    ASSERT_TRUE(RunUntil([&] { return completed == 2; }));
    EXPECT_FALSE(Scenes::IsLoaded("Cliffs"));
    EXPECT_TRUE(Scenes::IsLoaded("Fight"));
}

}  // namespace
}  // namespace BW
