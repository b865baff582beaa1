/*
 * Tests the popups and the item and equipment views with the game's real data behind them. Open
 * loads a popup's template and pushes it onto one root panel, the test hands it its content, and
 * Check lets it settle before CheckScreen looks at its texts. CloseWith taps a button by name and
 * expects an empty stack. The last test needs no popup: it lays the views out in one column and
 * changes the currencies under them.
 */
#include "data/config/ConfigGroup.h"
#include "data/definitions/DataCollection.h"
#include "data/economy/CheckinRewardsGroup.h"
#include "data/economy/CurrenciesGroup.h"
#include "data/progress/ProgressGroup.h"
#include "engine/canvas/graphics/Image.h"
#include "localization/Languages.h"
#include "localization/LocalizationsManager.h"
#include "services/adverts/AdMediationProvider.h"
#include "support/ScreenTest.h"
#include "ui/popups/HomeCalls.h"
#include "ui/popups/PanelLocalization.h"
#include "ui/popups/PopupLevelUp.h"
#include "ui/popups/PopupRate.h"
#include "ui/popups/PopupRepoints.h"
#include "ui/popups/PopupRewards.h"
#include "ui/popups/PopupTip.h"
#include "ui/views/equipment/EquipmentBasicStatView.h"
#include "ui/views/equipment/EquipmentSlot.h"
#include "ui/views/equipment/EquipmentStatView.h"
#include "ui/views/equipment/PerkView.h"
#include "ui/views/equipment/TalentModView.h"
#include "ui/views/equipment/WidgetInfoTalent.h"
#include "ui/views/items/CostView.h"
#include "ui/views/items/CurrencyInvView.h"
#include "ui/views/items/DayView.h"
#include "ui/views/items/RewardView.h"
#include "ui/views/items/TimeChestRewardView.h"

namespace BW {
namespace {

RewardInfo Amount(int currency, float value) {
    return {IDs::REWARD_CURRENCY, currency, value};
}

class PopupsTest : public ScreenTest {
protected:
    template <class T>
    Ref<T> Open(const std::string& name) {
        Ref<T> popup = Templates::Load<T>("UI/Common/" + name);
        return m_Root->PushPanelToTop(popup);
    }

    void Check(const std::string& name) {
        RunSeconds(1);
        CheckScreen(m_Pilot, name);
    }

    void CloseWith(const std::string& button) {
        // Half a second lets the popup close. The empty stack tells that this button closed it,
        // provided that just one popup was open.
        m_Pilot.Run("tap " + button + "\n wait 0.5");
        EXPECT_EQ(m_Root->StackCount(), 0) << button;
    }

    Ref<PanelController> m_Root = Show<PanelController>(R"({"PanelController": {}})");
};

TEST_F(PopupsTest, ABonusNeedsAVideoOrTheVipTierAndPaysOnce) {
    std::string toast;
    HomeCalls::Get().showWarningToast = [&](std::string text) { toast = text; };
    Open<PopupRewards>("PopupRewards")
        ->Init({Amount(1, 1200), Amount(2, 30), Amount(6, 4), Amount(7, 2), Amount(9, 1)}, {Amount(2, 15)});
    Check("PopupRewards");
    // Read with the popup already open, so that only the bonus of 15 gems may come in before the
    // check, not the 30 of the main list.
    const int gems = Currencies().TotalGem();

    // With no video at hand and no tier held, the tap brings a toast and must not pay.
    m_Pilot.Tap("BtnClaimBonus");
    EXPECT_FALSE(toast.empty());
    Progress().SetVip2(true);
    // The place is looked up once, because after the first tap the button may no longer be found
    // by name. The second tap lands on the same spot and must not pay another 15.
    const Vec2 button = Pilot::TouchPoint("BtnClaimBonus").value();
    m_Pilot.Tap(button);
    m_Pilot.Tap(button);
    EXPECT_EQ(Currencies().TotalGem(), gems + 15);
    CloseWith("BtnClaim");
}

TEST_F(PopupsTest, EveryLockedPopupCanBeLeftByItsOwnButton) {
    // An empty list of rewards must still give a popup that can be left.
    Open<PopupRewards>("PopupRewards")->Init({});
    RunSeconds(1);
    CloseWith("BtnClaim");

    Open<PopupLevelUp>("PopupLevelUp")->Init(12, {Amount(1, 5000), Amount(2, 20), Amount(3, 10)});
    Check("PopupLevelUp");
    // Must not close the popup: the tap that follows still needs its button.
    m_Root->Back();
    CloseWith("BtnContinue");

    bool stopShowing = false;
    // The callback gets the state of the toggle, which is tapped below before the popup is
    // confirmed.
    Open<PopupTip>("PopupTip")->Init("Endless", "An interrupted run goes on from its last checkpoint.", [&](bool stop) {
        stopShowing = stop;
    });
    RunSeconds(1);
    m_Pilot.Tap("TogStopDisplay");
    Check("PopupTip");
    CloseWith("BtnConfirm");
    EXPECT_TRUE(stopShowing);

    Open<PopupRate>("PopupRate");
    Check("PopupRate");
    CloseWith("BtnLater");
    // Putting the rating off counts as one skip.
    EXPECT_EQ(Game().ConfigGroup().SkipRateCount().Value(), 1);
}

TEST_F(PopupsTest, AFreeResetIsPaidForWithAWholeVideo) {
    AdMediationProvider::Instance().Init();
    int resets = 0;
    const auto message =
        MakeShared<MessagePopup::Message>("Talents", "Reset every talent point?", [&] { ++resets; }, [] {});
    Open<PopupRepoints>("PopupRepoints")->Ini(IDs::CURRENCY_V_COIN, 0, message);
    Check("PopupRepoints");
    EXPECT_FALSE(Pilot::IsVisible("BtnYes"));

    // Closing the advert after a second earns nothing. The second time it is left to run, and the
    // wait of 7 seconds ends with exactly one reset.
    m_Pilot.Run("tap BtnYesAds \n wait 1 \n tap BtnCloseAdvert \n wait 2");
    EXPECT_EQ(resets, 0);
    m_Pilot.Run("tap BtnYesAds \n wait 7");
    EXPECT_EQ(resets, 1);
}

TEST_F(PopupsTest, ThePickerRestylesTheTappedRowAndChangesTheLanguageOnConfirming) {
    Ref<PanelLocalization> picker = Open<PanelLocalization>("PanelLocalization");
    // Each pair holds a row's place in the list and the language that the row must set. The turns
    // follow one another without a restart, so each starts from the language that the last one
    // chose.
    for (const auto& [row, language] : {std::pair{7, "russian (ru)"},
                                        {10, "thai (th)"},
                                        {4, "japan (jp)"},
                                        {12, "vietnamese (vi)"},
                                        {1, "germany (de)"}}) {
        RunSeconds(1);
        const auto rows = picker->Owner().GetComponentsInChildren<LanguageToggle>();
        // Guards the index below, as row 12 needs at least 13 rows, and ends the test if the list
        // is short.
        ASSERT_EQ(rows.Count(), std::ssize(Languages::kAll));
        m_Pilot.Tap(rows[row]->Name());
        // The tapped row must also have switched off the one that was on before.
        EXPECT_EQ(std::ranges::count_if(rows, [](const auto& toggle) { return toggle->IsOn(); }), 1);
        CloseWith("BtnConfirm");
        EXPECT_EQ(LocalizationsManager::CurrentLanguage(), language);

        // Opens the same picker again, now in the new language, so that the check sees its glyphs.
        // The rows found earlier are still in use here, with the chosen one on.
        m_Root->PushPanelToTop(picker);
        Check(fmt::format("PanelLocalization{}", row));
        EXPECT_TRUE(rows[row]->IsOn());
    }
}

TEST_F(PopupsTest, ViewsShowTheGamesDataAndFollowTheCurrencies) {
    const Ref<SceneObject> sheet = Spawn(R"({"VerticalLayout": {"spacing": 22}})", m_Canvas);
    // The empty Ref passed as the second argument is there only to let T be deduced; its value is
    // not used.
    const auto add = [&]<class T>(const char* name, Ref<T> = {}) {
        return Clone(Templates::Load<T>(std::string("UI/Common/Views#") + name), sheet);
    };
    // Set before the cost view is made, which then shows 3 of the 5 needed in its colour for too
    // little. Adding 2 later makes 5 of 5 and turns it green without another Init.
    Currencies().Set(IDs::CURRENCY_RARE_PART, 3);
    add("Cost", Ref<CostView>())->Init(IDs::CURRENCY_RARE_PART, 5);
    add("Currency", Ref<CurrencyInvView>())->Init(IDs::CURRENCY_STAMINA);
    add("Reward", Ref<RewardView>())->Init(Amount(8, 3), true, true);
    add("ChestReward", Ref<TimeChestRewardView>())->Init(Amount(1, 0).Icon(), 200, 500);
    add("Day", Ref<DayView>())->Init(*Game().CheckinRewardsGroup().GetDailyRewards()[0]);
    add("Stat", Ref<EquipmentBasicStatView>())->Init(IDs::MOD_ATK, "Attack", 10, 12);
    add("StatBar", Ref<EquipmentStatView>())->Init(IDs::MOD_FIRE_RATE, "Fire rate", 100, 40, 80, 60);
    // A perk view must take a null perk.
    add("Perk", Ref<PerkView>())->Init(nullptr, {});
    add("Talent", Ref<TalentModView>())->Init({.mod = 1, .maxLevel = 5, .level = 2}, true, {});
    const auto info = add("TalentInfo", Ref<WidgetInfoTalent>());
    info->Init("Health <color=green>+5%</color>", {});
    info->UpdateCost(IDs::CURRENCY_G_COIN, 1250);
    const auto item = MakeShared<EquipmentItemData>();
    item->b = item->r = 2;
    item->l = 12;
    add("Equipment", Ref<UI::EquipmentSlot>())->Init(item, {});

    RunFrames();
    // One frame after Init the fill has barely left zero, and the number that counts along with it
    // must not start below zero. After the second that Check waits, the label reads 40/80.
    EXPECT_LT(sheet->FindDescendant("Now")->GetComponent<Image>()->FillAmount(), 0.1f);
    EXPECT_THAT(TextOf("Bar/Label"), testing::Not(testing::StartsWith("-")));
    EXPECT_EQ(TextOf("Cost/Label"), "<color=#FF6F00>3</color>/5");
    Currencies().Add(IDs::CURRENCY_RARE_PART, 2);
    Currencies().SetStamina(7);
    Check("Views");
    EXPECT_EQ(TextOf("Cost/Label"), "<color=green>5</color>/5");
    EXPECT_EQ(TextOf("Currency/Label"), "7/25");
    EXPECT_EQ(TextOf("Bar/Label"), "40/80");
}

}  // namespace
}  // namespace BW
