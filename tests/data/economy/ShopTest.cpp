/*
 * Checks how shop items, free gifts and chests sell, by buying from small data tables and reading
 * the currencies back. The fixture puts one row into the shop and relaunches the game; a test then
 * drives the item while moving the clock. Where the time of day matters, it is set before the
 * relaunch, since sessions depend on it.
 */
#include "data/events/TaskEvents.h"
#include "data/shop/ShopItemsGroup.h"
#include "data/timers/TimerTaskManager.h"
#include "engine/math/Random.h"
#include "engine/platform/Clock.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

class ShopTest : public GameDataTest {
protected:
    static ShopItemsGroup& Shop() { return Game().ShopItemsGroup(); }

    /// The shop's only item, which gives ten gems.
    ShopItemData& Stock(std::string_view fields) {
        // The fields close the row, so they are JSON pairs without outer braces; doubled braces
        // are literal ones to fmt.
        RelaunchWithData(
            "Data/Shop",
            fmt::format(R"([{{"id":1,"rewardTypes":[1],"rewardIds":[2],"rewardValues":[10],{}}}])", fields));
        return *Shop().GetShopItem(1);
    }
};

TEST_F(ShopTest, FreeUnitsComeFirstAndReturnAtMidnight) {
    Clock::SetUtcNow(DateTime(2025, 3, 5, 23, 50, 0));
    ShopItemData& item = Stock(R"("price":100,"currency":1,"freeAtStartSession":2,"sessionDuration":86400)");
    RunSeconds(0.4f);
    item.CheckIn();
    // A session of 86400 seconds is cut at midnight, and from 23:50 that leaves 600.
    EXPECT_EQ(item.SessionDuration(), 600);
    EXPECT_TRUE(item.BuyIn(true) && item.BuyIn(true));
    EXPECT_FALSE(item.BuyIn(true));
    Currencies().SetGold(150);
    EXPECT_TRUE(item.BuyIn(true));
    EXPECT_EQ(Currencies().TotalGold(), 50);
    EXPECT_EQ(Currencies().TotalGem(), 30);

    // 0.4 + 598 seconds is still before midnight; 3 more pass it by 1.4.
    PassTime(598);
    EXPECT_FALSE(item.IsFree());
    PassTime(3);
    EXPECT_TRUE(item.IsFree());
    EXPECT_EQ(item.SoldCount(), 3);
}

TEST_F(ShopTest, AFractionalPriceIsRoundedForTheCheckAsForThePayment) {
    ShopItemData& item = Stock(R"("price":10.6,"currency":1)");
    Currencies().SetGold(10);
    // 10.6 counts as 11 here too; cut to 10, the check would let through a payment of 11.
    EXPECT_FALSE(item.BuyIn(true));
    EXPECT_EQ(item.SoldCount(), 0);
    Currencies().SetGold(11);
    EXPECT_TRUE(item.BuyIn(true));
    EXPECT_EQ(Currencies().TotalGold(), 0);
}

TEST_F(ShopTest, TheFirstPurchaseIsDoubledAndLimitsHold) {
    ShopItemData& item = Stock(R"("topUp":true,"maxOwned":2,"maxBuy":4)");
    EXPECT_FALSE(item.Use());
    EXPECT_TRUE(item.BuyIn(true));
    EXPECT_EQ(Currencies().TotalGem(), 20);

    // BuyIn(false) holds the reward back until Use, so two calls fill maxOwned. Use makes room
    // again: 20 + 10 + 10 gems, and 1 + 2 + 1 purchases reach maxBuy.
    EXPECT_TRUE(item.BuyIn(false) && item.BuyIn(false));
    EXPECT_FALSE(item.CanBuy());
    EXPECT_TRUE(item.Use() && item.BuyIn(true));
    EXPECT_EQ(Currencies().TotalGem(), 40);
    EXPECT_TRUE(item.ReachedMaxBuy());
}

TEST_F(ShopTest, AThursdayItemSellsOnlyInItsWindow) {
    const char* thursdays = R"("sessionGroup":5,"sessionStartTime":3600,"sessionDuration":7200)";
    // A Wednesday: Thursday's window runs from 01:00 to 03:00, so it opens 12 hours from here.
    Clock::SetUtcNow(DateTime(2025, 3, 5, 13, 0, 0));
    EXPECT_FALSE(Stock(thursdays).CanBuy());
    EXPECT_NEAR(Shop().GetShopItem(1)->GetSecondsTillNextSession(), 12 * kHour, 1);

    Clock::SetUtcNow(DateTime(2025, 3, 6, 2, 0, 0));
    EXPECT_TRUE(Stock(thursdays).CanBuy());
    EXPECT_NEAR(Shop().GetShopItem(1)->GetSecondsTillEndSession(), kHour, 1);
}

TEST_F(ShopTest, FreeGiftsAreClaimedInTurnAndReturnAfterTwelveHours) {
    bool claimed = false;
    EXPECT_FALSE(Shop().ClaimableFreeReward(2, claimed));
    for (int id = 1; Shop().HasFreeRewards(); ++id) {
        ASSERT_TRUE(Shop().ClaimableFreeReward(id, claimed));
        EXPECT_TRUE(Shop().ClaimFreeReward(id));
        EXPECT_FALSE(Shop().ClaimFreeReward(id));
    }
    // Ends 60 seconds short of twelve hours; 50 more leave 10, and 15 more pass the mark.
    Relaunch({.seconds = 12 * kHour - kMinute});
    PassTime(50);
    EXPECT_FALSE(Shop().HasFreeRewards());
    PassTime(15);
    EXPECT_TRUE(Shop().ClaimableFreeReward(1, claimed));
}

TEST_F(ShopTest, AChestsGuaranteeBoostsTheFirstDrawOfTheOpeningThatIsDue) {
    QuitAndRestart();
    // The epic row has chance 0, so only the guarantee can draw it, whatever the luck. Each
    // opening draws twice and the third is due, so 4 openings give 1 epic and 7 common draws.
    Assets::Put("Data/Chests", R"([{"id":1,"draw":2,"guaranteeNumber":3,"description":"!"},{"id":2},{"id":3}])");
    Assets::Put("Data/ChestRewards", R"([
        {"chestId":1,"rarity":1,"minMaxValue":[2,2],"chance":1,"chanceInPercent":99.996},
        {"chestId":1,"rarity":3,"minMaxValue":[1,1],"chance":0,"guaranteed":true,"chanceInPercent":0.125}])");
    Launch();

    ChestData& chest = *Shop().GetChest(1);
    for (const auto& [count, epicParts] : {std::pair{1, 0}, {2, 0}, {0, 1}, {1, 1}}) {
        ASSERT_TRUE(chest.BuyIn(true));
        EXPECT_EQ(chest.GuaranteedCount(), count);
        EXPECT_EQ(Currencies().Value(IDs::CURRENCY_EPIC_PART), epicParts);
    }
    EXPECT_EQ(Currencies().Value(IDs::CURRENCY_COMMON_PART), 7 * 2);

    Vec2 size;
    EXPECT_THAT(chest.Definition().GetRandomInfo(size),
                testing::MatchesRegex("<color=#[0-9A-F]{6}>Common Parts</color>: 100%\n"
                                      "<color=#[0-9A-F]{6}>Epic Parts</color>: 0.12%!"));
    // Colour tags do not count: "Common Parts: 100%" has 18 characters.
    EXPECT_EQ(size, Vec2(18, 2));

    const auto reports = Heard<TaskReportedEvent>();
    Shop().GetChest(IDs::CHEST_SPECIAL_X8)->BuyIn(true);
    EXPECT_EQ(reports->back().targetId, IDs::CHEST_SPECIAL);
    EXPECT_EQ(reports->back().value, 8);
}

}  // namespace
}  // namespace BW
