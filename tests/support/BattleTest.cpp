/*
 * Builds a battle scene from JSON, starts it with a fixed random seed, and offers helpers to plan
 * waves and spawn enemies in it. The starting helpers all go through LaunchBattle, which prepares
 * the save data and templates, loads the scene and only then initialises the battle. The spawning
 * and planning helpers use the running battle, so they must come after one of those.
 */
#include "support/BattleTest.h"

#include "battle/maps/AreaManager.h"
#include "battle/maps/BattleMap.h"
#include "data/campaign/MapsGroup.h"
#include "data/enemies/NPCsGroup.h"
#include "data/ids/ModIds.h"
#include "data/progress/TutorialsGroup.h"
#include "engine/math/Random.h"
#include "engine/scene/Scenes.h"

namespace BW {

namespace {

constexpr const char* kScene = "SceneBattleUnderTest";

/// The template "Test/OpenArea".
constexpr const char* kOpenArea = R"({
    "active": false,
    "AreaManager": {
        "mAreaSize": 80, "m_CameraDirection": "WestSouth", "m_HeroPositions": [[40, 0, 40]],
        "m_BossSpawnPoints": [[40, 0, 55]],
        "mSpawnPoints": [[28, 0, 28], [28, 0, 52], [52, 0, 28], [52, 0, 52], [20, 0, 60], [60, 0, 20], [5, 0, 5]]
    },
    "children": {
        "Floor": {
            "layer": "Ground", "tag": "Ground", "position": [40, -1, 40], "BoxCollider": {"size": [80, 2, 80]},
            "MeshRenderer": {"mesh": {"parts": [{"size": [80, 2, 80], "color": "#8FAEDC"}]}, "castShadows": false}
        }
    }
})";

// The name in "areas" refers to the sibling object "Area", so the two must be renamed together.
constexpr const char* kOpenScene =
    R"({"children": {"AreaScene": {"MapSceneAreas": {"areas": ["Area"]}}, "Area": {"extends": "Test/OpenArea"}}})";

/// The fixture has done the start-up, and starts the battle itself.
std::string SceneText(bool realScreens, const std::string& changes) {
    const char* standIn =
        R"("Screens": null, "Tutorials": null, "SystemPanel": null, "StandIn": {"StandInScreens": {}},)";
    return fmt::format(
        R"({{"extends": "Scenes/SceneBattle", "children": {{{} {}{} "Entry": null, "Initializer": null}}}})",
        realScreens ? "" : standIn, changes, changes.empty() ? "" : ",");
}

}  // namespace

void BattleTest::LaunchBattle(const Setup& setup) {
    for (const Enumerator& tutorial : Enumerators<TutorialId>())
        Game().TutorialsGroup().Finish(static_cast<TutorialId>(tutorial.value));
    Game().MapsGroup().UnlockAll();
    Game().MapsGroup().SetCurrentMap(setup.map, setup.hard);

    Assets::Put("Test/OpenArea", kOpenArea);
    // Both templates must be in place before the scene is loaded by name.
    Assets::Put(std::string("Scenes/") + kScene, SceneText(setup.realScreens, setup.changes));
    Scenes::LoadNow(kScene);
    Time::SetScale(1);
    // Seeded after loading and right before the battle starts, so random numbers used while
    // loading do not shift those of the battle.
    Random::Seed(setup.seed);
    RunFrames();
    Fight().Init();
}

void BattleTest::StartBattle(const Setup& setup) {
    LaunchBattle(setup);
    ASSERT_TRUE(RunUntilState(BattleState::Run));
}

// Takes the setup by value because it adds its own member to `changes`, after a comma if the
// caller already gave some.
void BattleTest::StartQuietBattle(Setup setup) {
    Assets::Put("Scenes/SceneMap_Open", kOpenScene);
    setup.changes += setup.changes.empty() ? "" : ",";
    setup.changes += R"("Map": {"MapSceneManager": {"m_TestMode": true, "m_NormalAreasSceneTest": ["SceneMap_Open"]}})";
    LaunchBattle(setup);
    // Paused before any time runs, so that no wave can start on the way to the Run state.
    Fight().PauseMapProcess(true);
    // A failed assertion leaves just this helper, and the calling test goes on.
    ASSERT_TRUE(RunUntilState(BattleState::Run));
    BattleMap::Instance()->CurrentArea()->ScanPathFinding();
}

AreaStatistics& BattleTest::PlanWaves(int areaIndex, const List<List<int>>& waves) {
    AreaStatistics& area = *Stats().areaStats[areaIndex];
    // A copy, not a reference, because the list is cleared below. The area must have at least one
    // wave to copy from.
    const WaveStatistics blank = *area.wavesStats.front();
    // Assigns just the base part of the area: everything in it but the id returns to its default,
    // and the wave list is untouched.
    static_cast<AreaExtras&>(area) = {.areaId = area.areaId};
    area.wavesStats.clear();
    area.totalEnemies = 0;
    for (const List<int>& ids : waves) {
        const auto wave = MakeShared<WaveStatistics>(blank);
        // Taken before the wave is added, so indexes start at 0. Waves {{1, 1}, {2}} get indexes 0
        // and 1, and a total of 3 enemies.
        wave->index = area.wavesStats.Count();
        wave->enemiesOrder = ids;
        area.wavesStats.push_back(wave);
        area.totalEnemies += ids.Count();
    }
    return area;
}

StandInScreens& BattleTest::Screens() {
    // Throws std::bad_cast in a battle started with `realScreens`.
    return dynamic_cast<StandInScreens&>(BattleScreens::Current());
}

Ref<EnemyController> BattleTest::SpawnEnemy(IDs::EnemyID id, Vec3 offset, int level) {
    const EnemyDefinition& definition = *Game().NPCsGroup().GetEnemy(static_cast<int>(id))->definition;
    // The offset counts from where the hero stands at the moment of the call.
    return Fight().SpawnEnemy(definition, level, HeroPosition() + offset, true);
}

Ref<EnemyController> BattleTest::SpawnWorkingEnemy(IDs::EnemyID id, Vec3 offset, int level) {
    const Ref<EnemyController> enemy = SpawnEnemy(id, offset, level);
    // ASSERT_TRUE cannot be used in a function that returns a value. On a timeout the test is
    // marked as failed, but the enemy is still returned.
    EXPECT_TRUE(RunUntil([&] { return enemy->StartedStateMachine(); }));
    return enemy;
}

Ref<EnemyController> BattleTest::SpawnDummy(Vec3 offset, float hp) {
    const auto firstRobot = static_cast<IDs::EnemyID>(Game().NPCsGroup().GetEnemies().front()->Id());

    // Enemies grow four times as fast in a lesson.
    const int lesson = std::exchange(Fight().inTutorialId, 1);
    const Ref<EnemyController> enemy = SpawnEnemy(firstRobot, offset);
    // Put back at once, so the lesson number affects this one spawn.
    Fight().inTutorialId = lesson;

    // With None as the default the state machine starts without moving or attacking. The usual
    // state is restored after the start, which does not set the enemy going.
    const EnemyState::State usualState = std::exchange(enemy->defaultState, EnemyState::State::None);
    // The maximum goes first, so a large value such as the default 1e6 is within it when the
    // current hit points are set.
    enemy->SetCurMaxHP(hp);
    enemy->SetCurHP(hp);
    EXPECT_TRUE(RunUntil([&] { return enemy->StartedStateMachine(); }));
    enemy->defaultState = usualState;
    return enemy;
}

void BattleTest::ProtectHero() {
    Hero().AddMod(IDs::MOD_GOD, {1});
}

bool BattleTest::RunUntilState(BattleState state, float seconds) {
    return RunUntil([=] { return Fight().CurState() == state; }, seconds);
}

}  // namespace BW
