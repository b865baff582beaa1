/*
 * Checks which timed chests are earned, what they pay and how their countdown runs. Chests come
 * from ActiveRandomTimeGift and leave through ClaimRewards; three have places, and one countdown
 * serves the first of them.
 */
#include "data/economy/TimeGiftsGroup.h"
#include "engine/Runtime.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

class TimeGiftsTest : public GameDataTest {
protected:
    static TimeGiftsGroup& Gifts() { return Game().TimeChestsGroup(); }
    static Shared<TimeGiftData> Earn() { return Gifts().ActiveRandomTimeGift(100, 1); }
};

TEST_F(TimeGiftsTest, ProgressDecidesTheKindAndTheMapItsLevel) {
    EXPECT_FALSE(Gifts().ActiveRandomTimeGift(44, 1));
    EXPECT_EQ(Gifts().ActiveRandomTimeGift(45, 1)->Definition().order, 1);
    EXPECT_EQ(Gifts().ActiveRandomTimeGift(90, 1)->Definition().order, 2);
    // Maps 1 to 3 follow 3 * map - 1; that would give 14 for map 5, where 12 is expected.
    for (const auto& [map, level] : {std::pair{1, 2}, {2, 5}, {3, 8}, {5, 12}}) {
        EXPECT_EQ(Gifts().ActiveRandomTimeGift(50, map)->level, level);
    }
}

TEST_F(TimeGiftsTest, CoinPacksStayBelowTheirUpperBoundAndOtherRewardsReachIt) {
    RelaunchWithData("Data/ProgressRewards", R"([{"id":1,"rewardTypes":[3,1],"rewardIds":[0,2],
                                                  "rewardValuesMin":[2,10],"rewardValuesMax":[3,20]}])");
    List<float> gold;
    List<float> gems;
    for (int i = 0; i < 3000; ++i) {
        const RewardList rewards = TimeGiftData(1, 2).GetRewards();
        gold.push_back(rewards[0].value);
        gems.push_back(rewards[1].value);
    }
    // Two packs make 300 and three make 450, which is left out. 3000 draws are about 20 for each
    // of the 150 values, enough to meet both ends.
    EXPECT_EQ(std::ranges::min(gold), 300);
    EXPECT_EQ(std::ranges::max(gold), 449);
    EXPECT_EQ(std::ranges::max(gems), 20);
}

TEST_F(TimeGiftsTest, TheCountdownBelongsToTheFirstChestAlone) {
    const List<Shared<TimeGiftData>> chests = {Earn(), Earn(), Earn(), Earn()};
    // The fourth chest finds no place: it gets index 999 and is held aside, but can still be
    // claimed.
    EXPECT_EQ(chests[3]->index, 999);
    EXPECT_EQ(Gifts().tempTimeChestData, chests[3]);
    PassTime(200);

    EXPECT_FALSE(Gifts().ClaimRewards(chests[3]).empty());
    EXPECT_FALSE(Gifts().ClaimRewards(chests[1]).empty());
    EXPECT_TRUE(Gifts().ClaimRewards(chests[1]).empty());
    EXPECT_EQ(chests[2]->index, 1);
    // Claims behind the first chest leave its countdown at 7200 - 200; claiming the first starts
    // the next in full.
    EXPECT_EQ(Gifts().RemainSeconds(), 7000);

    Gifts().ClaimRewards(chests[0]);
    EXPECT_EQ(Gifts().RemainSeconds(), 7200);
    Gifts().ClaimRewards(chests[2]);
    EXPECT_EQ(Gifts().RemainSeconds(), 0);
}

TEST_F(TimeGiftsTest, AReadyChestStaysReady) {
    const int chestId = Earn()->chestId;
    Runtime::Step(2 * kHour + 1);
    // A later chest that comes and goes must not restart the countdown of the ready one.
    Gifts().ClaimRewards(Earn());
    EXPECT_EQ(Gifts().RemainSeconds(), 0);

    Relaunch();
    EXPECT_EQ(Gifts().RemainSeconds(), 0);
    EXPECT_EQ(Stored("13.0"), fmt::format(R"([{{"index":0,"chestId":{},"level":2,"available":true}}])", chestId));
}

}  // namespace
}  // namespace BW
