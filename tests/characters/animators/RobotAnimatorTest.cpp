/*
 * Drives the animators directly, with no battle around them, and compares what they report with
 * the clips and timings in their packs. The fixture spawns a roller robot and turns its four
 * events into letters, which a test reads back as one string, so order and number are checked
 * together. Attacks are started at a rate per second, time is run, and the letters show how far
 * the clip has come. Later tests look at the choice of clips and anchors, at a sentry with clips
 * written into its data, and at the packs' names and ids.
 */
#include "characters/animators/RobotAnimator.h"
#include "characters/animators/SentryAnimator.h"
#include "engine/animation/Mixer.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

class RobotAnimatorTest : public EngineTest {
protected:
    // The members are built before this body runs, so the roller exists by the time its events are
    // hooked up.
    RobotAnimatorTest() { Record(*m_Roller); }

    /// Notes the driver's reports as letters: Start, Hit, End, Dead.
    void Record(ICharacterAnimator& driver) {
        driver.onAttackStart.Add([this] { m_Heard += 'S'; });
        driver.onAttackEvent.Add([this] { m_Heard += 'H'; });
        driver.onAttackEnd.Add([this] { m_Heard += 'E'; });
        driver.onDead.Add([this] { m_Heard += 'D'; });
    }

    // Takes the letters and leaves the string empty, so each call tells only what has happened
    // since the last one.
    std::string Heard() { return std::exchange(m_Heard, {}); }
    Ref<ClipState> Playing() const { return m_Roller->GetComponent<Mixer>()->Leader(); }

    std::string m_Heard;
    const Ref<RobotRollerAnimator> m_Roller = Spawn<RobotRollerAnimator>(R"({
        "Mixer": {},
        "RobotRollerAnimator": {
            "mClipsPack": "Characters/Robots/Packs/RobotRollerClipsPack",
            "m_MovementController": "Characters/Robots/Motions/Roller#Gait", "m_LeftGun": "Left", "m_RightGun": "Right"
        },
        "children": {"Left": {}, "Right": {}}
    })");
};

TEST_F(RobotAnimatorTest, AnAttackRunsAtItsRateAndNothingButAnotherAttackCutsItShort) {
    // The clip goes by its asset name, with the spaces. The refused call must also report no
    // start, since just one S is expected below.
    EXPECT_FALSE(m_Roller->AttackPerSecond("BothBlastAttack", 2, false, true));
    EXPECT_TRUE(m_Roller->AttackPerSecond("Both Blast Attack", 2, false, true));
    // At 2 attacks a second the clip takes 0.5 seconds. After 0.3 it has struck but not ended, so
    // the flinch and the move that follow must be ignored.
    RunSeconds(0.3f);
    m_Roller->GetHit();
    m_Roller->Move(3.0f);
    EXPECT_EQ(m_Roller->GetHitRemainingDuration(), 0);
    EXPECT_EQ(Heard(), "SH");

    // Replaces the attack still under way. The one cut short reports no end, which is why the next
    // reading is a lone S.
    m_Roller->AttackPerSecond("Both Blast Attack", 2, false, true);
    m_Roller->PauseAttack(true);
    RunSeconds(1);
    EXPECT_EQ(Heard(), "S");
    m_Roller->PauseAttack(false);
    // The pause of a second used up none of the attack, so the full half second is still to run
    // and brings both the strike and the end.
    RunSeconds(0.55f);
    EXPECT_EQ(Heard(), "HE");
    EXPECT_EQ(m_Roller->AnimState(), ICharacterAnimator::IDLE);
}

TEST_F(RobotAnimatorTest, ALoopGoesOnUntilInterruptedAndStartsAfreshWhileItFadesOut) {
    const auto fire = [&] { return m_Roller->AttackPerSecond("BothRapidAttack", 4, false, true); };
    fire();
    RunSeconds(0.55f);
    // At 4 a second a round takes 0.25 seconds, so the third round has begun by now. Asking for
    // the same loop again succeeds but reports no second start, as the single S below shows.
    EXPECT_TRUE(fire());
    m_Roller->InteruptAttack(true);
    RunSeconds(0.25f);
    EXPECT_EQ(Heard(), "SHHHE");

    fire();
    EXPECT_EQ(Heard(), "S");
    EXPECT_EQ(m_Roller->AnimState(), ICharacterAnimator::ATTACK);
}

TEST_F(RobotAnimatorTest, AFlinchLocksForHalfItsClipAndThenItWalksOn) {
    m_Roller->Move(6.04f);
    // A speed of 6.04 doubles the clip's rate, while 1.0 at the end of the test gives a rate of 1,
    // so the rate is not one fixed share of the speed.
    EXPECT_FLOAT_EQ(Playing()->Speed(), 2);

    m_Roller->GetHit();
    const float lock = m_Roller->GetHitRemainingDuration();
    EXPECT_FLOAT_EQ(lock, m_Roller->GetAnimationLength("TakeDamage") / 2);
    // Moves the animator on by half the lock without running a frame. The second hit and the move
    // must then leave the other half as it is, neither starting the lock again nor breaking it.
    m_Roller->CustomUpdate(lock / 2);
    m_Roller->GetHit();
    m_Roller->Move(1.0f);
    EXPECT_FLOAT_EQ(m_Roller->GetHitRemainingDuration(), lock / 2);

    // The lock is half the clip, so 2.2 locks are 1.1 clip lengths and the flinch is surely over.
    RunSeconds(lock * 2.2f);
    m_Roller->Move(1.0f);
    EXPECT_EQ(m_Roller->AnimState(), ICharacterAnimator::MOVE);
    EXPECT_FLOAT_EQ(Playing()->Speed(), 1);
}

TEST_F(RobotAnimatorTest, ASpecialActionIsStretchedAndPassesItsEventsOn) {
    m_Roller->SpecialActFixed(
        "Jump", 2, [&] { m_Heard += "start "; }, [&] { m_Heard += "end"; },
        [&](const std::string& event) { m_Heard += event + " "; });
    // Stretched to 2 seconds, the action has passed on all its events by 1.9 but not yet its end,
    // which comes within the next 0.2.
    RunSeconds(1.9f);
    EXPECT_EQ(Heard(), "start up peak down ");
    RunSeconds(0.2f);
    EXPECT_EQ(Heard(), "end");
}

TEST_F(RobotAnimatorTest, DeathEndsAnAttackAndRefusesOthersUntilTheNextLife) {
    m_Roller->Attack(false, 1, false);
    m_Roller->Die([&] { m_Heard += '.'; }, -1);
    EXPECT_FALSE(m_Roller->AttackPerSecond(1, false, false));
    EXPECT_FALSE(m_Roller->SpecialAct("Jump", {}, {}, {}));
    RunSeconds(2);
    // The attack reports its end although it never struck, then the death is reported, and the
    // callback given to Die comes last.
    EXPECT_EQ(Heard(), "SED.");

    // Switching the owner off and on begins a new life. The old death must not be reported again
    // in it, and attacks are accepted once more.
    m_Roller->Owner().SetActive(false);
    m_Roller->Owner().SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(Heard(), "");
    EXPECT_TRUE(m_Roller->AttackPerSecond(1, false, false));
}

TEST_F(RobotAnimatorTest, ACopyChoosesClipsAndAnchorsByItsDriversRow) {
    const Ref<RobotRollerAnimator> copy = Clone(m_Roller);
    for (const auto& [draw, clip] : OrderedMap<int, std::string>{{32, "Left Blast Attack"},
                                                                 {33, "Right Blast Attack"},
                                                                 {65, "Right Blast Attack"},
                                                                 {66, "Both Blast Attack"}}) {
        // Fixes the next draw. The four draws sit on the borders of the row: 32 still gives left,
        // 33 to 65 right, and 66 both.
        Random::Play().Force({static_cast<double>(draw)});
        EXPECT_EQ(copy->GetAttackClip(true), copy->GetAnimation(clip)) << draw;
    }

    using Anchors = List<Ref<SceneObject>>;
    // The anchors are looked up under the copy, so a copy that still pointed at the first robot's
    // guns would fail.
    const Ref<SceneObject> left = copy->Owner().Find("Left"), right = copy->Owner().Find("Right");
    EXPECT_EQ(copy->GetAttackPositions(4), Anchors{right});
    EXPECT_EQ(copy->GetAttackPositions(17), (Anchors{left, right}));
    EXPECT_EQ(copy->GetAttackPositions(0), Anchors{});
    // An id past the pack's last one gives no anchors, whereas asking the pack itself for clip 18
    // throws.
    EXPECT_EQ(copy->GetAttackPositions(18), Anchors{});
}

TEST_F(RobotAnimatorTest, ASentryPlaysItsOneAttackForAnyName) {
    const Ref<SentryAnimator> sentry = Spawn<SentryAnimator>(R"({"Mixer": {}, "SentryAnimator": {
        "m_IdleClip": {"name": "Rest", "length": 3, "loop": true},
        "m_AttackClip": {"name": "Fire", "length": 1, "events": [[0.5, "OnAttack"]]}}})");
    Record(*sentry);

    EXPECT_TRUE(sentry->AttackPerSecond("Anything", 2, false, true));
    // At 2 a second the clip of 1 second plays in half the time, with its strike at 0.25, so 0.55
    // covers the strike and the end.
    RunSeconds(0.55f);
    EXPECT_EQ(Heard(), "SHE");
    EXPECT_EQ(sentry->GetAnimationLength("Rest"), 3);
    // The sentry attacks under any name, but the length of a clip it does not know is 0.
    EXPECT_EQ(sentry->GetAnimationLength("Anything"), 0);
}

TEST_F(RobotAnimatorTest, APackFindsAClipByItsAssetNameAndByItsId) {
    // The cast is unchecked and relies on the pack named in the fixture's data being of this type.
    const auto& pack = static_cast<const RobotRollerClipsPack&>(*m_Roller->Pack());
    EXPECT_EQ(pack.animations.Count(), 18);
    EXPECT_EQ(pack.GetAnimation(RobotRollerClipsPack::Spinattack_NAME), pack.Spinattack);
    EXPECT_EQ(pack.GetAnimation(RobotRollerClipsPack::Clip::Takedamage), pack.Takedamage);
    EXPECT_EQ(pack.GetAnimation(RobotRollerClipsPack::Spinattack_ID), pack.Spinattack);
    // The identifier is not the name, and an id must be one of the pack's.
    EXPECT_FALSE(pack.GetAnimation(std::string("Spinattack")));
    EXPECT_ANY_THROW(pack.GetAnimation(18));
    EXPECT_EQ(pack.GetNames()[RobotRollerClipsPack::Moveslantleft_ID], "MoveSlantLeft");

    // Ids are places, and names keep the spelling the assets came with.
    EXPECT_EQ(RobotRollerClipsPack::Spinattack_ID, 17);
    EXPECT_STREQ(RobotTankerClipsPack::RunWithrootmotion_NAME, "Run-WithRootMotion");
    EXPECT_STREQ(RobotBallAnimationsPack::FlyForwardOpenWRoot_NAME, "Fly Forward Open W Root");
    EXPECT_STREQ(RobotDeliveryAnimationsPack::IdleCarryItem_NAME, "Idle Carry item");
    EXPECT_EQ(RobotTentaclesAnimationsPack::DashForwardWRoot_ID, 16);
}

TEST_F(RobotAnimatorTest, ModelsThatShareAPackShapeStillChooseByTheirOwnRows) {
    const Ref<RobotTechAnimator> tech = Spawn<RobotTechAnimator>(R"({"Mixer": {}, "RobotTechAnimator": {
        "m_AnimationsPack": "Characters/Robots/Packs/RobotTechAnimationsPack", "m_Eye": "Eye"},
        "children": {"Eye": {}}})");
    const auto& clips = static_cast<const RobotTechAnimationsPack&>(*tech->Pack());
    // Its idle is drawn afresh each time.
    Random::Play().Force({50, 51});
    // The two forced draws are used up in order, one for each call: 50 gives the second idle and
    // 51 the first.
    EXPECT_EQ(tech->GetIdleClip(), clips.Idle02);
    EXPECT_EQ(tech->GetIdleClip(), clips.Idle01);
    EXPECT_EQ(tech->GetDeathClip(5), clips.Die);
    EXPECT_EQ(tech->GetAttackPositions(), List<Ref<SceneObject>>{tech->Owner().Find("Eye")});
    // Without an id the eye is the anchor, but the kick has none.
    EXPECT_EQ(tech->GetAttackPositions(RobotTechAnimationsPack::KickAttack_ID), List<Ref<SceneObject>>{});
}

}  // namespace
}  // namespace BW
