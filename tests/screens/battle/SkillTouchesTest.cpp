/*
 * Fires the hero's skill through simulated taps, touches and clicks, and tells from its charge
 * whether it went off. SetUp equips one buff skill, starts a battle with the real screens and
 * keeps the running skill in m_Skill. Each gesture then starts from a full charge, so a charge
 * that is no longer full means the skill was used. The second test turns to the button itself,
 * with its lock and its hint.
 */
#include "combat/attacks/AttacksController.h"
#include "combat/skills/ActiveSkillBase.h"
#include "data/definitions/DataCollection.h"
#include "data/skills/ActiveSkillDefinition.h"
#include "data/skills/SkillsGroup.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "framework/scene/ComponentExtension.h"
#include "pilot/Pilot.h"
#include "screens/battle/hud/SkillActiveButton.h"
#include "screens/battle/root/GamePanel.h"
#include "support/BattleTest.h"

namespace BW {
namespace {

/// The hero's skill, fired by touches on the battle's own display.
class SkillTouchesTest : public BattleTest {
protected:
    void SetUp() override {
        // The haste needs no target, so any gesture that fires it shows at once.
        const auto& skills = DataCollection::Instance().activeSkills;
        const auto buff =
            std::ranges::find_if(skills, [](const auto& skill) { return skill->controller == "AS_BasicBuff"; });
        ASSERT_NE(buff, skills.end());
        Game().SkillsGroup().UnlockActiveSkill((*buff)->id);
        Game().SkillsGroup().EquipActiveSkill((*buff)->id);

        // The skill is equipped before the battle starts, because the hero's running skills are
        // searched for it right afterwards.
        StartQuietBattle({.realScreens = true});
        ASSERT_TRUE(
            RunUntil([] { return GamePanel::Instance()->TopPanel() == GamePanel::Instance()->GamePlayPanel(); }));
        ProtectHero();
        for (const Ref<ActiveSkillBase>& skill : Hero().SkillsCtrls()) {
            // The definition's controller name is what links it to the running skill's IdString.
            if (skill->IdString() == (*buff)->controller) m_Skill = skill;
        }
        ASSERT_TRUE(m_Skill);
        RunSeconds(1);
    }

    void Charge() const {
        while (!m_Skill->IsFullCharge()) m_Skill->chargeTimer.Update(m_Skill->chargeTimer.RemainTime() + 0.01f);
    }

    /// Whether the skill went off during the gesture.
    bool Fires(const Function<void()>& gesture) {
        // A skill that is already full passes through Charge untouched. Otherwise its timer is
        // moved on by hand to just past its end, 3.01 for 3 seconds left, and again for each
        // further charge, without the battle running meanwhile.
        Charge();
        RunSeconds(0.5f);
        gesture();
        RunFrames(2);
        // Read before the rest below, during which the charge could fill again and hide that the
        // skill was used.
        const bool fired = !m_Skill->IsFullCharge();
        // Keeps gestures apart, so that the last tap of one cannot pair with the first tap of the
        // next as a double tap.
        RunSeconds(1);
        return fired;
    }

    static Vec2 Middle() { return Vec2(Screen::Size()) * 0.5f; }

    Ref<ActiveSkillBase> m_Skill;
    Pilot m_Pilot;
};

TEST_F(SkillTouchesTest, TheButtonADoubleTapASecondFingerOrARightClickFireIt) {
    const struct {
        const char* gesture;
        bool fires;
        Function<void(Pilot&)> play;
    } gestures[] = {
        {"the skill button", true, [](Pilot& pilot) { pilot.Tap("Skill"); }},
        {"a double tap", true,
         [](Pilot& pilot) {
             pilot.Tap(Middle());
             // Ten pixels off the first tap, as a double tap need not hit the same spot twice.
             pilot.Tap(Middle() + Vec2(10, 0));
         }},
        {"two taps apart", false,
         [](Pilot& pilot) {
             pilot.Tap(Middle());
             // Long enough that the second tap, though on the same spot, no longer counts as a
             // double tap.
             RunSeconds(0.4f);
             pilot.Tap(Middle());
         }},
        {"a second finger beside a drag", true,
         [](Pilot&) {
             Input::PressTouch(1, Middle());
             RunSeconds(0.3f);
             Input::MoveTouch(1, Middle() + Vec2(40, 0));
             RunSeconds(0.3f);
             // The first finger is still down, 0.6 seconds into its drag, when the second lands.
             // Both are lifted afterwards, so that the next gesture starts with no finger on the
             // screen.
             Input::PressTouch(2, Middle() + Vec2(0, 200));
             RunFrames(2);
             Input::ReleaseTouch(2, Middle() + Vec2(0, 200));
             Input::ReleaseTouch(1, Middle() + Vec2(40, 0));
         }},
        {"a right click", true, [](Pilot&) { Input::PressSecondary(); }},
    };
    for (const auto& [gesture, fires, play] : gestures) {
        EXPECT_EQ(Fires([&] { play(m_Pilot); }), fires) << gesture;
    }
}

TEST_F(SkillTouchesTest, ALockedButtonFiresNothingAndAChargeLeftUnusedForTenSecondsBringsUpTheHint) {
    const Ref<SkillActiveButton> button = Scenes::Find<SkillActiveButton>();
    ASSERT_TRUE(button);
    const Ref<SceneObject> hint = ComponentExtension::FindChildObject(button->Owner(), "Hint");
    const Ref<SceneObject> stack = ComponentExtension::FindChildObject(button->Owner(), "TxtStack");
    ASSERT_TRUE(hint && stack);
    EXPECT_EQ(stack->IsActiveSelf(), m_Skill->MaxStack() > 1) << "one charge needs no count";

    Charge();
    RunSeconds(0.5f);
    // The charge is full at this point, so finding it still full after the tap shows that the lock
    // held the skill back.
    button->locked = true;
    m_Pilot.Tap("Skill");
    RunFrames(2);
    EXPECT_TRUE(m_Skill->IsFullCharge()) << "a locked button fires nothing";
    button->locked = false;

    // With every charge spent the hint goes, and its ten seconds start once a charge is back.
    while (m_Skill->CurStack() < m_Skill->MaxStack()) {
        m_Pilot.Tap("Skill");
        RunFrames(2);
    }
    RunSeconds(0.2f);
    EXPECT_FALSE(hint->IsActiveSelf());
    Charge();
    // The two waits bracket the limit: 9.5 seconds after the charge the hint must still be off,
    // and at 10.5 it must be on.
    RunSeconds(9.5f);
    EXPECT_FALSE(hint->IsActiveSelf()) << "not before ten seconds";
    RunSeconds(1);
    EXPECT_TRUE(hint->IsActiveSelf());
}

}  // namespace
}  // namespace BW
