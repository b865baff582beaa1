/*
 * Tests the talent page, where points gained with the player's level are spent for gold on cells,
 * and a filled row opens the next. Taps go through a widget that opens over a cell, and the
 * results are read from the rows in the skills group, from the currencies and from the page's
 * labels. Most expectations rest on the first two prices, 1 and 600 gold, so a change of those
 * prices in the data changes the sums here.
 */
#include "data/skills/SkillsGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Screen.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/ProgressionScreenTest.h"
#include "screens/home/talents/ScreenTalent.h"
#include "screens/home/talents/TalentSelectionView.h"
#include "ui/popups/PopupRepoints.h"
#include "ui/popups/PopupRewards.h"
#include "ui/views/equipment/WidgetInfoTalent.h"

namespace BW {
namespace {

class TalentScreenTest : public ProgressionScreenTest {
protected:
    static SkillsGroup& Skills() { return Game().SkillsGroup(); }
    // Fetches the row anew on each call, so the same expression also reads the right data after a
    // restart.
    static Ref<TalentSelectionData> Row(int index) { return Skills().GetTalentSlectsData()[index]; }

    Ref<UI::ScreenTalent> OpenPage(int playerLevel) {
        ReachLevel(playerLevel);
        return ShowPage<UI::ScreenTalent>("UI/Home/Talents/Page");
    }

    /// Opens the widget of the first cell of the first row, and adds a point.
    void AddFirstPoint() {
        m_Pilot.Tap("Row/Selections/Cell");
        RunSeconds(0.1f);
        m_Pilot.Tap("WidgetInfo/BtnAddPoint");
        RunSeconds(0.1f);
    }

    /// The height of a rectangle's middle in the world, upwards.
    static float CentreY(const RectTransform& rect) {
        // Corners 0 and 2 lie opposite each other, so the mean of their heights is the middle: 100
        // and 300 give 200.
        const std::array<Vec3, 4> corners = rect.WorldCorners();
        return (corners[0].y + corners[2].y) / 2;
    }

    // Empty until a test assigns it, as OpenPage only returns the page.
    Ref<UI::ScreenTalent> m_Page;
};

TEST_F(TalentScreenTest, APointCostsItsPriceOnceAndOpensTheNextRow) {
    m_Page = OpenPage(5);
    EXPECT_EQ(TextOf("Points/Value"), "5");
    // Enough for both purchases of this test: 2000 - 1 = 1999 after the first point, and 1999 -
    // 600 = 1399 after the second.
    Currencies().SetGold(2000);
    EXPECT_EQ(m_Page->GetUnlockedTalentSelectionView()->Data(), Row(0));
    EXPECT_FALSE(Row(1)->IsUnlocked());

    m_Pilot.Tap("Row/Selections/Cell");
    RunSeconds(0.1f);
    ASSERT_TRUE(m_Page->GetWidgetInfoTalent()->Owner().IsActive());
    const Box2 widget = m_Page->GetWidgetInfoTalent()->GetComponent<RectTransform>()->ScreenBox();
    EXPECT_GE(widget.min.x, 0) << "kept inside the screen, though the cell is near its edge";
    CheckScreen(m_Pilot, "ScreenTalentWidget");
    m_Pilot.Tap("WidgetInfo/BtnAddPoint");
    // Longer than the wait in AddFirstPoint, because the widget's closing and the opening of the
    // second row are checked next.
    RunSeconds(1);
    EXPECT_EQ(Row(0)->GetTalentLevel(), 1);
    EXPECT_EQ(Currencies().TotalGold(), 1999) << "the first point costs 1";
    EXPECT_EQ(TextOf("Points/Value"), "4");
    EXPECT_FALSE(m_Page->GetWidgetInfoTalent()->Owner().IsActive());
    EXPECT_TRUE(Row(1)->IsUnlocked());
    EXPECT_TRUE(Pilot::TouchPoint("Row_2/Selections/Cell").has_value()) << "the second row takes taps";

    // The second point costs 600, and a tap beside the widget closes it without buying.
    m_Pilot.Tap("Row/Selections/Cell");
    RunSeconds(0.1f);
    m_Pilot.Tap(Vec2(270, 1150));
    RunSeconds(0.1f);
    EXPECT_FALSE(m_Page->GetWidgetInfoTalent()->Owner().IsActive());
    EXPECT_EQ(Currencies().TotalGold(), 1999);
    AddFirstPoint();
    EXPECT_EQ(Currencies().TotalGold(), 1399);

    SaveAndRestart();
    EXPECT_EQ(Row(0)->GetTalentLevel(), 2);
    EXPECT_EQ(Currencies().TotalGold(), 1399);
}

TEST_F(TalentScreenTest, TheWidgetLeavesTheRowOfItsCellInSight) {
    // Below the first row, which has no room above it; above a row further down.
    m_Page = OpenPage(10);
    std::string message;
    for (int row = 0; row < 3; ++row) {
        Currencies().SetGold(1000000);
        // One point in each of rows 0 to 2 opens the fourth row. The points go straight to the
        // data, with the gold refilled each time so that no price stops the loop; a refusal leaves
        // its reason in the message.
        ASSERT_TRUE(Row(row)->AppointTalentMod(0, message)) << message;
    }
    // Fills the page again, since the points above were given behind its back.
    m_Page->Init();
    RunSeconds(0.5f);
    struct Case {
        const char* row;
        bool above;
    };
    for (const Case& test : {Case{"Row", false}, Case{"Row_4", true}}) {
        SCOPED_TRACE(test.row);
        m_Pilot.Tap(std::string(test.row) + "/Selections/Cell");
        RunSeconds(0.1f);
        const Ref<RectTransform> widget = m_Page->GetWidgetInfoTalent()->GetComponent<RectTransform>();
        ASSERT_TRUE(widget->Owner().IsActive());
        const Ref<RectTransform> row = Ref(FollowNames(*m_Canvas, test.row))->GetComponent<RectTransform>();
        EXPECT_TRUE(widget->ScreenBox().Intersection(row->ScreenBox()).IsEmpty()) << "the row stays in sight";
        // Heights grow upwards, so a greater middle means that the widget is above the row. The
        // comparison must equal the flag of the case: false for Row, true for Row_4.
        EXPECT_EQ(CentreY(*widget) > CentreY(*row), test.above);
        const Box2 screen{{0, 0}, Vec2(Screen::Size())};
        // Clipping to the screen leaves a box unchanged only when it lies wholly inside. A box
        // from -5 to 100 would come back as 0 to 100 and differ.
        EXPECT_EQ(widget->ScreenBox().Intersection(screen), widget->ScreenBox()) << "on the screen";
        CheckScreen(m_Pilot, std::string("ScreenTalentWidget-") + test.row);
        // Closes the widget, so that the next case starts from a page without one.
        m_Pilot.Tap(Vec2(270, 1150));
        RunSeconds(0.1f);
    }
}

TEST_F(TalentScreenTest, TheRowsTheColumnOpensOneByOneFollowEachOther) {
    // A row opens when the row numbered one less signals, so the numbers must run on without a gap.
    const List<Ref<TalentSelectionData>> rows = Skills().GetTalentSlectsData();
    // Levels count from 1 and indices from 0, so the row at index 0 must have level 1.
    for (int i = 0; i < rows.Count(); ++i) EXPECT_EQ(rows[i]->Definition()->level, i + 1);
}

TEST_F(TalentScreenTest, ARefusedPointShowsWhyAndSpendsNothing) {
    struct Case {
        const char* name;
        int playerLevel;
        int gold;
        std::string toast;
    };
    // The order matters, because both cases share one game and one page. The level rises from 2 to
    // 5, which brings new free points after the first case has spent its own, so in the second
    // only gold is short.
    const List<Case> cases = {
        {"without a free point", 2, 1000000, "No Free Talent Point"},
        {"short of gold", 5, 0, LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_RES)},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ReachLevel(test.playerLevel);
        Currencies().SetGold(test.gold);
        if (!m_Page) m_Page = ShowPage<UI::ScreenTalent>("UI/Home/Talents/Page");
        while (test.gold > 0 && Skills().FreeTalentPoint() > 0) AddFirstPoint();
        // By now the first case has used up its free points, bought with plenty of gold, while the
        // second skipped the loop because it has no gold. The values kept here are what the
        // refused tap must leave untouched.
        const int spent = Skills().TalentLevel();
        const int gold = Currencies().TotalGold();
        // Drops earlier toasts, so that the count of 1 below belongs to the refused tap alone.
        m_Toasts.clear();
        AddFirstPoint();
        EXPECT_EQ(LastToast(), test.toast);
        EXPECT_EQ(ToastCount(), 1);
        EXPECT_EQ(Skills().TalentLevel(), spent);
        EXPECT_EQ(Currencies().TotalGold(), gold);
    }
}

TEST_F(TalentScreenTest, AFullCellSaysSo) {
    m_Page = OpenPage(8);
    Currencies().SetGold(1000000);
    // Level 8 has to give enough points to fill the cell. With too few, the loop would end on a
    // cell that still has room, and the toast would not be the one expected below.
    for (int point = 0; point < Row(0)->Definition()->MaxPoints(0); ++point) AddFirstPoint();
    const int gold = Currencies().TotalGold();
    AddFirstPoint();
    EXPECT_EQ(LastToast(), "Max Point");
    EXPECT_EQ(Currencies().TotalGold(), gold);
}

TEST_F(TalentScreenTest, AResetRefundsTheGoldOnceAndClosesTheRows) {
    m_Page = OpenPage(5);
    m_Pilot.Tap("Top/BtnReset");
    RunSeconds(0.5f);
    EXPECT_FALSE(m_PopupRepoints->Displayed()) << "nothing to refund";

    // Exactly the price of two points, 1 + 600. The gold falls to 0, and a refund paid once brings
    // it back to 601; paid twice it would read 1202.
    Currencies().SetGold(601);
    AddFirstPoint();
    AddFirstPoint();
    ASSERT_EQ(Currencies().TotalGold(), 0);
    Progress().SetVip2(true);  // The first reset asks for a video, which the tier skips.
    m_Pilot.Tap("Top/BtnReset");
    RunSeconds(0.5f);
    ASSERT_TRUE(m_PopupRepoints->Displayed());
    CheckScreen(m_Pilot, "TalentReset");
    m_Pilot.Tap("BtnYesAds");
    RunSeconds(1);
    EXPECT_EQ(Currencies().TotalGold(), 601);
    EXPECT_EQ(Skills().TalentLevel(), 0);
    EXPECT_TRUE(m_PopupRewards->Displayed());
    // The second row was opened by a point in the first, so it must close when that point is taken
    // back.
    EXPECT_FALSE(Row(1)->IsUnlocked());
    EXPECT_EQ(TextOf("Points/Value"), "5");

    SaveAndRestart();
    // Checks that loading the save neither repeats the refund nor brings the points back.
    EXPECT_EQ(Currencies().TotalGold(), 601);
    EXPECT_EQ(Skills().TalentLevel(), 0);
}

}  // namespace
}  // namespace BW
