/*
 * Drives the hero's animator directly, without a battle, and checks it by what it reports and by
 * which joints move. The fixture writes the attack callbacks into one string, "<" for the start,
 * "!" for the event and ">" for the end, so a single comparison covers their number and order.
 * Joint rotations show whether a part of the body is still animated. The remaining tests cover
 * refused actions, the choice of weapon and head, and the switch between real and blob shadows.
 */
#include "characters/hero/HeroAnimator.h"

#include "characters/BattleAssets.h"
#include "data/settings/GameSettings.h"
#include "engine/render/Drawable.h"
#include "support/EngineTest.h"

namespace BW {
namespace {

class HeroAnimatorTest : public EngineTest {
protected:
    HeroAnimatorTest() {
        m_Hero->onAttackStart.Add([this] { m_Heard += "<"; });
        m_Hero->onAttackEvent.Add([this] { m_Heard += "!"; });
        m_Hero->onAttackEnd.Add([this] { m_Heard += ">"; });
        RunFrames();
    }

    Ref<WeaponModel> Equip(const char* name) {
        return m_Hero->EquipWeapon(BattleAssets::Instance().GetWeaponModel(name));
    }

    /// Whether a joint moves within the next few frames.
    bool Moves(const char* name) {
        // Lets one frame pass before the first reading, so that a call made just before has
        // reached the pose. The exact comparison then counts even the smallest turn as movement.
        const SceneObject& joint = *m_Hero->Owner().FindDescendant(name);
        RunFrames();
        const Quat before = joint.LocalRotation();
        RunFrames(5);
        return joint.LocalRotation() != before;
    }

    Ref<HeroAnimator> m_Hero = Clone(Templates::Load<HeroAnimator>("Characters/Hero/Figure"));
    std::string m_Heard;
};

TEST_F(HeroAnimatorTest, AShotLastsItsRateWhileTheLegsRunAndIdleComesBackToLife) {
    Equip("Longwatch");
    m_Hero->Move(Vec2(5, 0));
    // Two attacks a second give each 0.5 seconds, or 30 frames. Moves takes 6 of them and the next
    // run 22, so the end is still due at frame 28 and has come by frame 32. The hit taken in
    // between must not cut the shot short.
    ASSERT_TRUE(m_Hero->AttackPerSecond(2, false, false));
    EXPECT_TRUE(Moves("LegR"));
    m_Hero->GetHit();
    RunFrames(22);
    EXPECT_EQ(m_Heard, "<!");
    RunFrames(4);
    EXPECT_EQ(m_Heard, "<!>");
    EXPECT_TRUE(Moves("Head"));
}

TEST_F(HeroAnimatorTest, ALoopingShotRunsOnUntilItIsInterrupted) {
    Equip("HornetRifle");
    // At four a second a cycle lasts 0.25 seconds, so cycles starting at 0, 0.25 and 0.5 fit three
    // events into the 0.6 seconds. Asking again during the loop adds no second "<", and after the
    // interruption a whole second passes without another event.
    m_Hero->AttackPerSecond(4, false, true);
    RunSeconds(0.6f);
    m_Hero->AttackPerSecond(4, false, true);
    m_Hero->InteruptAttack(true);
    RunSeconds(1);
    EXPECT_EQ(m_Heard, "<!!!>");
}

TEST_F(HeroAnimatorTest, AListenerMayAskForIdleAsAnAttackEnds) {
    // Calls back into the animator from inside its own end callback. The fixture's listener was
    // added first and has already noted the end; a second ">" would mean that Idle ended the same
    // attack again.
    m_Hero->onAttackEnd.Add([this] { m_Hero->Idle(); });
    m_Hero->Attack(false, 1, false);
    RunSeconds(1);
    EXPECT_EQ(m_Heard, "<!>");
}

TEST_F(HeroAnimatorTest, ActionsEndInIdleAndOnlyIdleEndsDeath) {
    int stateAtEnd = 0;
    // An unknown action name is refused with false instead of starting anything.
    EXPECT_FALSE(m_Hero->SpecialAct("cartwheel", {}, {}, {}));
    EXPECT_FALSE(m_Hero->AttackPerSecond("cartwheel", 1, false, false));
    // The state is read inside the end callback, so the animator must already be idle when it
    // calls its listener, not just some frames later.
    ASSERT_TRUE(m_Hero->SpecialActFixed("roll", 0.2f, {}, [&] { stateAtEnd = m_Hero->AnimState(); }, {}));
    RunSeconds(0.25f);
    EXPECT_EQ(stateAtEnd, ICharacterAnimator::IDLE);

    m_Hero->Move(Vec2(0, 5));
    m_Hero->Die(nullptr, -1);
    RunSeconds(1);
    // The run asked for before the death no longer moves the legs, and new actions are refused
    // until Idle is called.
    EXPECT_FALSE(Moves("LegR"));
    EXPECT_FALSE(m_Hero->Attack(false, 1, false));
    EXPECT_FALSE(m_Hero->SpecialAct("roll", {}, {}, {}));
    m_Hero->Idle();
    EXPECT_TRUE(Moves("LegR"));
}

TEST_F(HeroAnimatorTest, WithoutARangedPackNothingPlays) {
    // From here on the calls must be harmless: those that return a result give false, and the
    // state stays idle even after Die.
    m_Hero->Init(SoldierWeaponSlot::Melee);
    m_Hero->Move(Vec2(0, 5));
    m_Hero->GetHit();
    m_Hero->Die(nullptr, -1);
    EXPECT_FALSE(m_Hero->AttackPerSecond(1, false, false));
    EXPECT_FALSE(m_Hero->AttackPerSecond("throw", 1, false, false));
    EXPECT_FALSE(m_Hero->SpecialAct("roll", {}, {}, {}));
    EXPECT_EQ(m_Hero->AnimState(), ICharacterAnimator::IDLE);
}

TEST_F(HeroAnimatorTest, ShowsOneWeaponAndOneHeadAtATime) {
    const Ref<WeaponModel> pistol = Equip("sparkpistol");
    const Ref<WeaponModel> rifle = Equip("HornetRifle");
    EXPECT_FALSE(pistol->Owner().IsActive());
    // Names match whatever their case, and equipping a weapon again brings back the same model
    // instead of a second copy.
    EXPECT_EQ(Equip("SparkPistol"), pistol);
    EXPECT_TRUE(pistol->Owner().IsActive());
    EXPECT_FALSE(rifle->Owner().IsActive());

    const int count = m_Hero->HeadCount();
    m_Hero->ResetModelParts();
    // Heads are numbered from 1 to count and wrap at both ends. With 5 heads, 0 gives 5, the next
    // is 1, the one before that is 5 again, and 7 gives 2.
    EXPECT_EQ(m_Hero->SetHead(0), count);
    EXPECT_EQ(m_Hero->NextHead(), 1);
    EXPECT_EQ(m_Hero->PrevHead(), count);
    EXPECT_EQ(m_Hero->SetHead(count + 2), 2);
    EXPECT_EQ(m_Hero->Owner().FindDescendant("Head")->GetComponentsInChildren<Drawable>(Inactive::Skip).Count(), 1);
}

TEST_F(HeroAnimatorTest, ABlobTakesThePlaceOfItsShadow) {
    const Ref<WeaponModel> pistol = Equip("SparkPistol");
    EXPECT_FALSE(m_Hero->Owner().Find("Shadow Projector")->IsActive());
    // The setting changes while the hero is already in the scene with a weapon in hand, so both
    // body and weapon must follow it without being created anew.
    GameSettings::Graphic().battleShadow.SetValue(false);
    EXPECT_TRUE(m_Hero->Owner().Find("Shadow Projector")->IsActive());
    EXPECT_FALSE(m_Hero->GetComponent<Drawable>()->CastsShadows());
    EXPECT_FALSE(pistol->GetComponent<Drawable>()->CastsShadows());
}

}  // namespace
}  // namespace BW
