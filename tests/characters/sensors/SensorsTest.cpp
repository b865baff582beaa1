/*
 * Checks what sensors, a view cone, a laser sight and a path-driven agent make of a scene built
 * from simple colliders. Targets and walls are placed by yaw and distance from the world's origin,
 * on separate layers, so that each component can tell what to look for from what blocks it. Some
 * checks call a sensor directly, while others run frames first to let a component scan, redraw or
 * move.
 */
#include "characters/base/MiscNavMeshAgent.h"
#include "characters/sensors/FOV.h"
#include "characters/sensors/TargetsSensor.h"
#include "characters/weapons/WeaponLaserSight.h"
#include "engine/navigation/PathAgent.h"
#include "engine/render/effects/LineRenderer.h"
#include "engine/render/mesh/MeshRenderer.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

class SensorsTest : public EngineTest {
protected:
    Ref<SceneObject> Place(const char* json, float yaw, float distance) {
        const Ref<SceneObject> object = Spawn(json);
        // Yaw 0 points along z, so a target at yaw 0 stands straight behind a wall placed at the
        // same yaw and a shorter distance.
        object->SetPosition(Math::DirectionOfYaw(yaw) * distance);
        return object;
    }
    Ref<SceneObject> Target(float yaw, float distance) {
        return Place(R"({"layer": "Enemy", "SphereCollider": {"radius": 0.5}})", yaw, distance);
    }
    Ref<SceneObject> Wall(float yaw, float distance) {
        return Place(R"({"layer": "Obstacle", "BoxCollider": {"size": [1, 4, 1]}})", yaw, distance);
    }
    Ref<TargetsSensor> Sensor(bool autoScan) {
        // The braces of the JSON are doubled because fmt reads single ones as placeholders. The
        // one real placeholder takes autoScan, which fmt writes as true or false.
        return Spawn<TargetsSensor>(fmt::format(R"({{"TargetsSensor": {{
            "mTargetLayerMask": "Enemy", "mObstacleLayerMask": "Obstacle", "mAutoScanBySensor2P": {},
            "mSensor2P": {{"rangeFrontSight": 10, "angleFrontSight": 90, "rangeBackSight": 3, "angleBackSight": 180}},
            "mSensor4P": {{"rangeFrontSight": 10, "angleFrontSight": 90, "rangeSideSight": 4, "angleSideSight": 90,
                          "rangeBackSight": 20, "angleBackSight": 180}}}}}})",
                                                autoScan));
    }
};

TEST_F(SensorsTest, SectorsAcceptByAngleAndRange) {
    // Sector angles are full widths, so 90 reaches 45 degrees to each side: yaw 40 is inside the
    // front and 50 is not. Yaw -60 at 3 lies in the side sector, which the two-sided check does
    // not have. Straight behind, the two-sided check takes 2 and refuses 4, as its back range is
    // 3.
    const struct {
        float yaw, distance;
        bool inTwo, inFour;
    } cases[] = {{40, 8, true, true},  {50, 8, false, false}, {-60, 3, false, true},
                 {0, 12, true, false}, {180, 2, true, false}, {180, 4, false, false}};
    const Ref<TargetsSensor> sensor = Sensor(false);
    for (const auto& c : cases) {
        const Ref<SceneObject> target = Target(c.yaw, c.distance);
        EXPECT_EQ(sensor->CheckTargetIn2SidesSensor(*target), c.inTwo) << c.yaw << " " << c.distance;
        EXPECT_EQ(sensor->CheckTargetIn4SidesSensor(*target), c.inFour) << c.yaw << " " << c.distance;
    }
}

TEST_F(SensorsTest, AutoScanTakesTheNearestInSightUntilItIsDisabled) {
    const Ref<SceneObject> far = Target(-30, 9), near = Target(30, 7);
    // The nearest target of all, but hidden by the wall in front of it, so the scan has to pass it
    // over for the one at 7.
    Target(0, 5);
    Wall(0, 3);
    const Ref<TargetsSensor> sensor = Sensor(true);
    EXPECT_EQ(sensor->CurrentTarget(), near);

    near->SetActive(false);
    RunSeconds(0.3f);
    EXPECT_EQ(sensor->CurrentTarget(), far);

    // Once disabled, the sensor keeps its last target. The nearer one is back for 2.5 seconds, far
    // longer than the 0.3 that sufficed for a new scan above.
    sensor->SetEnabled(false);
    near->SetActive(true);
    RunSeconds(2.5f);
    EXPECT_EQ(sensor->CurrentTarget(), far);
}

TEST_F(SensorsTest, AConeOfViewIsCutByObstacles) {
    const Ref<SceneObject> seen = Target(30, 6);
    // One target is hidden by the wall and the other lies outside the cone, though all three are
    // at the same distance, within the radius of 8.
    Target(0, 6);
    Target(60, 6);
    Wall(0, 3);
    const Ref<FOV> view = Spawn<FOV>(R"({"MeshRenderer": {},
        "FOV": {"mViewRadius": 8, "mTargetMask": "Enemy", "mObstacleMask": "Obstacle", "mViewMeshFilter": "."}})");
    RunFrames();
    // The triangles fan out from the viewer, one between each two neighbouring points on the edge:
    // 19 + 4 = 23 points give 22 triangles.
    EXPECT_THAT(view->VisibleTargets(), testing::ElementsAre(seen));
    // 19 rays, and two more points at each side of the wall.
    EXPECT_EQ(view->GetComponent<MeshRenderer>()->SharedMesh()->TriangleCount(), 19 + 4 - 1);
}

TEST_F(SensorsTest, ALaserEndsAtTheFirstWall) {
    const Ref<WeaponLaserSight> laser = Spawn<WeaponLaserSight>(
        R"({"LineRenderer": {}, "WeaponLaserSight": {"mLaserRange": 10, "mObstacleLayerMask": "Obstacle"}})");
    const LineRenderer& line = *laser->GetComponent<LineRenderer>();
    RunFrames();
    EXPECT_FLOAT_EQ(line.Point(1).z, 10);
    Wall(0, 3.5f);
    RunFrames();
    // The wall is 1 deep with its middle at 3.5, so the beam stops at its near face, at 3.
    EXPECT_NEAR(line.Point(1).z, 3, 0.01f);
}

TEST_F(SensorsTest, ADrivenAgentReportsItsArrivalOnce) {
    // The driver is a plain object and not part of the scene, so the test calls its Update by hand
    // after each frame, once the agent has moved.
    MiscNavMeshAgent driver(Spawn<PathAgent>(R"({"PathAgent": {"maxSpeed": 6}})"));
    int steps = 0, arrivals = 0;
    driver.onMoving = [&] { ++steps; };
    driver.onFinished = [&] { ++arrivals; };
    driver.Start({3, 0, 0});
    // At a top speed of 6 the way of 3 takes at least half a second, about 30 frames. The rest of
    // the 120 frames would show an arrival reported again.
    for (int i = 0; i < 120; ++i) {
        RunFrames();
        driver.Update(Time::Delta());
    }
    EXPECT_GT(steps, 20);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(driver.IsRunning());
}

}  // namespace
}  // namespace BW
