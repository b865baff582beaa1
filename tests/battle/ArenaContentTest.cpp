/*
 * Checks the shipped arena content against what battles ask of it. One test loads every area scene
 * that the campaign map lists and tries its areas; the other goes through the battles planned for
 * every map and looks for a template for each enemy. The checks inside the loops mostly do not
 * stop the test, so one run can report several gaps.
 */
#include "battle/maps/AreaManager.h"
#include "battle/maps/MapSceneAreas.h"
#include "battle/tiles/Underground.h"
#include "characters/BattleAssets.h"
#include "characters/enemies/SentryController.h"
#include "data/campaign/MapsGroup.h"
#include "data/enemies/NPCsGroup.h"
#include "data/runs/BattleStatistics.h"
#include "engine/core/Json.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scenes.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using ArenaContentTest = GameDataTest;

/// The campaign map's lists of area scenes, by the kind of area that each must hold.
List<std::pair<std::string, bool>> ListedScenes() {
    const Json document = Assets::Document("Arena/CampaignMap");
    const Json& map = document["MapSceneManager"];
    List<std::pair<std::string, bool>> scenes;
    // The flag says whether a scene of that list must hold a boss area or a normal one.
    for (const auto& [list, boss] : {std::pair("m_TutorialAreasScene", false), std::pair("m_NormalAreasScene", false),
                                     std::pair("m_BossAreasScene", true)}) {
        const Json& names = map[list];
        // An expectation is used because a fatal assertion cannot stand in a function that returns
        // a value. The names that are there are still collected.
        EXPECT_GE(names.Count(), 2) << list << ": a random choice needs two scenes";
        for (int i = 0; i < names.Count(); ++i) scenes.emplace_back(names[i].AsText(), boss);
    }
    return scenes;
}

TEST_F(ArenaContentTest, EveryAreaSceneHoldsAnAreaThatABattleCanBeFoughtIn) {
    for (const auto& [scene, boss] : ListedScenes()) {
        Scenes::LoadNow(scene);
        // Spawn positions are chosen by what the main camera sees, so each scene is given one
        // before its areas are asked.
        Spawn(R"({"tag": "MainCamera", "position": [0, 500, 0], "Camera": {}})");
        const Ref<MapSceneAreas> list = MapSceneAreas::Instance();
        ASSERT_TRUE(list) << scene;
        // One area of the right kind is enough; a scene may hold others beside it.
        EXPECT_TRUE(std::ranges::any_of(list->areas, [boss](const auto& area) { return area->IsBossArea() == boss; }))
            << scene << " has no " << (boss ? "boss" : "normal") << " area";

        for (const Ref<AreaManager>& area : list->areas) {
            EXPECT_FALSE(area->Owner().IsActiveSelf()) << scene << ": an area waits for its map";
            EXPECT_TRUE(area->Contain(area->HeroWorldPosition(0))) << scene << ": the hero lands inside";
            // The request is far above the 10 that are needed, so that it does not limit the count
            // itself.
            EXPECT_GE(area->GetSpawnPositions(1000, area->CenterWorldPos()).Count(), 10) << scene;
            const Ref<SceneObject> catcher = area->Owner().Find("Underground");
            // The tests are chained so that a missing catcher is reported instead of being
            // dereferenced.
            EXPECT_TRUE(catcher && catcher->GetComponent<Underground>() && catcher->GetComponent<BoxCollider>())
                << scene << ": whoever falls is put back";
        }
    }
}

TEST_F(ArenaContentTest, EveryEnemyThatAMapPlansHasItsTemplate) {
    const BattleAssets& assets = BattleAssets::Instance();
    const auto hasTemplate = [&](const EnemyDefinition& enemy) {
        const auto named = [&](const auto& prefab) { return prefab->Name() == enemy.prefabName; };
        // Sentries are looked up only among the sentry templates and every other type only among
        // the robots, so a template in the wrong list counts as missing.
        return enemy.type == IDs::EnemyType::E_SENTRY ? std::ranges::any_of(assets.sentriesPrefab, named)
                                                      : std::ranges::any_of(assets.robotsPrefab, named);
    };

    // A set, so that an enemy that many waves use is named once in the message.
    std::set<std::string> missing;
    bool plansTraps = false;
    for (const Ref<MapData>& map : Game().MapsGroup().GetMaps()) {
        for (const bool hard : {false, true}) {
            // The plan is built for both difficulties, since an enemy may be planned in only one
            // of them.
            const BattleStatistics run(*map, hard);
            for (const Shared<AreaStatistics>& area : run.areaStats) {
                plansTraps = plansTraps || area->spearsTrap > 0;
                // A copy, so that adding the enemies of the waves to the imposters does not change
                // the plan.
                List<int> ids = area->impostersId;
                for (const Shared<WaveStatistics>& wave : area->wavesStats) ids.Append(wave->enemiesOrder);
                for (const int id : ids) {
                    // Every planned id must be known to the group, because its entry is
                    // dereferenced unchecked.
                    const EnemyDefinition& enemy = *Game().NPCsGroup().GetEnemy(id)->definition;
                    if (!hasTemplate(enemy)) missing.insert(enemy.prefabName);
                }
            }
        }
    }
    EXPECT_TRUE(missing.empty()) << "no template for " << fmt::format("{}", fmt::join(missing, ", "));
    // The trap's template is demanded only if some area plans a trap; without one the check passes
    // either way.
    EXPECT_TRUE(!plansTraps || assets.spearTrapPrefab) << "areas plan spear traps, and there is no spear trap";
}

}  // namespace
}  // namespace BW
