/*
 * Tests the chests that open with time: the widget with its three slots, the popup of a waiting
 * chest, and the popup for a chest won while the queue is full. Only the first chest in the queue
 * counts down, and the next one starts when it is taken. The tests move the clock and restart the
 * game between steps, so the widget is shown anew after such a jump, and the queue and countdown
 * are read from the game's group each time.
 */
#include "data/economy/LogicAPI.h"
#include "data/economy/TimeGiftsGroup.h"
#include "data/progress/ProgressGroup.h"
#include "engine/canvas/CanvasGroup.h"
#include "localization/LocalizationCommon.h"
#include "screens/home/ShopScreenTest.h"
#include "screens/home/rewards/PopupLimitedTimeChest.h"
#include "screens/home/rewards/PopupTimeChest.h"
#include "screens/home/rewards/TimeChestView.h"
#include "screens/home/rewards/TimeChestsWidget.h"

namespace BW {
namespace {

class TimeChestsTest : public ShopScreenTest {
protected:
    static TimeGiftsGroup& Gifts() { return Game().TimeChestsGroup(); }
    static const List<Shared<TimeGiftData>>& Waiting() { return Gifts().GetActiveTimeGifts(); }

    /// Chests of a whole run of map 2, whose level is 5.
    static void EarnChests(int count) {
        // A chest won when three already wait still counts as a success: it goes to
        // tempTimeChestData instead of the queue. A failed ASSERT leaves only this helper, and the
        // test carries on, marked as failed.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Gifts().ActiveRandomTimeGift(100, 2));
    }

    Ref<UI::TimeChestsWidget> ShowWidget() {
        const Ref<UI::TimeChestsWidget> widget = Show<UI::TimeChestsWidget>("UI/Home/Rewards/TimeChests#Widget");
        // Moves the root behind the widget in sibling order, so that popups pushed onto the root
        // are drawn over the widget.
        m_Root->Owner().SetAsLastSibling();
        widget->Init();
        // Just over a second, so that the countdown has moved on: a fresh two-hour chest then
        // reads 01:59:59.
        RunSeconds(1.1);
        return widget;
    }

    static float AlphaOf(const Ref<UI::TimeChestView>& slot) { return slot->GetComponent<CanvasGroup>()->Alpha(); }

    static std::string Text(int key) { return LocalizationCommon::Get(key); }
};

TEST_F(TimeChestsTest, TheFirstChestOpensFreeOnceItsTimeIsUpAndAQueuedOneForAVideo) {
    Ref<UI::TimeChestsWidget> widget = ShowWidget();
    List<Ref<UI::TimeChestView>> slots = widget->Owner().GetComponentsInChildren<UI::TimeChestView>();
    ASSERT_EQ(slots.Count(), 3) << "three empty slots";
    // An alpha of 0.25 is how a slot without a chest looks; the same value is used below to find
    // the slot that became empty.
    for (const auto& slot : slots) EXPECT_FLOAT_EQ(AlphaOf(slot), 0.25f);

    EarnChests(3);
    widget->Init();
    RunSeconds(1.1);
    EXPECT_EQ(TextOf("Slot/Countdown"), "01:59:59");
    EXPECT_EQ(TextOf("Slot_2/Countdown"), Text(LocalizationCommon::IN_QUEUE));
    CheckScreen(m_Pilot, "TimeChests");

    m_Pilot.Run("tap Slot \n wait 1.5");
    ASSERT_TRUE(m_PopupTimeChest->Displayed());
    EXPECT_EQ(TextOf("Window/Title"), LocalizationCommon::Get(LocalizationCommon::LUCKY_GIFT_BOX_X, 5));
    EXPECT_TRUE(TextOf("Window/Body/Countdown").ends_with("01:59:58"));
    EXPECT_FALSE(Pilot::IsVisible("BtnClaim"));
    EXPECT_TRUE(Pilot::IsVisible("BtnSkipByAds"));
    const TimeGiftDefinition& kind = Waiting()[0]->Definition();
    // Converts the lower bound of the chest's first reward into gold for level 5. The label has to
    // begin with that amount, so the check follows the data and not a fixed number.
    const int least = LogicAPI::GetCoinPackValue(static_cast<float>(kind.rewardValuesMin[0]), 5);
    EXPECT_TRUE(TextOf("Rewards/Reward/Label").starts_with(ToText(least))) << "coin packs in gold of the chest's level";
    CheckScreen(m_Pilot, "PopupTimeChest");

    // Two hours later the first chest is ready, and stays so across a restart.
    ComeBackAfter(2 * kHour + kMinute);
    widget = ShowWidget();
    EXPECT_EQ(TextOf("Slot/Countdown"), Text(LocalizationCommon::OPEN));
    // Coming back a second time, one second later, loads a chest that was already ready when
    // saved. It must stay available and not begin another two hours.
    ComeBackAfter(1);
    ASSERT_EQ(Waiting().Count(), 3);
    EXPECT_TRUE(Waiting()[0]->available);
    EXPECT_LE(Gifts().RemainSeconds(), 0) << "no new countdown for a ready chest";
    widget = ShowWidget();
    const int gold = Currencies().TotalGold();
    m_Pilot.Run("tap Slot \n wait 1.5");
    ASSERT_TRUE(Pilot::IsVisible("BtnClaim"));
    EXPECT_FALSE(Pilot::IsVisible("BtnSkipByAds"));
    m_Pilot.Run("tap BtnClaim \n wait 0.5");
    EXPECT_GT(Currencies().TotalGold(), gold);
    CloseRewards();
    ASSERT_EQ(Waiting().Count(), 2);
    // The chests move up when the first is taken, so the one that was second now has index 0.
    EXPECT_EQ(Waiting()[0]->index, 0);
    EXPECT_NEAR(Gifts().RemainSeconds(), TimeGiftsGroup::DURATION, 3) << "the next chest starts its countdown";
    RunSeconds(1.1);
    slots = widget->Owner().GetComponentsInChildren<UI::TimeChestView>();
    // Two chests fill the first two slots, which leaves the third dimmed.
    EXPECT_FLOAT_EQ(AlphaOf(slots[2]), 0.25f);

    // A queued chest opens for a video, and leaves the first one's countdown as it is.
    LoadVideos();
    const float countdown = Gifts().RemainSeconds();
    // Held by its own pointer, so that the queue can be searched for exactly this chest after it
    // has been opened.
    const Shared<TimeGiftData> queued = Waiting()[1];
    m_Pilot.Run("tap Slot_2 \n wait 1.5");
    EXPECT_FALSE(Pilot::IsVisible("BtnClaim"));
    EXPECT_EQ(TextOf("Window/Body/Countdown"), Text(LocalizationCommon::IN_QUEUE));
    // A video that is closed early gives nothing, so both chests must still wait.
    CloseVideoEarly("BtnSkipByAds");
    EXPECT_EQ(Waiting().Count(), 2);
    WatchVideo("BtnSkipByAds");
    CloseRewards();
    ASSERT_EQ(Waiting().Count(), 1);
    EXPECT_FALSE(Waiting().Contains(queued));
    // The first chest loses only the time spent on the steps above, about 10 s with 3 s of
    // tolerance. A countdown started again would lie above that range.
    EXPECT_NEAR(Gifts().RemainSeconds(), countdown - 10, 3);

    SaveAndRestart();
    EXPECT_EQ(Waiting().Count(), 1);
    EXPECT_GT(Gifts().RemainSeconds(), 0);
}

TEST_F(TimeChestsTest, AChestWonWithAFullQueueIsLostOnlyByItsOwnBackButton) {
    EarnChests(4);
    ASSERT_TRUE(Gifts().tempTimeChestData);
    const float countdown = Gifts().RemainSeconds();
    // Loads a fresh popup on each call and gives it the kept chest. The chest must therefore exist
    // at that moment, which is checked before the first use and again before the second.
    const auto open = [&] {
        Ref<UI::PopupLimitedTimeChest> popup =
            Templates::Load<UI::PopupLimitedTimeChest>("UI/Home/Rewards/PopupLimitedTimeChest");
        m_Root->PushPanelToTop(popup)->Init(Gifts().tempTimeChestData);
        RunSeconds(0.5);
        return popup;
    };
    Ref<UI::PopupLimitedTimeChest> popup = open();
    EXPECT_EQ(TextOf("Window/Title"), "Lucky Gift Box (Level 5)");
    CheckScreen(m_Pilot, "PopupLimitedTimeChest");

    m_Root->Back();
    RunSeconds(0.5);
    EXPECT_FALSE(popup->Displayed());
    EXPECT_TRUE(Gifts().tempTimeChestData) << "closed by other means, it is kept";

    open();
    // No video has been loaded in this test, so opening is refused with a toast and the chest is
    // kept.
    m_Pilot.Run("tap BtnOpenNow \n wait 0.5");
    EXPECT_EQ(LastToast(), Text(LocalizationCommon::ADS_NOT_AVAILABLE));
    EXPECT_TRUE(Gifts().tempTimeChestData);

    // With this tier the chest opens without a video, so the same button now pays.
    Progress().SetVip2(true);
    const int gold = Currencies().TotalGold();
    m_Pilot.Run("tap BtnOpenNow \n wait 0.5");
    EXPECT_GT(Currencies().TotalGold(), gold);
    EXPECT_FALSE(Gifts().tempTimeChestData);
    CloseRewards();
    EXPECT_EQ(Waiting().Count(), 3) << "the queue is left as it was";
    EXPECT_NEAR(Gifts().RemainSeconds(), countdown, 3);

    // The queue still holds three, so one more chest is enough to fill tempTimeChestData again.
    EarnChests(1);
    open();
    const int held = Currencies().TotalGold();
    m_Pilot.Run("tap Window/Close \n wait 0.5");
    EXPECT_FALSE(Gifts().tempTimeChestData) << "turned down, it is gone";
    EXPECT_EQ(Currencies().TotalGold(), held);
    EXPECT_EQ(Waiting().Count(), 3);
}

}  // namespace
}  // namespace BW
