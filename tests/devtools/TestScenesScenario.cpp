/*
 * Loads the developer scenes one after another in a running game and checks that each shows its
 * work without a fault, then tests the arc of one of them by itself. A table pairs a scene's name
 * with a check that looks up what it needs in the scene loaded at that moment, so a check makes
 * sense only after its scene has loaded and run. The pilot steers the game and the waiting, while
 * the checks read objects and labels straight from the scene.
 */
#include "characters/hero/PlayerController.h"
#include "devtools/scenes/SADemoScene.h"
#include "devtools/scenes/SceneTestWeapon.h"
#include "devtools/scenes/TestAnimationScene.h"
#include "devtools/scenes/TestLerp.h"
#include "devtools/scenes/TestWeaponMainPanel.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Label.h"
#include "engine/scene/Scenes.h"
#include "framework/debug/DevSetting.h"
#include "pilot/Pilot.h"
#include "pilot/Reports.h"
#include "support/EngineTest.h"
#include "support/ScreenTest.h"

namespace BW {
namespace {

using DevTools::SADemoScene;
using DevTools::TestAnimationScene;
using DevTools::TestLerp;
using Test::SceneTestWeapon;
using Test::TestWeaponMainPanel;

Ref<SceneObject> RootNamed(std::string_view name) {
    for (const Ref<SceneObject>& root : Scenes::Roots()) {
        if (root->Name() == name) return root;
    }
    return nullptr;
}

// A missing label reads as an empty text, so a check fails on the comparison and not on a null
// reference.
std::string TextOf(std::string_view name) {
    for (const Ref<Label>& label : Scenes::FindAll<Label>()) {
        if (label->Owner().Name() == name) return label->Text();
    }
    return "";
}

/// A developer scene, and what shows that it runs.
struct SceneCase {
    std::string_view scene;
    Function<void()> check;
};

const List<SceneCase>& Cases() {
    static const List<SceneCase> cases = {
        {"SceneTestWeapon",
         [] {
             const Ref<PlayerController> hero = SceneTestWeapon::Instance()->Player();
             // An ASSERT in a lambda leaves just that lambda, so the wait, the screen check and
             // the fault count still run for the row.
             ASSERT_TRUE(hero);
             EXPECT_TRUE(hero->Owner().IsActive());
             EXPECT_GT(hero->MaxHP(), 0);
             EXPECT_TRUE(TestWeaponMainPanel::Instance()->Displayed());
         }},
        {"SceneTestAnimation",
         [] {
             const Ref<TestAnimationScene> scene = Scenes::Find<TestAnimationScene>();
             EXPECT_EQ(TextOf("Target"), "Animator");
             EXPECT_THAT(TextOf("FPS"), testing::MatchesRegex("Animator: [0-9]+"));
             Scenes::Find<Toggle>()->SetOn(true);
             // No frame runs between the switch and these checks, so the toggle has to change the
             // group and the label at once.
             EXPECT_EQ(scene->GroupName(), "Mesh Animator");
             EXPECT_EQ(TextOf("Target"), "Mesh Animator");
         }},
        {"SADemoScene",
         [] {
             EXPECT_THAT(TextOf("LoadTime"), testing::StartsWith("Load Time: "));
             EXPECT_THAT(TextOf("Stats"), testing::HasSubstr("Current FPS: "));
             EXPECT_THAT(TextOf("Stats"), testing::HasSubstr("\nTotalUnusedReservedMemory: "));
             EXPECT_GT(Scenes::Find<SADemoScene>()->AverageFps(), 0);
         }},
        {"SceneTestLerp",
         [] {
             // The setting is on for the one frame that puts the target on its arc, and off again
             // before the check, so it does not outlast the row.
             DevSetting::SetEnableDraw(true);
             Engine::EngineTest::RunFrames(1);
             DevSetting::SetEnableDraw(false);
             EXPECT_GT(RootNamed("Target")->Position().y, 1) << "on the arc over the midpoint";
         }},
    };
    return cases;
}

class TestScenesScenario : public EngineTest {};

TEST_F(TestScenesScenario, EachDeveloperSceneLoadsAndRunsWithoutAFault) {
    Pilot pilot;
    pilot.Launch();
    pilot.Run("until scene SceneBattle");
    for (const SceneCase& row : Cases()) {
        SCOPED_TRACE(row.scene);
        Scenes::Load(row.scene);
        pilot.Run(Format("until scene {0} \n wait 3", row.scene));
        row.check();
        pilot.Run("wait 1");
        CheckScreen(pilot, std::string(row.scene));
        EXPECT_EQ(GameState()["faults"].AsNumber(), 0);
    }
}

TEST_F(TestScenesScenario, TheSketchSwingsTheTargetOverTheMidpoint) {
    // Doubled braces come out of Format as single ones, and {0} takes the lerp. Sketch is called
    // directly, so the result needs no frame.
    const auto sketch = [this](float lerp) {
        const Ref<SceneObject> root = Spawn(Format(R"({{"children": {{
            "Sketch": {{"TestLerp": {{"start": "Start", "end": "End", "target": "Target", "lerp": {0}}}}},
            "Start": {{"position": [-2, 1, 0]}}, "End": {{"position": [2, 1, 0]}}, "Target": {{}}}}}})",
                                                   lerp));
        root->GetComponentInChildren<TestLerp>()->Sketch();
        return root;
    };
    // The midpoint is taken down to the ground, so half way round is straight over it, as far as either end.
    const Vec3 target = FollowNames(*sketch(0.5f), "Target")->Position();
    EXPECT_NEAR(target.x, 0, 1e-4f);
    // Each end is 2 across and 1 up from the ground point (0, 0, 0), so the radius is sqrt(4 + 1),
    // about 2.24.
    EXPECT_NEAR(target.y, std::sqrt(5.0f), 1e-4f);

    // Below 0, the start is first pushed away from the end by that share of their distance.
    EXPECT_NEAR(FollowNames(*sketch(-0.5f), "Start")->Position().x, -4, 1e-4f);
}

}  // namespace
}  // namespace BW
