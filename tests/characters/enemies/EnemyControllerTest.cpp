/*
 * Tests where an enemy heads, which states it accepts, how it answers blows, how it comes back
 * from its pool and what its sensor sees. SetUp starts a quiet battle with a shielded hero who
 * does not fire, so the dummies change only by what a test does to them. Positions are set by hand
 * and frames are run afterwards, because movement is measured and colliders are placed over
 * frames. Handlers that write to a test's local variables are taken off again before those
 * variables go out of scope.
 */
#include "characters/base/StatusTexts.h"
#include "characters/enemies/EnemySensor.h"
#include "combat/attacks/AttacksController.h"
#include "combat/damage/AttackInfo.h"
#include "data/ids/ModIds.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// An enemy's own rules, on dummies that neither move nor attack, beside a hero that holds his fire.
class EnemyControllerTest : public BattleTest {
protected:
    void SetUp() override {
        StartQuietBattle();
        ProtectHero();
        Hero().enableAutoAttack = false;
    }

    /// Moves the hero that far each frame, so that he is measured as moving that way.
    static void Walk(Vec3 step, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // The frame runs after each step, so the movement is spread evenly: 5 steps of 0.05
            // carry him 0.25 in all.
            Hero().Owner().SetPosition(HeroPosition() + step);
            RunFrames();
        }
    }

    static void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what) {
        // The distance counts height as well, though the message shows only x and z.
        EXPECT_LT(glm::distance(actual, expected), 1e-3f)
            << fmt::format("{}: ({}, {}) against ({}, {})", what, actual.x, actual.z, expected.x, expected.z);
    }
};

TEST_F(EnemyControllerTest, ItHeadsForWhereItsAttackReachesAndCutsOffATargetOnTheRun) {
    const Ref<EnemyController> enemy = SpawnDummy({0, 0, 10});
    enemy->SetTargetCharacter(&Hero());
    const float range = enemy->AtksController()->GetCurAttackRange();
    ASSERT_GT(range, 0);
    // With a range as long as the intercept distance, stopping short of him and heading him off
    // could no longer be told apart by distance.
    ASSERT_LT(range, EnemyController::INTERCEPT_DISTANCE);
    // Worked out anew at each call, since both of them move during the test.
    const auto toward = [&] { return Math::Normalized(HeroPosition() - enemy->Owner().Position()); };

    // Standing, it is met on the straight line, the attack's range short of him.
    RunFrames(3);
    // With the hero at z 0, the enemy at z 10 and a range of 2, the direction is -1 along z and
    // the point lies at z 2, on the enemy's side of him.
    ExpectNear(enemy->GetPositionToAttack(), HeroPosition() - toward() * range, "standing");

    // Running sideways, he is headed off well ahead of where he is.
    Walk({0.05f, 0, 0}, 5);
    // The steps only show which way he runs: the point lies the whole intercept distance along x,
    // far more than the 0.25 he has covered.
    ExpectNear(enemy->GetPositionToAttack(), HeroPosition() + Vec3(EnemyController::INTERCEPT_DISTANCE, 0, 0),
               "running");

    // Within reach, it stays where it is, whatever he does.
    enemy->Owner().SetPosition(HeroPosition() + Vec3(0, 0, range / 2));
    Walk({0.05f, 0, 0}, 1);
    ExpectNear(enemy->GetPositionToAttack(), enemy->Owner().Position(), "within reach");
}

TEST_F(EnemyControllerTest, AnAttackThatItCannotMakeTurnsIntoSurroundingAndAStateEnteredAgainIsOnlyRefreshed) {
    const Ref<EnemyController> enemy = SpawnDummy({0, 0, 8});
    int changes = 0;
    // The address of the counter serves as the key by which the handler is removed at the end.
    enemy->onStateChanged.Add(&changes, [&](int) { ++changes; });

    // Without a target it neither attacks nor surrounds.
    enemy->RemoveTarget();
    EXPECT_FALSE(enemy->SetState(EnemyState::ATTACK));
    EXPECT_FALSE(enemy->SetState(EnemyState::SURROUND));
    // A refused state must leave the present one alone, not merely return false.
    EXPECT_EQ(enemy->CurState(), EnemyState::NONE);

    // Paralysed, it has no attack to make, and so surrounds.
    enemy->SetTargetCharacter(&Hero());
    enemy->AddMod(IDs::MOD_PARALYZED, {1});
    EXPECT_TRUE(enemy->SetState(EnemyState::ATTACK));
    EXPECT_EQ(enemy->CurState(), EnemyState::SURROUND);
    // Remembers the count, because a refresh also returns true and only the missing signal tells
    // it from a fresh entry.
    const int entered = changes;
    EXPECT_TRUE(enemy->SetState(EnemyState::SURROUND));
    EXPECT_EQ(changes, entered) << "entering its own state again began it anew";

    // No such state.
    EXPECT_FALSE(enemy->SetState(3));
    EXPECT_EQ(enemy->CurState(), EnemyState::SURROUND);

    // With the paralysis gone the same request leads to a real attack, so surrounding was no more
    // than a stand-by.
    enemy->RemoveMod(IDs::MOD_PARALYZED, {1});
    EXPECT_TRUE(enemy->SetState(EnemyState::ATTACK));
    EXPECT_EQ(enemy->CurState(), EnemyState::ATTACK);
    enemy->onStateChanged.RemoveAll(&changes);
}

TEST_F(EnemyControllerTest, AnInvincibleEnemySaysNopeToAHitAndAGodSaysNothing) {
    const Ref<EnemyController> enemy = SpawnDummy({0, 0, 6}, 100);
    List<std::string> said;
    // Collects the texts in a local list. The presenter is shared by the whole program, so it is
    // reset at the end of the test, before the list is gone.
    StatusTexts::SetPresenter([&said](int, Ref<SceneObject>, std::string_view text) { said.emplace_back(text); });
    const AttackInfo blow{.owner = &Hero(), .atk = 10, .ignoreDodge = true};

    enemy->AddMod(IDs::MOD_INVINCIBLE, {1});
    EXPECT_FALSE(enemy->GetHit(blow, {}));
    EXPECT_EQ(said, List<std::string>{"Nope"});
    enemy->RemoveMod(IDs::MOD_INVINCIBLE, {1});

    enemy->AddMod(IDs::MOD_GOD, {1});
    EXPECT_FALSE(enemy->GetHit(blow, {}));
    // The count is still 1 from the first refusal, so the second one was silent.
    EXPECT_EQ(said.Count(), 1);
    EXPECT_EQ(enemy->CurrentHP(), 100);
    enemy->RemoveMod(IDs::MOD_GOD, {1});

    // With both modifiers off the same blow takes 10 of the 100, which shows that the refusals
    // came from them.
    EXPECT_TRUE(enemy->GetHit(blow, {}));
    EXPECT_EQ(enemy->CurrentHP(), 90);
    StatusTexts::SetPresenter({});
}

TEST_F(EnemyControllerTest, OneKilledWhileItAppearsAgainFromItsPoolDiesAfreshAndNeverStartsWorking) {
    const Ref<EnemyController> enemy = SpawnDummy({0, 0, 8});
    enemy->Die();
    ASSERT_TRUE(RunUntil([&] { return !enemy->Owner().IsActive(); }, 10));

    // Getting the very same object back proves that it came from the pool, which the rest of the
    // test depends on.
    ASSERT_EQ(SpawnEnemy(IDs::R_CREEP_BLUE, {0, 0, 8}), enemy);
    ASSERT_TRUE(enemy->IsDead()) << "it no longer reads as dead while it appears";
    int started = 0;
    enemy->onStartWorking.Add(&started, [&] { ++started; });
    // It already reads as dead at this point, so clearing the area must not pass it over on that
    // ground.
    Fight().ClearAreaImmediately();
    EXPECT_TRUE(RunUntil([&] { return !enemy->Owner().IsActive(); }, 10)) << "it stayed in the arena";
    // Leaves time for a start that was still pending from its appearance, which must not come
    // after the death.
    RunSeconds(3);
    EXPECT_EQ(started, 0);
    enemy->onStartWorking.RemoveAll(&started);
}

TEST_F(EnemyControllerTest, ItsSensorSeesInItsConeAndReachAndLooksPastOnlyATargetThatAWallHides) {
    // Beside the hero, looking along +z.
    const Vec3 eye = HeroPosition() + Vec3(12, 0, 0);
    // The front cone of 90 degrees reaches 45 to either side, up to 8 away; the back sensor
    // reaches 4.
    const Ref<EnemySensor> sensor = Spawn<EnemySensor>(R"({"EnemySensor": {
        "m_FrontSensor": {"active": true, "range": 8, "viewAngle": 90},
        "m_BackSensor": {"active": true, "range": 4}}})");
    sensor->Owner().SetPosition(eye);
    const Ref<SceneObject> wall = Spawn(R"({"layer": "Obstacle", "BoxCollider": {"size": [1, 4, 1]}})");
    const Ref<EnemyController> first = SpawnDummy({12, 0, 30}), second = SpawnDummy({14, 0, 30});

    // Places are offsets from the eye. At (4, 0, 2) the target is 4.5 away, within reach, but 63
    // degrees off the axis. In the row out of reach the second stands in plain view at 5, yet
    // nothing is seen, because the scan ends at a first target beyond 8.
    const struct {
        const char* what;
        Vec3 first, second;
        bool walled;
        int seen;  // 0 nothing, 1 the first, 2 the second
    } front[] = {
        {"ahead", {0, 0, 5}, {0, 0, 30}, false, 1},
        {"wide of the cone", {4, 0, 2}, {0, 0, 30}, false, 0},
        {"behind", {0, 0, -3}, {0, 0, 30}, false, 0},
        {"out of reach", {0, 0, 9}, {0, 0, 5}, false, 0},
        {"hidden, and the next in sight", {0, 0, 5}, {2, 0, 4}, true, 2},
    };
    const auto place = [&](Vec3 a, Vec3 b, bool walled) {
        first->Owner().SetPosition(eye + a);
        second->Owner().SetPosition(eye + b);
        // The wall stands halfway to the first target, or 40 behind the eye when it should hide
        // nothing. The frame that follows lets the new positions take effect before the scan.
        wall->SetPosition(walled ? eye + a * 0.5f : eye + Vec3(0, 0, -40));
        RunFrames();
    };
    const auto seen = [&](const Ref<CharacterBase>& found) { return found == first ? 1 : found == second ? 2 : 0; };
    for (const auto& c : front) {
        place(c.first, c.second, c.walled);
        EXPECT_EQ(seen(sensor->ScanFront({first, second})), c.seen) << c.what;
    }

    // Around it, reach alone counts, and the first beyond it ends the look.
    place({0, 0, -3}, {0, 0, 30}, false);
    EXPECT_EQ(seen(sensor->ScanAround({first, second})), 1);
    place({0, 0, -6}, {2, 0, 0}, false);
    // The first is 6 away, beyond the reach of 4, so the second is not looked at although it is
    // only 2 away.
    EXPECT_EQ(seen(sensor->ScanAround({first, second})), 0);

    // A cone wider than a half turn sees nothing.
    sensor->FrontSensorSettings().viewAngle = 270;
    place({0, 0, 5}, {0, 0, 30}, false);
    // The target stands straight ahead at 5, well within reach, so only the angle of 270 can be
    // what stops it from being seen.
    EXPECT_EQ(seen(sensor->ScanFront({first, second})), 0);
}

}  // namespace
}  // namespace BW
