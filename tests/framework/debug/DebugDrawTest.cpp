/*
 * Draws each debug shape and reads the result back from DebugLines, the shared store that the
 * drawing calls fill with segments. Drawing starts switched off, so a test that expects lines has
 * to call SwitchOn first. The grid nodes are checked by their returned points and need no drawing.
 */
#include "framework/debug/DebugDraw.h"

#include "engine/render/DebugLines.h"
#include "framework/debug/DebugDrawGizmos.h"
#include "framework/debug/DebugDrawHandles.h"
#include "framework/debug/DevSetting.h"
#include "support/EngineTest.h"

namespace Orvik {
namespace {

using testing::ElementsAre;

using namespace DebugDraw;

class DebugDrawTest : public EngineTest {
protected:
    /// Also wipes what was drawn before.
    static void SwitchOn() {
        DevSetting::SetEnableDraw(false);
        DevSetting::SetEnableDraw(true);
    }
};

TEST_F(DebugDrawTest, PlayersSeeNothing) {
    DrawCircle({}, Color{1, 0, 0, 1}, 3.0f, 2.0f, true);
    DrawLine({}, Math::kUp, Color::White());
    EXPECT_EQ(DebugLines::Count(), 0);
}

TEST_F(DebugDrawTest, ShapesHaveTheirLinesAndReach) {
    const Ref<SceneObject> eye = SceneObject::Create("Eye");
    const std::array<Vec3, 3> path = {Vec3(), Math::kUp, Math::kRight};
    // The max is taken per axis over both ends of the segments, so it need not be a point that was
    // drawn. For the local cube, size (1, 2, 3) times scale 2 is (2, 4, 6); the yaw of 90 swaps x
    // and z to (6, 4, 2), and half of that is (3, 2, 1).
    const struct {
        Action<> draw;
        int lines;
        Vec3 max;
    } shapes[] = {
        {[] { DrawPoint({}, 2.0f); }, 3, {1, 1, 1}},
        {[] { DrawCircle({}, 2.0f); }, 90, {2, 0, 2}},
        {[] { DrawGizmosCircle({}, Vec3(), 2.0f); }, 90, {2, 0, 2}},
        {[] { DrawWireSphere({}); }, 108, {1, 1, 1}},
        {[] { DrawCylinder({}, Vec3(0, 4, 0)); }, 278, {1, 4, 1}},
        {[] { DrawCone({}, Vec3(0, 2, 0)); }, 184, {2, 2, 2}},
        {[] { DrawArrow({}, Vec3(0, 0, 3)); }, 185, {0.268f, 0.268f, 3}},
        {[] { DrawCapsule({}, Vec3(0, 4, 0)); }, 384, {1, 4, 1}},
        {[] { DrawGizmosBounds(Math::kUp, {Math::kRight, Vec3(2)}); }, 12, {2, 2, 1}},
        {[] { DrawLocalCube(Math::Compose({}, Math::FromYaw(90), Vec3(2)), {1, 2, 3}); }, 12, {3, 2, 1}},
        {[] { DrawColoredRectangle({1, 1, 9}, 2, 4, Color::White()); }, 4, {2, 3, 0}},
        {[] { DrawGridLines(Vec3(), 2, 3, 1); }, 7, {2, 0, 3}},
        {[&] { DrawPathGizmos(path, {}, true); }, 3 + 3 * 12, {1.05f, 1.05f, 0.05f}},
        {[&] { DrawFOV({.root = eye, .viewAngle = 90, .range = 2, .directionAngle = 45}); }, 19, {2, 0, 2}},
        {[&] { DrawFOV({.root = eye, .viewAngle = 3, .range = 2}); }, 2, {0.052f, 0, 2}},
    };
    for (const auto& shape : shapes) {
        SCOPED_TRACE(&shape - shapes);
        // Segments pile up from one shape to the next, so without this the counts would include
        // the earlier rows.
        SwitchOn();
        shape.draw();
        Vec3 max(-100);
        for (const auto& [from, to] : DebugLines::Segments()) max = glm::max(max, glm::max(from, to));
        EXPECT_EQ(DebugLines::Count(), shape.lines);
        EXPECT_LT(glm::distance(max, shape.max), 0.01f);
    }
}

TEST_F(DebugDrawTest, ObstaclesCutTheFan) {
    SwitchOn();
    Spawn(R"({"position": [0, 0, 3], "BoxCollider": {}})");
    DrawFOV({.root = SceneObject::Create("Eye"), .viewAngle = 0, .range = 9, .obstacleLayer = LayerMask::All()});
    // The box is centred at z = 3 and the ray stops at its near face, 3 - 0.5 = 2.5, instead of
    // running to the range of 9.
    EXPECT_NEAR(DebugLines::Segments()[0].second.z, 2.5f, 0.01f);
}

TEST_F(DebugDrawTest, GridNodesRunAlongZFirst) {
    // With the last argument true the grid is centred on the origin: two cells of size 2 span -2
    // to 2, with their middles at -1 and 1. Without it the origin is the corner, so the first
    // middle lies at 0.5.
    EXPECT_THAT(DebugDrawHandles::BuildGridNodes({}, 2, 2, 2, true),
                ElementsAre(Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, -1), Vec3(1, 0, 1)));
    EXPECT_THAT(DebugDrawHandles::BuildGridNodes({0, 5, 0}, 1, 2, 1),
                ElementsAre(Vec3(0.5f, 5, 0.5f), Vec3(0.5f, 5, 1.5f)));
}

}  // namespace
}  // namespace Orvik
