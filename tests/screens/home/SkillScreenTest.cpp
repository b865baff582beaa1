/*
 * Drives the skill tab of the equipment page by taps and direct button calls, then checks the game
 * data behind it. The fixture raises the player to level 3 and opens the tab; the tests that use
 * it then change a skill through its card and compare the skill's level, the gems and the labels.
 * Two tests also restart the game, to show that levels and the equipped choice are written to the
 * save.
 */
#include "data/skills/SkillsGroup.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/ProgressionScreenTest.h"
#include "screens/home/equipment/ScreenEquipment.h"
#include "screens/home/skills/ActiveSkillView.h"
#include "screens/home/skills/PopupActiveSkill.h"

namespace BW {
namespace {

class SkillScreenTest : public ProgressionScreenTest {
protected:
    static SkillsGroup& Skills() { return Game().SkillsGroup(); }

    // Raises the level before the page is built, so its cards are filled for a level 3 player.
    // Returns the page so that a test can reach a card by skill id.
    Ref<UI::ScreenEquipment> OpenPowers() {
        ReachLevel(3);
        const auto page = ShowPage<UI::ScreenEquipment>("UI/Home/Equipment/Page");
        m_Pilot.Tap("Tabs/Powers");
        RunSeconds(0.3f);
        return page;
    }
};

TEST_F(SkillScreenTest, TheFirstSkillIsUnlockedForFreeThenLevelledForGemsOnce) {
    const auto page = OpenPowers();
    const Ref<ActiveSkillData> skill = Skills().GetActiveSkill(1);
    ASSERT_EQ(page->GetActiveSkillView(1)->Data(), skill);
    ASSERT_EQ(skill->Level(), 0);
    CheckScreen(m_Pilot, "ScreenEquipmentPowers");

    // With 0 gems the unlock still has to work; any price would leave the level at 0.
    Currencies().SetGem(0);
    m_Pilot.Tap("Skill/Locked/BtnUnlock");
    EXPECT_EQ(skill->Level(), 1);
    EXPECT_TRUE(skill->IsEquipped());
    EXPECT_EQ(TextOf("Skill/Level"), "Lvl.1");

    m_Pilot.Tap("Skill/Unlocked/Buttons/BtnUpgrade");
    RunSeconds(0.5f);
    ASSERT_TRUE(m_PopupActiveSkill->Displayed());
    const int cost = m_PopupActiveSkill->UpgradeCost();
    EXPECT_GT(cost, 0);
    CheckScreen(m_Pilot, "PopupActiveSkill");

    // The player still has 0 gems, so the same button must refuse here and buy further down.
    m_Pilot.Tap("Window/Buttons/BtnUpgrade");
    EXPECT_EQ(LastToast(), LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_RES));
    EXPECT_EQ(skill->Level(), 1);

    // Three gems above the price tell one charge from two: a price of 20 would turn 23 into 3.
    Currencies().SetGem(cost + 3);
    m_Pilot.Tap("Window/Buttons/BtnUpgrade");
    RunSeconds(0.2f);
    EXPECT_EQ(skill->Level(), 2);
    EXPECT_EQ(Currencies().TotalGem(), 3);
    EXPECT_EQ(TextOf("Level/Label"), "Lv.2");
    EXPECT_EQ(TextOf("Skill/Level"), "Lvl.2") << "the card heard the level change";

    SaveAndRestart();
    // Looked up again by id, not through the reference taken before the restart.
    EXPECT_EQ(Skills().GetActiveSkill(1)->Level(), 2);
    EXPECT_TRUE(Skills().GetActiveSkill(1)->IsEquipped());
    EXPECT_EQ(Currencies().TotalGem(), 3);
}

TEST_F(SkillScreenTest, TheFirstSkillSuitsTheTutorialThatUpgradesIt) {
    const Shared<ActiveSkillDefinition> first = DataCollection::Instance().GetActiveSkill(1);
    EXPECT_GE(first->maxLevel, 2);
    EXPECT_LE(first->levelUnlock, 2);
    EXPECT_LE(first->mapUnlock, 2);
    const Shared<EquipmentDefinition> weapon = DataCollection::Instance().GetEquipment(1);
    EXPECT_TRUE(weapon->visible);
    EXPECT_GE(weapon->GetAttValue(IDs::MOD_ATTACK_RANGE), 7) << "the hero of the first battle must reach";
    EXPECT_TRUE(weapon->skillController.empty());
}

TEST_F(SkillScreenTest, OneSkillIsWornAtATime) {
    const auto page = OpenPowers();
    const List<Ref<ActiveSkillData>> skills = Skills().GetActiveSkills();
    ASSERT_GE(skills.Count(), 2);
    const int first = skills[0]->Id();
    const int second = skills[1]->Id();
    // Only the first skill goes through Unlock; the second merely gets level 1, so what equips it
    // is the button pressed next.
    skills[0]->Unlock();
    skills[1]->SetLevel(1);
    page->GetActiveSkillView(second)->BtnEquip_Pressed();
    EXPECT_FALSE(skills[0]->IsEquipped());
    EXPECT_TRUE(skills[1]->IsEquipped());
    EXPECT_FALSE(Pilot::IsVisible("Skill/Highlight")) << "the first card lost its highlight";

    page->GetActiveSkillView(second)->BtnUnequip_Pressed();
    EXPECT_TRUE(Skills().GetEquippedActiveSkills().empty());

    page->GetActiveSkillView(second)->BtnEquip_Pressed();
    SaveAndRestart();
    EXPECT_FALSE(Skills().GetActiveSkill(first)->IsEquipped());
    EXPECT_TRUE(Skills().GetActiveSkill(second)->IsEquipped()) << "the choice is kept";
}

TEST_F(SkillScreenTest, ALockedSkillSaysWhatItWaitsFor) {
    const auto page = OpenPowers();
    const List<Ref<ActiveSkillData>> skills = Skills().GetActiveSkills();
    const auto locked = std::ranges::find_if(skills, [](const auto& skill) { return !skill->CanUnlock(); });
    // Must come before the iterator is read: if no skill were locked at level 3, dereferencing the
    // end would be undefined.
    ASSERT_NE(locked, skills.end());
    const Ref<UI::ActiveSkillView> card = page->GetActiveSkillView((*locked)->Id());
    card->BtnUnlock_Pressed();
    EXPECT_EQ(LastToast(), (*locked)->GetLockedMessage().value_or(""));
    EXPECT_EQ((*locked)->Level(), 0);
}

}  // namespace
}  // namespace BW
