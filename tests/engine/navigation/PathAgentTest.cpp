/*
 * Sets up a floor, a pathfinder with two graphs and walking or flying agents, then checks scanned
 * ground, paths and movement. Blocks placed after a scan affect the graphs only once Scan runs
 * again, so tests build first and scan second. The first two tests query the walking graph
 * directly; the others give an agent a destination, let time pass and look at its position,
 * velocity and arrivals.
 */
#include "engine/navigation/PathAgent.h"

#include "engine/navigation/Pathfinder.h"
#include "engine/navigation/Seeker.h"
#include "engine/physics/PhysicsTest.h"

namespace Engine {
namespace {

// Counts the arrival callbacks, because ReachedDestination alone can't show that one came twice or
// at a path's early end.
struct CountingAgent : PathAgent {
    void OnTargetReached() override { ++arrivals; }

    int arrivals = 0;
};

class PathAgentTest : public PhysicsTest {
protected:
    PathAgentTest() {
        TileFloor();
        Block("FlightFloor", {0, -0.5f, 0}, {20, 1, 20});
        // Shrinks each graph to the floor: 20 by 20 nodes of size 1, reaching from -10 to 10. The
        // pathfinder member is initialized before this body runs.
        for (GridGraph& graph : m_Pathfinder->Graphs()) graph.SetDimensions(20, 20, 1);
    }

    static Ref<CountingAgent> Agent(const Vec3& position, const std::string& layer = "Enemy") {
        const auto agent = Walker(position, layer)->Owner().AddComponent<CountingAgent>();
        // At this speed the 14 units between the usual start and goal take about 2.3 seconds,
        // which the time limits below rely on.
        agent->SetMaxSpeed(6);
        return agent;
    }

    Ref<Pathfinder> m_Pathfinder = Clone(Templates::Load<Pathfinder>("Navigation/Pathfinder"));
};

TEST_F(PathAgentTest, AScanFindsGroundAndRoomAndPathsKeepOnlyTheirCorners) {
    Block("Obstacle", {0, 1, -3}, {2, 4, 14});
    // Turns the floor piece under (7, 0, 7) into a trigger, so the walking graph finds no ground
    // there while the flying graph still does.
    Physics::Raycast({7, 1, 7}, -Math::kUp, 2, Mask("Ground")).collider->SetTrigger(true);
    m_Pathfinder->Scan();
    const GridGraph& graph = *m_Pathfinder->FindGraph("Walking AI Graph");

    EXPECT_FALSE(graph.Nearest({0, 0, 0}).isWalkable);
    EXPECT_FALSE(graph.Nearest({7, 0, 7}).isWalkable);
    EXPECT_TRUE(m_Pathfinder->FindGraph("Flying AI Graph")->Nearest({7, 0, 7}).isWalkable);
    // A point outside the grid is answered by its edge: x goes from -30 to -10, and the height
    // comes from the ground.
    EXPECT_TRUE(graph.Nearest({-30, 5, 2.2f}).isWalkable);
    EXPECT_THAT(graph.Nearest({-30, 5, 2.2f}).point, IsNear(Vec3(-10, 0, 2.2f), 1e-4f));

    // A clear line gives one point, the end; the start is not part of the path.
    EXPECT_EQ(graph.FindPath({-8, 0, -8}, {-4.2f, 0, 7.1f}).Count(), 1);
    const List<Vec3> around = graph.FindPath({-5, 0, -5}, {5, 0, -5});
    EXPECT_LE(around.Count(), 5);
    float length = 0;
    // Follows the path leg by leg, with from moving on to each corner. The ball swept along a leg
    // shows that a body of radius 0.5 would clear the wall.
    for (Vec3 from(-5, 0, -5); const Vec3& corner : around) {
        EXPECT_FALSE(
            Physics::SphereCast(from + Math::kUp, 0.5f, corner - from, glm::distance(from, corner), Mask("Obstacle")));
        length += glm::distance(std::exchange(from, corner), corner);
    }
    // The wall leaves a gap only beyond z = 4, so the 10 units of straight line become about 25.
    EXPECT_NEAR(length, 25, 1);
}

TEST_F(PathAgentTest, TheWayBackLeadsOutOfAPenOrAWallToGroundThatCanBeWalkedTo) {
    // The first four blocks close a pen around (5, 0, 5), whose inside is walkable but cut off.
    // The fifth is solid and covers (-5, 0, 5).
    Block("Obstacle", {5, 1, 3}, {5, 2, 1});
    Block("Obstacle", {5, 1, 7}, {5, 2, 1});
    Block("Obstacle", {3, 1, 5}, {1, 2, 3});
    Block("Obstacle", {7, 1, 5}, {1, 2, 3});
    Block("Obstacle", {-5, 1, 5}, {2, 2, 2});
    m_Pathfinder->Scan();
    const GridGraph& graph = *m_Pathfinder->FindGraph("Walking AI Graph");
    const Vec3 start(-8, 0, -8);

    EXPECT_FALSE(graph.WayBack(start, {0, 0, 0})) << "already on ground that the start reaches";
    for (const Vec3& stranded : {Vec3(5, 0, 5), Vec3(-5, 0, 5)}) {
        const std::optional<Vec3> back = graph.WayBack(start, stranded);
        ASSERT_TRUE(back) << stranded.x;
        EXPECT_TRUE(graph.Nearest(*back).isWalkable);
        // The point given back needs no way back itself, so it is ground that the start reaches.
        EXPECT_FALSE(graph.WayBack(start, *back));
        EXPECT_LT(glm::distance(*back, stranded), 4) << "the nearest such ground";
    }
}

TEST_F(PathAgentTest, WalksRoundAWallThatAppearsOnTheWayAndArrivesOnce) {
    const auto agent = Agent({-7, 0, 0});
    EXPECT_FALSE(agent->ReachedDestination());
    agent->SetDestination({7, 0, 0});
    RunSeconds(0.3f);
    EXPECT_THAT(agent->Velocity(), IsNear(Vec3(6, 0, 0), 1e-3f));
    EXPECT_NEAR(agent->Owner().Yaw(), 90, 0.01f);

    // Crosses the straight way from z = -6 to 6, leaving room to pass at both ends.
    Block("Obstacle", {0, 1, 0}, {2, 4, 12});
    m_Pathfinder->Scan();
    RunFrames();
    // About 12 units were left in a straight line, so more than 18 shows that the agent already
    // follows the detour.
    EXPECT_GT(agent->RemainingDistance(), 18);
    ASSERT_TRUE(RunUntil([&] { return agent->ReachedDestination(); }, 4));
    // Time for a second arrival to show up, if standing at the goal wrongly raised one.
    RunSeconds(1.5f);
    EXPECT_THAT(agent->Owner().Position(), IsNear(Vec3(7, 0, 0), agent->EndReachedDistance()));
    EXPECT_EQ(agent->Velocity(), Vec3());
    EXPECT_EQ(agent->arrivals, 1);

    // Setting the same destination again counts as a new trip, reached at once and reported once
    // more.
    agent->SetDestination({7, 0, 0});
    EXPECT_TRUE(agent->ReachedDestination());
    RunFrames();
    EXPECT_EQ(agent->arrivals, 2);
    agent->SetDestination({7, 0, 5});
    EXPECT_FALSE(agent->ReachedDestination());
}

TEST_F(PathAgentTest, AChasmEndsAWalkersPathShortButNotAFlyers) {
    // Spans the full depth of the floor, so there is no way round on foot.
    Block("Hole", {0, 1, 0}, {4, 4, 20});
    const auto walker = Agent({-7, 0, -4});
    const auto flyer = Agent({-7, 0, 4}, "EnemyFlying");
    flyer->Owner().AddComponent<Seeker>()->SetGraph("Flying AI Graph");
    walker->SetDestination({7, 0, -4});
    flyer->SetDestination({7, 0, 4});
    RunSeconds(3);

    // The callback comes at the end of the shortened path, although the destination itself is not
    // reached.
    EXPECT_EQ(walker->arrivals, 1);
    EXPECT_FALSE(walker->ReachedDestination());
    EXPECT_NEAR(walker->Owner().Position().x, -3, 0.25f);
    EXPECT_TRUE(flyer->ReachedDestination());

    // A target that hugs the edge stands on no walkable node, yet can be reached.
    walker->SetDestination({-2.4f, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return walker->ReachedDestination(); }, 2));
}

TEST_F(PathAgentTest, ArrivesBesideSomeoneWhoStandsOnItsDestination) {
    // Being kinematic, this body can't be pushed off the spot.
    Walker({5, 0, 0})->SetKinematic(true);
    const auto agent = Agent({});
    agent->SetDestination({5, 0, 0});
    ASSERT_TRUE(RunUntil([&] { return agent->ReachedDestination(); }, 2));
    RunSeconds(1.2f);
    // The agent settles one unit short, beside the other body.
    EXPECT_THAT(agent->Owner().Position(), IsNear(Vec3(4, 0, 0), 0.02f));
    EXPECT_EQ(agent->Velocity(), Vec3());
    EXPECT_EQ(agent->arrivals, 1);
}

TEST_F(PathAgentTest, StandsWhileStoppedOrDisabledAndThenGoesOn) {
    const auto agent = Agent({});
    agent->SetDestination({-8, 0, 0});
    const Action<bool> holds[] = {[&](bool hold) { agent->SetStopped(hold); },
                                  [&](bool hold) { agent->SetEnabled(!hold); }};
    for (const Action<bool>& hold : holds) {
        // Gets the agent moving, so that each hold catches it on its way.
        RunFrames(4);
        hold(true);
        const Mat4 pose = agent->Owner().WorldMatrix();
        RunSeconds(0.6f);
        EXPECT_EQ(agent->Owner().WorldMatrix(), pose);
        EXPECT_EQ(agent->Velocity(), Vec3());
        // Stopping keeps the path, while disabling drops it.
        EXPECT_EQ(agent->HasPath(), agent->IsEnabled());
        hold(false);
    }
    // The destination outlives both holds, as it is set just once.
    EXPECT_TRUE(RunUntil([&] { return agent->arrivals == 1; }, 2));
}

}  // namespace
}  // namespace Engine
