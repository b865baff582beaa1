/*
 * Checks when a trigger collider reports that it has entered another one, and who is told. The
 * fixture places one trigger, the shot, with a log of the names it enters. Each test arranges or
 * changes the scene, runs frames and compares the logs. Some hook into the log's onEnter to change
 * the scene while hits are still being told.
 */
#include "engine/physics/PhysicsTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerTest : public PhysicsTest {
protected:
    // The member initialisers below run before this body, so the shot is already placed here. The
    // log must stay declared after the shot, whose owner it is added to.
    TriggerTest() { m_Shot->SetTrigger(true); }

    Ref<SphereCollider> m_Shot = Place<SphereCollider>("PlayerWeapon", {});
    Ref<TouchLog> m_Log = m_Shot->Owner().AddComponent<TouchLog>();
};

TEST_F(TriggerTest, EntersWhatItsLayerMeetsInTheOrderOfSwitchingOn) {
    Walker({}, "Player")->SetKinematic(true);
    Block("Hole", {}, Vec3(1));
    Place<BoxCollider>("Ground", {})->SetTrigger(true);
    Walker({}, "EnemyFlying")->SetKinematic(true);
    MeshWall(0.4f);
    const auto enemy = Place<CapsuleCollider>("Enemy", {})->Owner().AddComponent<TouchLog>();
    // The box's nearest edge is at (0.4, 0.4), about 0.57 from the shot's centre, though only 0.4
    // away along each axis. The one "Obstacle" expected below is therefore the mesh wall, which
    // also explains its place before "Enemy".
    Block("Obstacle", {0.9f, 0.9f, 0}, Vec3(1));  // Only the bounds overlap.

    EXPECT_THAT(m_Log->entered, IsEmpty());
    RunFrames();
    EXPECT_THAT(m_Log->entered, ElementsAre("Ground", "EnemyFlying", "Obstacle", "Enemy"));
    // The enemy's own collider is solid, so it hears of the two triggers it overlaps and not of
    // the solid things in the same place.
    EXPECT_THAT(enemy->entered, ElementsAre("PlayerWeapon", "Ground"));
}

TEST_F(TriggerTest, EntersAgainOnlyAfterLeavingOrBeingSwitchedOff) {
    const auto enemy = Block("Enemy", {}, Vec3(1));
    SceneObject& shot = m_Shot->Owner();
    // No frame runs between the two calls, so a blink counts as a new touch only if switching off
    // ends the old one by itself.
    const auto blink = [](Collider& collider) {
        collider.SetEnabled(false);
        collider.SetEnabled(true);
    };
    // The rows build on each other and their order matters: each starts from the scene the last
    // one left. "moving" enters nothing because the radius is 3 by then and a shift of 1 keeps the
    // overlap, while at 9 the shot reaches down only to 6, well clear of the enemy. The number is
    // how many enters the row must add.
    const std::tuple<const char*, int, Action<>> changes[] = {
        {"appearing", 1, [] {}},
        {"growing", 0, [&] { m_Shot->SetRadius(3); }},
        {"moving", 0, [&] { shot.SetPosition({1, 0, 0}); }},
        {"the other resizing", 0, [&] { enemy->SetSize(Vec3(2)); }},
        {"blinking", 1, [&] { blink(*m_Shot); }},
        {"the other blinking", 1, [&] { blink(*enemy); }},
        {"respawning", 1, [&] { shot.SetActive(false), shot.SetActive(true); }},
        {"leaving", 0, [&] { shot.SetPosition({9, 0, 0}); }},
        {"returning", 1, [&] { shot.SetPosition({}); }},
        {"shrinking to nothing", 0, [&] { shot.SetLocalScale({}); }},
        {"regrowing", 1, [&] { shot.SetLocalScale(Vec3(1)); }},
        {"changing sides", 0, [&] { shot.SetLayer(Layers::IndexOf("EnemyWeapon")); }},
        {"the other changing too", 1, [&] { enemy->Owner().SetLayer(Layers::IndexOf("Player")); }},
    };
    for (const auto& [name, enters, change] : changes) {
        change();
        // An enter wrongly repeated in the second frame would be counted too. The log is emptied
        // after each row, so counts don't carry over.
        RunFrames(2);
        EXPECT_EQ(std::exchange(m_Log->entered, {}).Count(), enters) << name;
    }
}

TEST_F(TriggerTest, APulseOfOneFrameIsSeenBetweenStepsButNotInAPause) {
    Block("Enemy", {}, Vec3(1));
    // At a quarter of the speed the eight frames carry only two frames' worth of game time, yet
    // each pulse must enter once. At scale 0 none may.
    for (const auto& [scale, enters] : {std::pair(0.25f, 8), std::pair(0.0f, 0)}) {
        Time::SetScale(scale);
        for (int pulse = 0; pulse < 8; ++pulse) {
            m_Shot->SetEnabled(true);
            RunFrames();
            m_Shot->SetEnabled(false);
        }
        EXPECT_EQ(std::exchange(m_Log->entered, {}).Count(), enters);
    }
}

TEST_F(TriggerTest, AShotThatIsRecycledByItsFirstHitHitsNobodyElse) {
    Block("Enemy", {}, Vec3(1));
    Block("EnemyFlying", {}, Vec3(1));
    // Both enemies are overlapped in the same step. By the end of the hook the shot is active
    // again, so a check of its active state alone would still tell the second hit.
    m_Log->onEnter = [&] {
        m_Shot->Owner().SetActive(false);
        m_Shot->Owner().SetPosition({50, 0, 0});
        m_Shot->Owner().SetActive(true);
    };
    RunFrames(2);
    EXPECT_THAT(m_Log->entered, ElementsAre("Enemy"));
}

TEST_F(TriggerTest, TheBodysObjectHearsItsChildrenButNotItsOwnParts) {
    const auto body = Walker({});
    body->SetUseGravity(false);
    const auto bodyLog = body->Owner().AddComponent<TouchLog>();
    // From here on the shot belongs to the walker's body, so the overlap of the two is no touch,
    // and what the shot enters is also told to the object that holds the body.
    m_Shot->Owner().SetParent(body->Owner());
    Block("Obstacle", {0, -0.8f, 0}, Vec3(1));
    RunFrames();
    EXPECT_EQ(m_Shot->AttachedBody(), body);
    EXPECT_THAT(m_Log->entered, ElementsAre("Obstacle"));
    EXPECT_THAT(bodyLog->entered, ElementsAre("Obstacle"));
}

TEST_F(TriggerTest, TheBodyIsTheNearestAboveAfterEveryChangeOfTheTree) {
    // The shot sits two levels below the top: Top / Middle / PlayerWeapon.
    const Ref<SceneObject> top = SceneObject::Create("Top");
    const Ref<SceneObject> middle = SceneObject::Create("Middle", top);
    const Ref<SceneObject> other = SceneObject::Create("Other");
    SceneObject& shot = m_Shot->Owner();
    shot.SetParent(middle);
    const auto bodyOf = [](const Ref<SceneObject>& object) { return object->GetComponent<RigidBody>(); };

    // Again each row starts from the tree the last one left. The third value is the object whose
    // body the shot must be attached to, or null for none.
    const std::tuple<const char*, Action<>, Ref<SceneObject>> changes[] = {
        {"none above", [] {}, nullptr},
        {"one added at the top", [&] { top->AddComponent<RigidBody>(); }, top},
        {"one added on the shot", [&] { shot.AddComponent<RigidBody>(); }, shot},
        {"the shot's destroyed", [&] { bodyOf(shot)->DestroyComponentImmediately(); }, top},
        {"its parent moved to another", [&] { other->AddComponent<RigidBody>(), middle->SetParent(other); }, other},
        {"its parent moved back", [&] { middle->SetParent(top); }, top},
        {"the top's destroyed", [&] { bodyOf(top)->DestroyComponentImmediately(); }, nullptr},
        {"the shot moved under another", [&] { shot.SetParent(other); }, other},
        {"the shot moved out", [&] { shot.SetParent(nullptr); }, nullptr},
    };
    for (const auto& [name, change, holder] : changes) {
        change();
        // Looked up only after the change, since several changes create or destroy the very body
        // that is expected.
        const Ref<RigidBody> expected = holder ? bodyOf(holder) : nullptr;
        // Checked before any frame runs, so the attachment must follow the tree at once, and again
        // afterwards, so a frame must not undo it.
        EXPECT_EQ(m_Shot->AttachedBody(), expected) << name;
        RunFrames();
        EXPECT_EQ(m_Shot->AttachedBody(), expected) << name << ", a frame later";
    }
}

TEST_F(TriggerTest, AHookMayThrowOrDestroyWithoutStoppingTheRest) {
    const auto first = Block("Enemy", {}, Vec3(1));
    const auto second = Block("Enemy", {}, Vec3(1));
    Block("Obstacle", {}, Vec3(1));
    // The first call, for the first enemy, destroys both enemies, so the second one is never
    // entered. The next call, for the obstacle, reaches for a collider that is gone, and that is
    // the one fault counted below. The obstacle is logged all the same.
    m_Log->onEnter = [&] {
        first->Owner().DestroyImmediately();
        second->Owner().DestroyImmediately();
    };
    RunFrames();
    EXPECT_THAT(m_Log->entered, ElementsAre("Enemy", "Obstacle"));
    EXPECT_EQ(Faults::Take().Count(), 1);
}

TEST_F(TriggerTest, ABodyThatTheOtherSidesHookDestroysIsNotTold) {
    // Two robots whose bodies hold the colliders below them; the shot's hit on the second takes its body away, before
    // the robot's side of that hit is told.
    std::vector<std::pair<Ref<RigidBody>, Ref<TouchLog>>> robots;
    for (int i = 0; i < 2; ++i) {
        const Ref<SceneObject> robot = SceneObject::Create("Robot");
        // The log sits beside the body while the collider is on a child, so the robot hears of a
        // hit only by way of its body.
        robots.emplace_back(robot->AddComponent<RigidBody>(), robot->AddComponent<TouchLog>());
        robots.back().first->SetKinematic(true);
        Place<BoxCollider>("Enemy", {}, robot)->SetSize(Vec3(1));
    }
    m_Log->onEnter = [&] {
        // The log already includes the hit being told, so a count of 2 means that the second
        // robot's hit is under way.
        if (m_Log->entered.Count() == 2) robots[1].first->DestroyComponentImmediately();
    };
    RunFrames();
    EXPECT_THAT(m_Log->entered, ElementsAre("Enemy", "Enemy"));
    EXPECT_THAT(robots[0].second->entered, ElementsAre("PlayerWeapon"));
    EXPECT_THAT(robots[1].second->entered, IsEmpty());
}

TEST_F(TriggerTest, AColliderThatGoesWhileWaitingToBeMeasuredIsNotMeasured) {
    Block("Enemy", {}, Vec3(1));
    Time::SetScale(0);
    RunFrames();
    // Measured once, then moved in a pause, a trigger and a solid wait to be measured again; their memory goes at the
    // end of the frame.
    const auto trigger = Place<SphereCollider>("PlayerWeapon", {});
    trigger->SetTrigger(true);
    const auto solid = Block("Obstacle", {}, Vec3(1));
    trigger->WorldBounds();
    for (const Ref<Collider>& collider : {Ref<Collider>(trigger), Ref<Collider>(solid)}) {
        collider->Owner().SetPosition({2, 0, 0});
        // Destruction waits until the end of the frame, so both colliders are still there, moved
        // and unmeasured, when the next frame begins.
        collider->Owner().Destroy();
    }
    RunFrames(2);
    Time::SetScale(1);
    RunFrames();
    // Time stood still until the last frame, so the enemy is entered there for the first time, and
    // neither of the destroyed colliders may show up beside it.
    EXPECT_THAT(m_Log->entered, ElementsAre("Enemy"));
}

}  // namespace
}  // namespace Engine
