/*
 * Tests how an area hands out places to spawn at and keeps points within its edges. The fixture
 * spawns one 40-unit area whose corner is at -20, -20, under a camera that sees only its middle,
 * so that some spawn points are in view and others are not. The points in the data are relative to
 * that corner, while the tests compare world positions.
 */
#include "battle/maps/AreaManager.h"

#include "engine/physics/BoxCollider.h"
#include "framework/debug/TextOf.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

/// A camera straight above the origin sees z from -5 to 5, and x from about -2.3 to 2.3 in the portrait window. The
/// area's last point is its spare.
constexpr const char* kArea = R"({"children": {
    "Camera": {"tag": "MainCamera", "position": [0, 20, 0], "rotation": [90, 0, 0],
               "Camera": {"orthographic": true, "orthographicSize": 5}},
    "Area": {
        "position": [-20, 0, -20],
        "AreaManager": {
            "mAreaSize": 40, "mGroundHeight": 1,
            "mSpawnPoints": [[19, 0, 19], [20, 0, 24], [20, 0, 27], [32, 5, 20], [21, 0, 21]],
            "m_BossSpawnPoints": [[20, 0, 30]]
        }
    }
}})";

class AreaManagerTest : public GameDataTest {
protected:
    // The frames let the area start before a test asks it for anything.
    AreaManagerTest() : m_Area(Spawn<AreaManager>(kArea)) { RunFrames(); }

    Ref<AreaManager> m_Area;
};

// The points in the world, at the ground's height of 1.
const Vec3 kInsideNear{-1, 1, -1}, kInsideFar{0, 1, 4};
// The local point 20, 0, 27 becomes 0, 1, 7 and lies beyond the view's 5 in z. The local 32, 5, 20
// becomes 12, 1, 0, beyond the view in x, and its own height of 5 gives way to the ground's.
const Vec3 kOutsideNear{0, 1, 7}, kOutsideFar{12, 1, 0};

TEST_F(AreaManagerTest, ABatchTakesTheNearestUnseenPointsThenTheFarthestSeenOnes) {
    // From the origin the unseen points are 7 and 12 away, nearest first. The one place left goes
    // to the seen point 4 away, not to the one about 1.4 away.
    EXPECT_EQ(m_Area->GetSpawnPositions(3, {}), List<Vec3>({kOutsideNear, kOutsideFar, kInsideFar}));
    EXPECT_TRUE(m_Area->GetSpawnPositions(0, {}).empty());
}

TEST_F(AreaManagerTest, OneEnemyComesFromOutOfViewWhenAskedAndElseFromInView) {
    EXPECT_EQ(m_Area->GetSpawnPosition(true, {}), kOutsideNear);
    const Vec3 seen = m_Area->GetSpawnPosition(false, {});
    // Either seen point will do, but the spare at 1, 1, 1 must not be given while these are free.
    EXPECT_TRUE(seen == kInsideNear || seen == kInsideFar) << TextOf(seen);

    // The points just given rest, while others are left.
    EXPECT_EQ(m_Area->GetSpawnPosition(true, {}), kOutsideFar);
}

TEST_F(AreaManagerTest, WithNothingOutOfViewTheFarthestPointInViewIsTheUnseenOne) {
    // The last point of the new list is again the spare, which leaves two to choose from.
    m_Area->SetEnemySpawnPositions({kInsideNear, kInsideFar, {0, 1, 0}});
    EXPECT_EQ(m_Area->GetSpawnPosition(true, {}), kInsideFar);
}

TEST_F(AreaManagerTest, EachBossPointIsGivenOnceAndThenAnEnemyPointStandsIn) {
    EXPECT_EQ(m_Area->GetBossPosition(), Vec3(0, 1, 10));
    const Vec3 standIn = m_Area->GetBossPosition();
    EXPECT_NE(standIn, Vec3(0, 1, 10));
    EXPECT_TRUE(m_Area->Contain(standIn));
}

TEST_F(AreaManagerTest, APointIsHeldOneUnitInsideTheEdgesAtItsOwnHeight) {
    // The edges are at -20 and 20, so with a margin of 1 both x and z are held between -19 and 19.
    // The height passes through, even at -40.
    EXPECT_EQ(m_Area->ValidatePosition({-20.5f, -40, 3}, 1), Vec3(-19, -40, 3));
    EXPECT_EQ(m_Area->ValidatePosition({25, 7, 30}, 1), Vec3(19, 7, 19));
    // This overload adds the direction times the distance, 0 + 1 * 50, and the result may lie far
    // outside the area.
    EXPECT_EQ(m_Area->ValidatePosition({0, 0, 0}, {1, 0, 0}, 50, 1), Vec3(50, 0, 0)) << "a move is not held";
}

TEST_F(AreaManagerTest, ItsCatcherStaysOnWhenTheGroundMovesAfterTheAreaHasStarted) {
    m_Area->SetGroundHeight(3);
    const Ref<SceneObject> catcher = m_Area->Owner().Find("Underground");
    ASSERT_TRUE(catcher);
    EXPECT_TRUE(catcher->IsActive());
    EXPECT_EQ(catcher->Position(), Vec3(0, -1, 0));
    // At 50 units across and centred on a 40-unit area, the catcher reaches 5 units past each
    // edge.
    EXPECT_EQ(catcher->GetComponent<BoxCollider>()->Size(), Vec3(50, 1, 50));
    EXPECT_TRUE(catcher->GetComponent<BoxCollider>()->IsTrigger());
}

}  // namespace
}  // namespace BW
