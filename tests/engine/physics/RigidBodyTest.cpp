/*
 * Runs bodies through whole frames and checks where they end up, how evenly they get there and
 * what they report touching. Most bodies are capsules with their feet at their position, so a
 * height of 0 means standing on the floor, and a radius of 0.5 gives the distances at which they
 * stop. A test places its scenery and bodies, sets them going through a component that moves them
 * in each physics step, lets frames or seconds pass, and then compares positions, velocities or
 * logged collisions.
 */
#include "engine/physics/PhysicsTest.h"

namespace Engine {
namespace {

/// Moves its body in each physics step, as the joystick does.
struct Pusher : Component {
    void OnPhysicsStep() override {
        // The target is worked out afresh from where the body is now, so a body held up by a wall
        // does not build up a distance to catch up on.
        const Ref<RigidBody> body = GetComponent<RigidBody>();
        body->MovePosition(body->Position() + velocity * Time::Delta());
    }

    Vec3 velocity;
};

class RigidBodyTest : public PhysicsTest {
protected:
    // A second call only changes the velocity, since both components are reused. A velocity of
    // zero leaves the pusher in place, asking for the spot where the body already is.
    static void Push(Ref<RigidBody> body, const Vec3& velocity) {
        body->Owner().GetOrAddComponent<Pusher>()->velocity = velocity;
        body->Owner().GetOrAddComponent<TouchLog>();
    }

    /// Fails unless the object goes the same way in each of the frames.
    static void ExpectSteady(SceneObject& object, const Vec3& velocity, int frames) {
        // Comparing frame by frame catches a single hitch that the total distance would hide. A
        // failed assertion leaves only this helper, and the test goes on.
        for (int i = 0; i < frames; ++i) {
            const Vec3 before = object.Position();
            RunFrames();
            ASSERT_THAT(object.Position() - before, IsNear(velocity * Time::Delta(), 0.002f)) << "frame " << i;
        }
    }
};

TEST_F(RigidBodyTest, LandsOnceRestsExactlyStillAndFallsWhenItsTileGoes) {
    const auto tile = Block("Ground", {0, -0.5f, 0}, {5, 1, 5});
    const auto body = Walker({1, 2, 1});
    const auto log = body->Owner().AddComponent<TouchLog>();
    RunSeconds(1);
    const Vec3 rest = body->Owner().Position();
    EXPECT_THAT(rest, IsNear(Vec3(1, 0, 1), 0.001f));
    RunSeconds(3);
    // Compared exactly, so even the slightest creep or jitter over three seconds fails.
    EXPECT_EQ(body->Owner().Position(), rest);

    // One entry for the whole stay: landing is reported once, and resting on the tile adds no
    // more.
    ASSERT_EQ(log->collisions.Count(), 1);
    EXPECT_EQ(log->collisions[0].collider, tile);
    EXPECT_THAT(log->collisions[0].normal, IsNear(Math::kUp, 0.01f));
    EXPECT_THAT(log->collisions[0].point, IsNear(Vec3(1, 0, 1), 0.15f));

    // A body that has come to rest must notice that its support is gone. Falling from rest for a
    // second takes it about 5 down.
    tile->Owner().SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(body->Position().y, -5, 0.1f);
}

TEST_F(RigidBodyTest, CrossesTileSeamsAndSlidesAlongWallsWithoutCatching) {
    TileFloor();
    // The blocks' faces line up at x = 5 with a seam at each unit of z, and the mesh wall on the
    // other side has panels of the same width, so sliding along either crosses many joints.
    for (int z = -10; z < 10; ++z) Block("Obstacle", {5.5f, 1, z + 0.5f}, {1, 4, 1});
    MeshWall(-5);

    for (const float side : {1.0f, -1.0f}) {
        const auto body = Walker({0, 0, -9}, "Player");
        Push(body, {5 * side, 0, 5});
        // The body can go 4.5 sideways before its side touches, which takes 0.9 seconds at a speed
        // of 5. The steady frames stop just short of that, and the two after them are left
        // unchecked because the sideways motion ends there.
        ExpectSteady(body->Owner(), {5 * side, 0, 5}, 53);
        RunFrames(2);
        // Against the wall only the sideways part of the push is lost; the speed along it must
        // stay at the full 5.
        ExpectSteady(body->Owner(), {0, 0, 5}, 120);
        EXPECT_NEAR(body->Position().x, 4.5f * side, 0.01f);

        Push(body, {});
        ExpectSteady(body->Owner(), {}, 10);
    }
}

TEST_F(RigidBodyTest, NeitherAFarMoveNorAHardPushPassesAThinWall) {
    TileFloor();
    MeshWall(2);
    const auto moved = Walker({0, 0, -3});
    const auto pushed = Walker({0, 0, 3});
    moved->MovePosition({6, 0, -3});
    // Left alone, this push would carry the body 100 units in the half second, and the move above
    // asks for a place 4 beyond the wall. Both must stop a radius short of the sheet, at 1.5.
    pushed->AddVelocity({200, 0, 0});
    RunSeconds(0.5f);
    EXPECT_THAT(moved->Position(), IsNear(Vec3(1.5f, 0, -3), 0.02f));
    EXPECT_THAT(pushed->Position(), IsNear(Vec3(1.5f, 0, 3), 0.02f));
}

TEST_F(RigidBodyTest, IsShownMovingEvenlyInSlowMotionAndAtOtherFrameRates) {
    TileFloor();
    const auto body = Walker({-9, 0, 0});
    Push(body, {3, 0, 0});
    // At a scale of 0 a frame's time is 0 as well, so the body has to stand still although it is
    // still being pushed.
    for (const float scale : {1.0f, 0.25f, 0.83f, 1.4f, 0.0f}) {
        Time::SetScale(scale);
        ExpectSteady(body->Owner(), {3, 0, 0}, 25);
    }

    // A write between two steps is a teleport, and is not blended away.
    Time::SetScale(0.25f);
    RunFrames();
    // Stops the pusher first, or the body would walk away from the place it is put at.
    Push(body, {});
    body->Owner().SetPosition({4, 0, 4});
    RunFrames(9);
    EXPECT_THAT(body->Position(), IsNear(Vec3(4, 0, 4), 0.001f));
}

TEST_F(RigidBodyTest, StaysOnASeamWhileItGrowsFromNothing) {
    TileFloor();
    // The origin is a corner where four tiles meet, so the tiny capsule has seams right under its
    // feet.
    const auto body = Walker({});
    for (int frame = 0; frame <= 60; ++frame) {
        // The cube makes the start slow: halfway through, the scale is only 0.125 and the
        // capsule's radius 0.0625. At frame 0 the body has no size at all.
        body->Owner().SetLocalScale(Vec3(std::pow(frame / 60.0f, 3.0f)));
        RunFrames();
        ASSERT_THAT(body->Position(), IsNear(Vec3(), 0.02f)) << "frame " << frame;
    }
}

TEST_F(RigidBodyTest, EachPartOfABodyKeepsToItsOwnLayer) {
    TileFloor();
    // A hero of one part, and one with stands of his own, so that two bodies of several parts meet: with two stands,
    // the pair has more parts to pair than most.
    for (const int heroStands : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "a hero with " << heroStands << " stands");
        // Each round has its own lane, at z = -5, 0 and 5, so that the bodies left over from
        // earlier rounds stay out of the way.
        const Vec3 start(0, 0, 5.0f * static_cast<float>(heroStands - 1));
        const auto corpse = Walker(start);
        // Wider than the body, so that a hero who met it would stop further off.
        const auto stand = Place<SphereCollider>("Stand", start + Vec3(0, 0.8f, 0), corpse->Owner());
        // With its centre at height 0.8, the sphere just touches the floor.
        stand->SetRadius(0.8f);
        const auto hero = Walker(start - Vec3(1.5f, 0, 0), "Player");
        for (int i = 0; i < heroStands; ++i) {
            Place<SphereCollider>("Stand", hero->Position() + Vec3(0, 0.5f + 0.5f * static_cast<float>(i), 0),
                                  hero->Owner());
        }
        Push(hero, {2, 0, 0});
        RunSeconds(1);
        const float shovedTo = corpse->Position().x;
        // Two radii of 0.5 make 1. Had the hero met the stand, the gap would be about 0.5 + 0.8 =
        // 1.3.
        EXPECT_NEAR(shovedTo - hero->Position().x, 1, 0.02f);
        EXPECT_GT(shovedTo, 0.5f);
        const List<Collision>& met = hero->GetComponent<TouchLog>()->collisions;
        const auto metCorpse = std::ranges::find(met, corpse, &Collision::body);
        ASSERT_NE(metCorpse, met.end());
        // The collision names the part that was touched, not just the body.
        EXPECT_EQ(metCorpse->collider, corpse->GetComponent<CapsuleCollider>());

        // The stand alone holds it up, and lets the hero through.
        corpse->Owner().SetLayer(Layers::IndexOf("ItemDrop"));
        // The stand is a child object with a layer of its own, so changing the owner's layer
        // leaves it as it was. A trigger holds nothing up, which leaves the stand as the only
        // support.
        corpse->GetComponent<CapsuleCollider>()->SetTrigger(true);
        RunSeconds(1);
        EXPECT_THAT(corpse->Position(), IsNear(Vec3(shovedTo, 0, start.z), 0.01f));
        // In this second the hero covers 2 units, from 1 behind the corpse to 1 beyond it.
        EXPECT_GT(hero->Position().x, shovedTo + 0.9f);

        // Layer 0 does not meet the floor, so the last support is gone.
        stand->Owner().SetLayer(0);
        RunSeconds(1);
        EXPECT_LT(corpse->Position().y, -4);
    }
}

TEST_F(RigidBodyTest, BodiesNeitherClimbNorStandOnOneAnother) {
    TileFloor();
    Block("Obstacle", {5.5f, 1, 0}, {1, 4, 20});
    const auto giant = Walker({});
    const auto cornered = Walker({4.5f, 0, 0});
    // At four times the size, the giant's lower end is centred at height 2 and the small body's
    // upper end at 1.5. The contact between them therefore slopes, and without care it would lift
    // the one or press down the other.
    giant->Owner().SetLocalScale(Vec3(4));
    Push(giant, {4, 0, 0});
    const auto below = Walker({-5, 0, 5});
    // Dropped straight onto the head of the body below, it must slip off and reach the floor.
    const auto jumper = Walker({-5, 4, 5});
    RunSeconds(2);
    for (const auto& body : {giant, cornered, below, jumper}) EXPECT_NEAR(body->Position().y, 0, 0.01f);
    // The wall's face is at x = 5, so the cornered body may be squeezed into it by no more than
    // 0.05.
    EXPECT_LT(cornered->Position().x, 4.55f);
}

TEST_F(RigidBodyTest, FliesWithoutSolidCollidersAndLosesItsVelocityWhenSwitchedOff) {
    const auto body =
        Spawn<RigidBody>(R"({"RigidBody": {"useGravity": false}, "SphereCollider": {"isTrigger": true}})");
    body->SetVelocity({0, 0, 30});
    RunSeconds(0.5f);
    EXPECT_THAT(body->Owner().Position(), IsNear(Vec3(0, 0, 15), 0.001f));

    body->SetDrag(2);
    RunSeconds(0.5f);
    // Drag makes the speed decay exponentially: 2 for half a second gives a factor of exp(-1), so
    // 30 becomes about 11.
    EXPECT_NEAR(body->Velocity().z, 30 / std::exp(1.0f), 0.3f);

    body->Owner().SetActive(false);
    // A velocity added while the object is off must not survive either, so the result is exactly
    // zero.
    body->AddVelocity({5, 0, 0});
    body->Owner().SetActive(true);
    EXPECT_EQ(body->Velocity(), Vec3());
}

TEST_F(RigidBodyTest, ABodyAtRestAnswersEveryChangeAsAFreshOneDoes) {
    // A body with nothing to do is passed over by the steps until it changes.
    struct Case {
        const char* name;
        void (*change)(RigidBody& body);
    };
    const Case cases[] = {
        {"velocity", [](RigidBody& body) { body.SetVelocity({0, 0, 3}); }},
        {"knockback", [](RigidBody& body) { body.AddVelocity({1, 0, 0}); }},
        {"move", [](RigidBody& body) { body.MovePosition(body.Position() + Vec3(0, 0, 0.5f)); }},
        {"gravity", [](RigidBody& body) { body.SetUseGravity(true); }},
        {"teleport and velocity",
         [](RigidBody& body) {
             body.SetPosition(body.Position() + Vec3(1, 0, 0));
             body.SetVelocity({0, 2, 0});
         }},
        {"released",
         [](RigidBody& body) {
             body.SetKinematic(true);
             body.SetKinematic(false);
             body.SetUseGravity(true);
         }},
    };
    const char* const kShot = R"({"RigidBody": {"useGravity": false}, "SphereCollider": {"isTrigger": true}})";

    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        const auto resting = Spawn<RigidBody>(kShot);
        resting->Owner().SetPosition({-20, 0, 0});
        // Gives the first body time to come to rest, while the second is changed before it has
        // been through any frame.
        RunFrames(3);
        const auto fresh = Spawn<RigidBody>(kShot);
        fresh->Owner().SetPosition({20, 0, 0});
        for (const auto& body : {resting, fresh}) change(*body);
        for (int frame = 0; frame < 30; ++frame) {
            RunFrames();
            // The two start 40 apart along x, far enough not to meet, and the offset is taken out
            // here.
            ASSERT_THAT(resting->Owner().Position() + Vec3(40, 0, 0), IsNear(fresh->Owner().Position(), 1e-4f))
                << "frame " << frame;
            ASSERT_EQ(resting->Velocity(), fresh->Velocity()) << "frame " << frame;
        }
        // Without this, a change that did nothing to either body would pass.
        EXPECT_NE(fresh->Owner().Position(), Vec3(20, 0, 0));
        Restart();
    }
}

TEST_F(RigidBodyTest, AKinematicBodyShovesOthersAndFallsOnceItIsReleased) {
    const auto mover = Walker({0, 5, 0});
    const auto other = Walker({1.2f, 5, 0});
    other->SetUseGravity(false);
    RunFrames();
    mover->SetKinematic(true);
    // The frame before let gravity act on the body, so it is put back at its starting height.
    mover->SetPosition({0, 5, 0});
    Push(mover, {2, 0, 0});
    RunSeconds(1);
    EXPECT_THAT(mover->Position(), IsNear(Vec3(2, 5, 0), 0.001f));
    // The mover ends at x = 2 and pushes the other ahead of it by two radii, to 3.
    EXPECT_NEAR(other->Position().x, 3, 0.05f);

    mover->SetKinematic(false);
    RunSeconds(1);
    EXPECT_LT(mover->Position().y, 1);
}

TEST_F(RigidBodyTest, OnlyScenerySetsASteadfastBodyBack) {
    TileFloor();
    Block("Obstacle", {3.5f, 1, 0}, {1, 4, 4});
    const auto firm = Walker({0, 0, 0});
    firm->SetSteadfast(true);
    const auto giant = Walker({-3, 0, 0});
    giant->Owner().SetLocalScale(Vec3(3));
    Push(giant, {4, 0, 0});
    const auto sweeper = Walker({0, 0, -3});
    sweeper->SetKinematic(true);
    sweeper->SetPosition({0, 0, -3});
    // Carries the sweeper from z = -3 to 3 in two seconds, straight through the place where the
    // steadfast body stands.
    Push(sweeper, {0, 0, 3});
    RunSeconds(2);
    EXPECT_THAT(firm->Position(), IsNear(Vec3(), 0.001f)) << "neither the giant nor the kinematic body moved it";
    EXPECT_GT(glm::length(Math::Flat(giant->Position())), 1.5f) << "the giant was put out of its way";

    giant->Owner().SetActive(false);
    Push(firm, {4, 0, 0});
    // Two seconds at 4 would take it 8 units; the block's face at x = 3 stops it at 2.5.
    RunSeconds(2);
    EXPECT_NEAR(firm->Position().x, 2.5f, 0.05f) << "a wall stops it";
}

TEST_F(RigidBodyTest, ACrowdEndsUpInTheSamePlacesWhereverItsMemoryLies) {
    // Lives outside the lambda so that the blocks stay allocated through both runs; freed early,
    // their memory could be handed out again and the layout would not differ.
    List<std::unique_ptr<char[]>> litter;
    const auto jostle = [&](int scatter) {
        TileFloor();
        List<Ref<RigidBody>> crowd;
        for (int i = 0; i < 25; ++i) {
            for (int size = 0; size < scatter; ++size)
                litter.push_back(std::make_unique<char[]>(std::size_t(size + i % 3) * 16));
            crowd.push_back(Walker(Math::DirectionOfYaw(i * 47.0f) * (2 + i * 0.2f)));
            // The speed equals the distance from the centre, so unhindered all of them would
            // arrive after one second and pile up there at once.
            Push(crowd.back(), -crowd.back()->Position());
        }
        RunSeconds(1.5f);
        List<Vec3> places;
        for (const auto& body : crowd) places.push_back(body->Position());
        Restart();
        return places;
    };
    const List<Vec3> places = jostle(0);
    // Compared exactly: if the order in which contacts are solved hung on addresses, the places
    // would drift apart.
    EXPECT_EQ(places, jostle(40));
    for (const Vec3& place : places) EXPECT_NEAR(place.y, 0, 0.05f);
}

TEST_F(RigidBodyTest, ACrowdPressingOnOneBodyStaysApart) {
    TileFloor();
    const auto firm = Walker({});
    firm->SetSteadfast(true);
    List<Ref<RigidBody>> crowd;
    for (int i = 0; i < 100; ++i) {
        crowd.push_back(Walker(Math::DirectionOfYaw(i * 137.5f) * (1.5f + 0.07f * i)));
        // The direction is fixed at the start, so a body pushed aside does not turn towards the
        // centre again.
        Push(crowd.back(), -3.0f * glm::normalize(crowd.back()->Position()));
    }
    RunSeconds(3);

    // Each capsule is one unit across. Three rounds of the solver leave them half as deep again in one another as
    // five or ten do.
    float overlap = 0;
    int touching = 0;
    for (int i = 0; i < crowd.Count(); ++i) {
        for (int j = i + 1; j < crowd.Count(); ++j) {
            const float apart = glm::length(Math::Flat(crowd[i]->Position() - crowd[j]->Position()));
            // Only pairs that sink into one another count: centres 0.98 apart add 0.02 to the sum.
            if (apart >= 1) continue;
            overlap += 1 - apart;
            ++touching;
        }
    }
    // Makes sure that the crowd did press together, and that the mean below does not divide by
    // zero.
    ASSERT_GT(touching, 50);
    EXPECT_LT(overlap / static_cast<float>(touching), 0.03f);
    EXPECT_THAT(firm->Position(), IsNear(Vec3(), 0.001f));
}

TEST_F(RigidBodyTest, APositionThatIsNoNumberIsAFaultAndHarmsNobodyElse) {
    TileFloor();
    const auto sound = Walker({});
    const auto broken = Walker({2, 0, 0});
    RunFrames();
    EXPECT_ANY_THROW(broken->AddVelocity(Vec3(std::nanf(""))));
    // Unlike the velocity above, this is accepted at the call and comes to light in the frames
    // that follow, as one fault and not one for each frame.
    broken->SetPosition(Vec3(std::nanf("")));
    RunFrames(5);
    EXPECT_EQ(Faults::Take().Count(), 1);
    EXPECT_THAT(sound->Position(), IsNear(Vec3(), 0.001f));
}

}  // namespace
}  // namespace Engine
