/*
 * Presses the offers of the shop page and of the stamina popup, and checks what is paid, what is
 * received and what is shown afterwards. OpenPage sets the level, checks the shop in and stages
 * the page, which fills the offers; a change made while the page is up needs another Stage to be
 * seen. A successful purchase on the page opens the rewards popup, which has to be closed before
 * the next tap, while a refused one leaves a toast and unchanged currencies. Several tests end
 * with a restart, to show that the result was saved.
 */
#include "data/economy/LogicAPI.h"
#include "data/progress/ProgressGroup.h"
#include "data/shop/ShopItemsGroup.h"
#include "engine/canvas/controls/ScrollView.h"
#include "localization/LocalizationCommon.h"
#include "localization/LocalizationsManager.h"
#include "screens/home/ShopScreenTest.h"
#include "screens/home/shop/PopupExchangeEnergy.h"
#include "screens/home/shop/ScreenShop.h"

namespace BW {
namespace {

class ScreenShopTest : public ShopScreenTest {
protected:
    static ShopItemsGroup& Shop() { return Game().ShopItemsGroup(); }

    static int PartsHeld() {
        int parts = 0;
        // Walks the ids from the common to the relic part, so these must stay next to each other,
        // with no other currency between them.
        for (int currency = IDs::CURRENCY_COMMON_PART; currency <= IDs::CURRENCY_RELIC_PART; ++currency) {
            parts += Currencies().Value(currency);
        }
        return parts;
    }

    /// The page as the home root shows it: initialised, then staged when its tab is pressed.
    Ref<UI::ScreenShop> OpenPage(int playerLevel) {
        // Level and check-in come before Stage, because the offers are filled from what the shop
        // holds at that moment.
        ReachLevel(playerLevel);
        Shop().CheckIn();
        const Ref<UI::ScreenShop> page = Show<UI::ScreenShop>("UI/Home/Shop/Page");
        // The page was added after the root and would lie over it; moved to the end, the root
        // shows its popups above the page.
        m_Root->Owner().SetAsLastSibling();
        page->Init();
        page->Stage();
        RunSeconds(0.5);
        return page;
    }

    static std::string Toast(int key) { return LocalizationCommon::Get(key); }

    /// Brings the gem packs, at the foot of the page, into view.
    static void ScrollToTheEnd(const Ref<UI::ScreenShop>& page) {
        // Position 0 on the vertical axis is the foot of the content. The half second lets the
        // scrolled packs settle before they are tapped.
        page->Owner().GetComponentInChildren<ScrollView>()->SetNormalizedPosition(kAxisY, 0);
        RunSeconds(0.5);
    }
};

TEST_F(ScreenShopTest, AChestGoesFreeForEachVideoOfTheSessionAndIsThenBoughtOnce) {
    LoadVideos();
    OpenPage(2);
    const Ref<ChestData> chest = Shop().GetChest(1);
    EXPECT_TRUE(Pilot::IsVisible("ChestNormal/Buttons/BtnWatchAd"));
    EXPECT_FALSE(Pilot::IsVisible("ChestNormal/Buttons/BtnBuy"));
    EXPECT_EQ(TextOf("ChestNormal/Buttons/BtnWatchAd/Left/Label"), "x2");
    EXPECT_EQ(TextOf("ChestNormal/Notice"), "2 attempts left!");
    CheckScreen(m_Pilot, "ScreenShop");

    CloseVideoEarly("ChestNormal/Buttons/BtnWatchAd");
    EXPECT_EQ(chest->SoldCount(), 0) << "a video closed early pays nothing";
    EXPECT_FALSE(RewardsShown());

    // One entry for each free video. After the second the notice turns into a countdown, which is
    // checked below, so that round skips the comparison.
    for (const char* left : {"1 attempt left!", ""}) {
        // The count is taken anew in each round, so that each video has to pay parts of its own.
        // Which parts come is left open; only the sum must grow.
        const int parts = PartsHeld();
        WatchVideo("ChestNormal/Buttons/BtnWatchAd");
        EXPECT_GT(PartsHeld(), parts);
        CloseRewards();
        if (*left) EXPECT_EQ(TextOf("ChestNormal/Notice"), left);
    }
    EXPECT_EQ(chest->SoldCountOfSession(), 2);
    ASSERT_TRUE(Pilot::IsVisible("ChestNormal/Buttons/BtnBuy"));
    EXPECT_TRUE(TextOf("ChestNormal/Notice").starts_with("Free in: "));
    // The promise counts down from 10, and each unit counted towards the guarantee takes one off:
    // a count of 2 would read 8.
    const std::string guarantee = Format(chest->Definition().guaranteeDescription, 10 - chest->GuaranteedCount());
    EXPECT_EQ(TextOf("ChestNormal/Bonus"), guarantee);

    // A chest costs 30 gems, so 45 pay for one and leave 15, too few for the second press below.
    Currencies().SetGem(45);
    m_Pilot.Tap("ChestNormal/Buttons/BtnBuy");
    RunSeconds(0.5);
    EXPECT_EQ(Currencies().TotalGem(), 15);
    // Two free units and one bought: chests opened by video count as sold too.
    EXPECT_EQ(chest->SoldCount(), 3);
    CloseRewards();

    // Taken after the purchase, this count serves both the refusal and the check after the
    // restart.
    const int parts = PartsHeld();
    m_Pilot.Tap("ChestNormal/Buttons/BtnBuy");
    RunSeconds(0.5);
    EXPECT_EQ(LastToast(), Toast(LocalizationCommon::NOT_ENOUGH_GEM));
    EXPECT_EQ(Currencies().TotalGem(), 15);
    EXPECT_EQ(PartsHeld(), parts);
    EXPECT_FALSE(RewardsShown());

    SaveAndRestart();
    // The chest is fetched again, since the reference from before belongs to the state that the
    // restart has replaced.
    EXPECT_EQ(Shop().GetChest(1)->SoldCount(), 3);
    EXPECT_EQ(Currencies().TotalGem(), 15);
    EXPECT_EQ(PartsHeld(), parts);
}

TEST_F(ScreenShopTest, APackPaysItsLevelsGoldTwiceOnTheFirstBuyAndRefusesPastItsLimit) {
    ScrollToTheEnd(OpenPage(4));
    CheckScreen(m_Pilot, "ScreenShopPacks");
    // The last argument is the player level passed to OpenPage above, so the two have to change
    // together.
    const int crate = LogicAPI::GetCoinPackValue(18, 4);
    EXPECT_EQ(TextOf("Pack2/Value"), ToText(crate)) << "the gold of the player's level";
    EXPECT_TRUE(Pilot::IsVisible("Pack2/TopUp"));
    // Gems are set to the exact price and gold to zero, so the sums below show just the price and
    // the doubled payout: a crate worth 100 would leave 200 gold and 0 gems.
    Currencies().SetGem(60);
    Currencies().SetGold(0);
    m_Pilot.Tap("Pack2/Buttons/BtnBuy");
    RunSeconds(0.5);
    EXPECT_EQ(Currencies().TotalGold(), 2 * crate);
    EXPECT_EQ(Currencies().TotalGem(), 0);
    EXPECT_FALSE(Pilot::IsVisible("Pack2/TopUp"));
    CloseRewards();

    // The hoard sells once a session.
    Currencies().SetGold(100000);
    m_Pilot.Tap("Pack6/Buttons/BtnBuy");
    RunSeconds(0.5);
    // The pack pays 200 gems, doubled on its first buy, onto the 0 left by the purchase above.
    EXPECT_EQ(Currencies().TotalGem(), 2 * 200);
    CloseRewards();
    EXPECT_FALSE(Pilot::IsVisible("Pack6/Buttons/BtnBuy/Price"));
    EXPECT_TRUE(Pilot::IsVisible("Pack6/Buttons/BtnBuy/SoldOut"));
    CheckScreen(m_Pilot, "ScreenShopSoldOut");
    m_Pilot.Tap("Pack6/Buttons/BtnBuy");
    RunSeconds(0.5);
    EXPECT_EQ(LastToast(), Toast(LocalizationCommon::OUT_OF_STOCK));
    // 100000 less a single price of 45000: the refused second press has taken nothing.
    EXPECT_EQ(Currencies().TotalGold(), 55000);
    EXPECT_EQ(Currencies().TotalGem(), 400);

    // With no gold at all the next pack has to be refused for its price, and the refusal must not
    // count as a sale.
    Currencies().SetGold(0);
    m_Pilot.Tap("Pack5/Buttons/BtnBuy");
    RunSeconds(0.5);
    EXPECT_EQ(LastToast(), Toast(LocalizationCommon::NOT_ENOUGH_GOLD));
    EXPECT_EQ(Shop().GetShopItem(5)->SoldCount(), 0);

    SaveAndRestart();
    EXPECT_EQ(Shop().GetShopItem(2)->SoldCount(), 1);
    // The count of the session has to survive as well, or a restart would put the sold-out pack on
    // sale again.
    EXPECT_EQ(Shop().GetShopItem(6)->SoldCountOfSession(), 1);
    EXPECT_EQ(Currencies().TotalGem(), 400);
}

TEST_F(ScreenShopTest, AChestInStockOpensInsteadOfBeingBought) {
    const Ref<UI::ScreenShop> page = OpenPage(2);
    EXPECT_TRUE(Pilot::IsVisible("ChestSpecial/Buttons/BtnWatchAd"));
    // Won elsewhere, such as at the check-in, while the page had been filled already.
    Shop().GetChest(2)->AddToStock(1);
    page->Stage();
    RunSeconds(0.5);
    EXPECT_TRUE(Pilot::IsVisible("ChestSpecial/Buttons/BtnOpen"));
    EXPECT_FALSE(Pilot::IsVisible("ChestSpecial/Buttons/BtnWatchAd")) << "whatever its free units";
    EXPECT_EQ(TextOf("ChestSpecial/Buttons/BtnOpen/Stock/Label"), "x1");
    const int parts = PartsHeld();
    // Noted before the press, to show that opening from stock costs no gems.
    const int gems = Currencies().TotalGem();
    m_Pilot.Tap("ChestSpecial/Buttons/BtnOpen");
    RunSeconds(0.5);
    EXPECT_GT(PartsHeld(), parts);
    EXPECT_EQ(Currencies().TotalGem(), gems);
    EXPECT_EQ(Shop().GetChest(2)->StockNumber(), 0);
    CloseRewards();
    // With the stock used up, the free video is on offer again, so opening from stock has not used
    // up the free units.
    EXPECT_TRUE(Pilot::IsVisible("ChestSpecial/Buttons/BtnWatchAd"));

    m_Pilot.Tap("ChestSpecial/Plate/BtnInfo");
    // Exactly one bubble is expected, and the assert also guards the index below.
    ASSERT_EQ(m_Bubbles.Count(), 1);
    EXPECT_NE(m_Bubbles[0].find('%'), std::string::npos) << "the odds";

    const int opened = PartsHeld();
    SaveAndRestart();
    EXPECT_EQ(Shop().GetChest(2)->StockNumber(), 0);
    EXPECT_EQ(PartsHeld(), opened);
}

TEST_F(ScreenShopTest, OffersSpeakThePlayersLanguage) {
    // The language is set before the page opens, so that the offers are filled in German from the
    // start.
    LocalizationsManager::SetCurrentLanguage("germany (de)");
    OpenPage(2);
    EXPECT_EQ(TextOf("ChestNormal/Name"), "Vorratstruhe");
    EXPECT_EQ(TextOf("ChestNormal/Value"), "Enthält 2 Ladungen Waffenteile.");
    EXPECT_EQ(TextOf("ChestNormal/Bonus"), "Truhen bis zu epischen Teilen: 10");
    EXPECT_EQ(TextOf("Gold/Pack1/Name"), "Goldbeutel");
    // Set back because the language belongs to the manager and not to the page, and could
    // otherwise outlast this test.
    LocalizationsManager::SetCurrentLanguage("english (en)");
}

TEST_F(ScreenShopTest, BelowLevelTwoTheShopIsLockedAndWithoutAVideoNothingIsFree) {
    const Ref<UI::ScreenShop> page = OpenPage(1);
    EXPECT_TRUE(Pilot::IsVisible("LockMessage"));
    EXPECT_FALSE(Pilot::IsVisible("ChestNormal"));

    // Reaching the level does not unlock the page by itself here; it is staged again before the
    // offers are expected.
    ReachLevel(2);
    page->Stage();
    RunSeconds(0.5);
    EXPECT_FALSE(Pilot::IsVisible("LockMessage"));
    // LoadVideos has not been called, so the press finds no video, and the chest must not count as
    // sold.
    m_Pilot.Tap("ChestNormal/Buttons/BtnWatchAd");
    RunSeconds(0.5);
    EXPECT_EQ(LastToast(), Toast(LocalizationCommon::ADS_NOT_AVAILABLE));
    EXPECT_EQ(Shop().GetChest(1)->SoldCount(), 0);
}

// The pager shows a page while it is dragged in, before the page is staged, and a press there must not reach an offer
// whose item is still unknown.
TEST_F(ScreenShopTest, NoOfferShowsBeforeThePageIsFirstFilled) {
    // These are the steps of OpenPage without Stage, so the page is up while its offers are still
    // unfilled.
    ReachLevel(3);
    Shop().CheckIn();
    const Ref<UI::ScreenShop> page = Show<UI::ScreenShop>("UI/Home/Shop/Page");
    m_Root->Owner().SetAsLastSibling();
    page->Init();
    RunSeconds(0.5);
    const char* const views[] = {"ChestNormal", "ChestSpecial", "ChestSpecialX10", "Pack1", "Pack2", "Pack3"};
    for (const char* view : views) EXPECT_FALSE(Pilot::IsVisible(view)) << view;

    // The counterpart of the check above: once staged, the chests do show, so it was the missing
    // Stage that hid them.
    page->Stage();
    RunSeconds(0.5);
    for (const char* view : {"ChestNormal", "ChestSpecial"}) EXPECT_TRUE(Pilot::IsVisible(view)) << view;
}

class PopupExchangeEnergyTest : public ShopScreenTest {};

TEST_F(PopupExchangeEnergyTest, StaminaIsSoldForGemsOrAVideoPastTheCapAndOnlyWhenPaid) {
    LoadVideos();
    // The first exchange adds its full 5 to 24 and gives 29, with nothing cut off at a cap. The 10
    // gems pay for exactly one exchange.
    Currencies().SetStamina(24);
    Currencies().SetGem(10);
    Ref<UI::PopupExchangeEnergy> popup = Open<UI::PopupExchangeEnergy>("UI/Home/Shop/PopupExchangeEnergy");
    EXPECT_EQ(TextOf("ForGems/Energy/Label"), "x5");
    EXPECT_EQ(TextOf("BtnExchange/Price/Label"), "x10");
    CheckScreen(m_Pilot, "PopupExchangeEnergy");
    m_Pilot.Run("tap BtnExchange \n wait 0.5");
    EXPECT_EQ(Currencies().TotalStamina(), 29);
    EXPECT_EQ(Currencies().TotalGem(), 0);
    EXPECT_FALSE(popup->Displayed());

    // A successful exchange closes the popup, so it has to be pushed again before the refusal can
    // be tried.
    m_Root->PushPanelToTop(*popup);
    RunSeconds(0.5);
    m_Pilot.Run("tap BtnExchange \n wait 0.5");
    EXPECT_EQ(LastToast(), LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_GEM));
    EXPECT_EQ(Currencies().TotalStamina(), 29);
    // The refusal leaves the popup open, which is why the video button can be pressed next without
    // another push.
    EXPECT_TRUE(popup->Displayed());

    CloseVideoEarly("BtnWatchAds");
    EXPECT_EQ(Currencies().TotalStamina(), 29);
    EXPECT_TRUE(popup->Displayed());
    WatchVideo("BtnWatchAds");
    // The video pays the same 5 as the gems: 29 becomes 34.
    EXPECT_EQ(Currencies().TotalStamina(), 34);
    EXPECT_FALSE(popup->Displayed());

    SaveAndRestart();
    EXPECT_EQ(Currencies().TotalStamina(), 34);
    EXPECT_EQ(Currencies().TotalGem(), 0);
}

}  // namespace
}  // namespace BW
