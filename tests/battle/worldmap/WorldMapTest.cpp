/*
 * Checks which plot the world map puts in focus, how hard mode changes the sun, and when the
 * camera counts as moving. The fixture spawns five plots, three of them with a map. The focus test
 * is one chain of moves: each starts from the focus the last one left, and that decides the
 * direction of the search. The camera test spawns its own object and shifts it step by step.
 */
#include "battle/worldmap/MapView.h"
#include "battle/worldmap/WorldMap.h"
#include "battle/worldmap/WorldMapCamera.h"
#include "engine/render/Light.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

class WorldMapTest : public EngineTest {
protected:
    WorldMapTest() {
        m_World = Spawn<WorldMap>(R"({
            "WorldMap": {"m_MapViews": ["P0", "P1", "P2", "P3", "P4"], "m_DirectionLight": "Sun",
                         "m_NormalModeColor": "#FFFFFF", "m_HardModeColor": "#FF0000"},
            "children": {"Sun": {"Light": {}}, "P0": {"MapView": {}}, "P1": {"MapView": {}}, "P2": {"MapView": {}},
                         "P3": {"MapView": {}}, "P4": {"MapView": {}}}})");
        // P2 and P4 stay uninitialized and so count as plots without a map: one gap in the middle
        // and one at the upper end.
        for (const char* name : {"P0", "P1", "P3"}) View(name).initialized = true;
    }

    MapView& View(std::string_view name) const { return *m_World->Owner().Find(name)->GetComponent<MapView>(); }

    /// The plots that are shown, as their numbers.
    std::string Shown() const {
        // Adds the digit of each active plot, so P0 and P1 together read 01.
        std::string shown;
        for (const char* name : {"P0", "P1", "P2", "P3", "P4"}) {
            if (View(name).Owner().IsActiveSelf()) shown += name[1];
        }
        return shown;
    }

    Ref<WorldMap> m_World;
};

TEST_F(WorldMapTest, AFocusSkipsPlotsWithoutAMapInItsDirectionOfTravel) {
    m_World->MoveToMap(0);
    EXPECT_EQ(m_World->GetFocusedMap(), &View("P0"));
    EXPECT_EQ(Shown(), "01");

    // P2 has no map and the travel goes up from P0, so the search goes on to P3. The shown plots
    // are the focus and its neighbours, with or without a map.
    m_World->MoveToMap(2);
    EXPECT_EQ(m_World->GetFocusedMap(), &View("P3")) << "upwards from a lower focus";
    EXPECT_EQ(Shown(), "234");

    m_World->MoveToMap(2);
    EXPECT_EQ(m_World->GetFocusedMap(), &View("P1")) << "downwards from a higher focus";

    m_World->MoveToMap(99);
    EXPECT_EQ(m_World->GetFocusedMap(), &View("P1")) << "the last plot has no map, so nothing above the focus has";

    // Above P3 there is just P4, which has no map, while below it P1 can still be reached.
    m_World->MoveToMap(3);
    EXPECT_FALSE(m_World->CanMoveToNextMap());
    EXPECT_TRUE(m_World->CanMoveToPrevMap());
}

TEST_F(WorldMapTest, HardModeBrightensAndReddensTheSun) {
    const Ref<Light> sun = m_World->Owner().Find("Sun")->GetComponent<Light>();
    m_World->SetHardMode(true);
    EXPECT_FLOAT_EQ(sun->Intensity(), 2);
    EXPECT_EQ(sun->GetColor(), Color(1, 0, 0, 1));
    m_World->SetHardMode(false);
    EXPECT_FLOAT_EQ(sun->Intensity(), 1.3f);
}

TEST_F(WorldMapTest, TheCameraIsStillWhileItCreepsLessThanAHalfTenthAFrame) {
    const Ref<WorldMapCamera> camera = Spawn<WorldMapCamera>(R"({"WorldMapCamera": {"m_Cam": "."}, "Camera": {}})");
    // Frames run first, so the camera has a settled position to measure the first step from.
    RunFrames();
    const auto moving = [&](Vec3 step) {
        camera->Owner().SetPosition(camera->Owner().Position() + step);
        RunFrames();
        return camera->CameraIsMoving();
    };
    // The campaign screen takes no change of mode while the camera moves, so a camera that settles slowly must not
    // keep the buttons dead.
    EXPECT_FALSE(moving({0.04f, 0, 0.04f}));
    // The step before this was about 0.057 long, but 0.04 on each axis, and counted as still. Here
    // 0.06 on one axis is enough.
    EXPECT_TRUE(moving({0.06f, 0, 0}));
    // A downward step counts by its size, whatever its sign.
    EXPECT_TRUE(moving({0, -0.06f, 0}));
    EXPECT_FALSE(moving({}));
}

}  // namespace
}  // namespace BW
