/*
 * Checks how active skills are unlocked, equipped and upgraded, and how talent points are bought,
 * summed and refunded. Most tests relaunch with a small data table of their own, which keeps costs
 * and limits short enough to follow by hand; the last one starts from saved values instead.
 * Objects fetched from the skills group belong to the relaunched game, so the relaunch comes
 * first.
 */
#include "data/campaign/MapsGroup.h"
#include "data/events/SkillEvents.h"
#include "data/skills/SkillsGroup.h"
#include "support/GameDataTest.h"

namespace BW {

namespace {

class SkillsTest : public GameDataTest {
protected:
    static SkillsGroup& Skills() { return Game().SkillsGroup(); }

    std::string m_Message;
};

TEST_F(SkillsTest, ASkillUnlocksByLevelAndMapAndReplacesTheEquippedOne) {
    RelaunchWithData("Data/PlayerActiveSkills", R"([{"id": 1, "maxLevel": 4, "levelUnlock": 1, "mapUnlock": 99},
                                                    {"id": 2, "maxLevel": 4, "levelUnlock": 2, "mapUnlock": 1}])");
    const Ref<ActiveSkillData> second = Skills().GetActiveSkill(2);
    EXPECT_TRUE(Skills().GetActiveSkill(1)->CanUnlock());
    // Both unmet conditions are named, level 2 on the first line and the map on the next.
    EXPECT_THAT(*second->GetLockedMessage(),
                testing::MatchesRegex(".*2.*\n.*" + DataCollection::Instance().GetMap(1)->name + ".*"));
    ReachLevel(2);
    EXPECT_FALSE(second->CanUnlock());
    for (const auto& area : Game().MapsGroup().GetMap(1)->GetAreas(false)) area->Clear(true);
    EXPECT_TRUE(second->CanUnlock());
    EXPECT_FALSE(second->GetLockedMessage());

    // Listening starts before the unlocks. Unlocking the second skill takes off the first, which
    // is the one event expected; the repeated unlock fails and adds none.
    const auto takenOff = Heard<ActiveSkillUnequippedEvent>();
    EXPECT_TRUE(Skills().UnlockActiveSkill(1));
    EXPECT_TRUE(second->Unlock());
    EXPECT_FALSE(second->Unlock());
    EXPECT_EQ(takenOff->Count(), 1);
    EXPECT_THAT(Skills().GetEquippedActiveSkills(), testing::ElementsAre(second));
}

TEST_F(SkillsTest, UpgradesCostMoreGemsEachTimeUpToTheLastLevel) {
    RelaunchWithData("Data/PlayerActiveSkills", R"([{"id": 1, "maxLevel": 4, "costBase": 10}])");
    const Ref<ActiveSkillData> skill = Skills().GetActiveSkill(1);
    skill->Unlock();
    // A maxLevel of 4 leaves room for three upgrades. One gem too few is refused each time, and
    // the exact cost leaves 0.
    for (const int cost : {10, 21, 33}) {
        Currencies().SetGem(cost - 1);
        EXPECT_FALSE(skill->Upgrade());
        Currencies().SetGem(cost);
        EXPECT_TRUE(skill->Upgrade());
        EXPECT_EQ(Currencies().TotalGem(), 0);
    }
    Currencies().SetGem(999);
    EXPECT_FALSE(skill->Upgrade());
}

TEST_F(SkillsTest, TalentsTakePointsAndGoldRowByRow) {
    RelaunchWithData("Data/PassiveTree",
                     R"([{"level": 1, "Attributes": [{"id": 4, "value": 1, "increase": 1, "max": 2.9}]},
                                             {"level": 2, "Attributes": [{"id": 9, "value": 7, "max": 1}, {"id": 4, "value": 3, "max": 1}]}])");
    const auto rows = Skills().GetTalentSlectsData();
    // The message is read after the call has filled it, and just when the call returned false.
    const auto refusal = [&](int row, int index) {
        return rows[row]->AppointTalentMod(index, m_Message) ? "taken" : m_Message;
    };
    Currencies().SetGold(1);
    EXPECT_FALSE(rows[1]->IsUnlocked());
    EXPECT_EQ(refusal(0, 0), "taken");
    EXPECT_TRUE(rows[1]->IsUnlocked());
    EXPECT_EQ(refusal(0, 0), "No Free Talent Point");

    ReachLevel(3);
    Currencies().SetGold(599);
    EXPECT_NE(refusal(0, 0), "taken");
    Currencies().SetGold(5000);
    // A max of 2.9 allows two points: this is the second, and the next try is refused.
    EXPECT_EQ(refusal(0, 0), "taken");
    EXPECT_EQ(refusal(0, 0), "Max Point");
    EXPECT_EQ(refusal(1, 1), "taken");
    // Two points in the first row give 2 and the one in the second row adds 3, hence 5.
    EXPECT_EQ(Skills().GetAllTalentModsAppointed(), (ModMap{{IDs::MOD_ATK_INC, {5}}}));

    Skills().ResetTalents();
    // The reset pays back what the points cost. The 5000 had covered the second and third, so the
    // extra 1 is the price of the first.
    EXPECT_EQ(Currencies().TotalGold(), 5001);
    EXPECT_EQ(Skills().FreeTalentPoint(), 3);
}

TEST_F(SkillsTest, TalentSumsOfOneStatKeepTheLengthOfTheFirstRow) {
    RelaunchWithData("Data/PassiveTree",
                     R"([{"level": 1, "Attributes": [{"id": 4, "value": 2, "max": 1}]},
                        {"level": 2, "Attributes": [{"id": 4, "values": [3, 4], "max": 1}]},
                        {"level": 3, "Attributes": [{"id": 9, "values": [1, 6], "max": 1}]},
                        {"level": 4, "Attributes": [{"id": 9, "value": 5, "max": 1}]}])");
    ReachLevel(4);
    Currencies().SetGold(99999);
    for (const auto& row : Skills().GetTalentSlectsData()) ASSERT_TRUE(row->AppointTalentMod(0, m_Message));
    // The first row met for a stat sets the length. For attack, 2 + 3 = 5 and the 4 is dropped;
    // for range, 1 + 5 = 6 while the second value stays 6.
    EXPECT_EQ(Skills().GetAllTalentModsAppointed(), (ModMap{{IDs::MOD_ATK_INC, {5}}, {IDs::MOD_ATTACK_RANGE, {6, 6}}}));
}

TEST_F(SkillsTest, OnlyALateSecondResetCostsGems) {
    RelaunchWithValues({{"4.4", "25"},
                        {"7.4", "1"},
                        {"7.3.1.1", "[1, 50]"},
                        {"7.3.2.1", "[1]"},
                        {"7.3.3.1", "[-4]"},
                        {"7.3.4.1", "junk"}});
    // One point comes from the 1 in [1, 50] and one from [1]; the 50, the -4 and the junk add
    // nothing.
    ASSERT_EQ(Skills().TalentLevel(), 2) << "points that no cell can hold do not count";
    Currencies().SetGem(5);
    EXPECT_FALSE(Skills().ResetTalents());
    Currencies().SetGem(6);
    // The refund of 601 fits a first point at 1 gold and a second at 600, the price that 599 gold
    // failed to meet in the talent test above.
    EXPECT_EQ(Skills().ResetTalents()->value, 601);
    EXPECT_EQ(Currencies().TotalGem(), 0);
}

}  // namespace

}  // namespace BW
