/*
 * Checks which scene and area a battle's map opens next. LoadMap stores small scenes as assets,
 * loads a battle scene whose MapSceneManager has the settings given, and keeps hold of that
 * manager. Open and Next then run its ActiveNextArea routine to the end and return the area or its
 * scene. A choice depends on the ones before it, so the order of calls within a test matters.
 */
#include "battle/maps/MapSceneManager.h"

#include "battle/maps/AreaManager.h"
#include "engine/scene/Scenes.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

/// An area scene with a normal area and, when asked, a boss area.
std::string AreaScene(bool withBoss) {
    // The boss object is in the scene either way, and withBoss only decides whether the areas list
    // names it. Both areas start inactive, so an area found active afterwards was opened by the
    // manager. Doubled braces are how fmt writes a single one.
    return fmt::format(R"({{"children": {{
        "AreaScene": {{"MapSceneAreas": {{"areas": ["Area"{}]}}}},
        "Area": {{"active": false, "AreaManager": {{}}}},
        "Boss": {{"active": false, "AreaManager": {{"m_IsBossArea": true}}}}
    }}}})",
                       withBoss ? R"(, "Boss")" : "");
}

class MapSceneManagerTest : public GameDataTest {
protected:
    /// A battle scene whose map has these settings.
    void LoadMap(std::string_view settings) {
        for (const char* name : {"A", "B", "C"}) Assets::Put(fmt::format("Scenes/{}", name), AreaScene(false));
        Assets::Put("Scenes/Boss", AreaScene(true));
        // The settings are the inside of the manager's JSON object; the braces around them come
        // from this format string.
        Assets::Put("Scenes/Fight",
                    fmt::format(R"({{"children": {{"Map": {{"MapSceneManager": {{{}}}}}}}}})", settings));
        Scenes::LoadNow("Fight");
        m_Map = Scenes::Find<MapSceneManager>();
    }

    /// The area that it opened.
    Ref<AreaManager> Open(bool boss, bool tutorial = false, std::string fixed = "") {
        // Opening an area is a routine that takes its course over frames, so CurrentArea is read
        // only once the handle has stopped running.
        const RoutineHandle opening = Routines::Start(m_Map->ActiveNextArea(boss, tutorial, std::move(fixed)));
        EXPECT_TRUE(RunUntil([&] { return !opening.IsRunning(); }));
        const Ref<AreaManager> area = m_Map->CurrentArea();
        EXPECT_TRUE(area && area->Owner().IsActive());
        return area;
    }

    /// The scene of the area that it opened.
    std::string Next(bool boss = false, bool tutorial = false, std::string fixed = "") {
        const Ref<AreaManager> area = Open(boss, tutorial, std::move(fixed));
        // The area must also be of the kind asked for. The test in which a normal area stands in
        // for a boss therefore calls Open directly.
        EXPECT_EQ(area && area->IsBossArea(), boss);
        return m_Map->LoadedScene();
    }

    Ref<MapSceneManager> m_Map;
};

TEST_F(MapSceneManagerTest, ARandomChoiceUsesEverySceneBeforeOneComesAgain) {
    LoadMap(R"("m_ChooseRandomArea": true, "m_NormalAreasScene": ["A", "B", "C"])");
    List<std::string> scenes;
    for (int i = 0; i < 3; ++i) scenes.push_back(Next());
    // The order is random, so the names are sorted first; a repeat such as B, A, B would still
    // differ from the full list.
    std::ranges::sort(scenes);
    EXPECT_EQ(scenes, List<std::string>({"A", "B", "C"}));

    const std::string last = m_Map->LoadedScene();
    EXPECT_NE(Next(), last) << "after the reset the scene that is loaded is left out";
    EXPECT_EQ(Scenes::IsLoaded(last), false) << "one area scene at a time";
}

TEST_F(MapSceneManagerTest, ARandomChoiceFromOneSceneLoadsItAgain) {
    LoadMap(R"("m_ChooseRandomArea": true, "m_NormalAreasScene": ["A"])");
    EXPECT_EQ(Next(), "A");
    // Leaving out the loaded scene would leave nothing to choose from here, so a list of one has
    // to repeat it.
    EXPECT_EQ(Next(), "A");
    EXPECT_EQ(Next(), "A");
}

TEST_F(MapSceneManagerTest, InOrderTheScenesTakeTurnsAndAFixedSceneCountsForNothing) {
    LoadMap(R"("m_TutorialAreasScene": ["B", "C"])");
    // Without the random setting the fixed C is passed over and the list starts at B. The next
    // call gives C, and the third wraps round to B.
    EXPECT_EQ(Next(false, true, "C"), "B");
    EXPECT_EQ(Next(false, true), "C");
    EXPECT_EQ(Next(false, true), "B");
}

TEST_F(MapSceneManagerTest, ARandomChoiceTakesTheFixedSceneWhenItIsListed) {
    LoadMap(R"("m_ChooseRandomArea": true, "m_TutorialAreasScene": ["A", "B", "C"])");
    EXPECT_EQ(Next(false, true, "C"), "C");
    // The fixed choice uses up its turn like any other, so only A and B are left for this one.
    EXPECT_NE(Next(false, true), "C");
}

TEST_F(MapSceneManagerTest, ABossAreaLeftInTheLoadedSceneIsUsedWithoutLoading) {
    // The boss list names A, so an answer of Boss shows that the loaded scene was kept and its
    // second area opened.
    LoadMap(R"("m_NormalAreasScene": ["Boss"], "m_BossAreasScene": ["A"])");
    EXPECT_EQ(Next(), "Boss");
    const Ref<AreaManager> normal = m_Map->CurrentArea();
    EXPECT_EQ(Next(true), "Boss");
    EXPECT_EQ(m_Map->PrevArea(), normal);
}

TEST_F(MapSceneManagerTest, InTestModeEveryAreaComesFromTheTestListWhoseScenesStandInForTheKindsTheyLack) {
    LoadMap(R"("m_TestMode": true, "m_NormalAreasSceneTest": ["A"], "m_NormalAreasScene": ["B"],
               "m_BossAreasScene": ["Boss"], "m_TutorialAreasScene": ["C"])");
    // The tutorial list names C and the boss list names Boss, yet both requests end up in A, the
    // only scene on the test list.
    EXPECT_EQ(Next(false, true), "A");
    const Ref<AreaManager> boss = Open(true);
    EXPECT_EQ(m_Map->LoadedScene(), "A");
    EXPECT_FALSE(boss && boss->IsBossArea()) << "the test scene has none, and one of its others stands in";

    LoadMap(R"("m_TestMode": true, "m_NormalAreasSceneTest": ["Boss"], "m_BossAreasScene": ["A"])");
    EXPECT_EQ(Next(true), "Boss") << "a test scene with a boss area of its own gives it";
}

}  // namespace
}  // namespace BW
