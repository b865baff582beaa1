/*
 * Pins down the economy: the cost and experience formulas, how rewards are priced and handed to
 * their groups, and the rules for paying, fusing, stamina and levels. Formula tests call LogicAPI
 * directly, while the others act on Currencies or Progress and look at the result together with
 * the events and analytics it caused. Listeners are set up after the starting amounts, so those do
 * not show in the counts. Time and random draws are steered by the tests, which makes exact
 * numbers possible.
 */
#include <climits>

#include "data/economy/LogicAPI.h"
#include "data/events/ProgressEvents.h"
#include "data/events/TaskEvents.h"
#include "data/progress/FakeScore.h"
#include "data/shop/ShopItemsGroup.h"
#include "engine/math/Random.h"
#include "localization/LocalizationCommon.h"
#include "services/local/LocalAnalytics.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using namespace IDs;
using testing::ElementsAre;
using testing::Pair;

using EconomyTest = GameDataTest;

TEST_F(EconomyTest, TheFormulasGiveTheirKnownValues) {
    for (const auto& [level, exp] : {std::pair{1, 250}, {2, 403}, {3, 562}, {4, 726}, {5, 898}, {10, 1915}}) {
        EXPECT_EQ(LogicAPI::GetRequiredExp(level), exp);
    }
    for (const auto& [level, gold] : {std::pair{0, 1}, {1, 600}, {2, 847}, {11, 3660}}) {
        EXPECT_EQ(LogicAPI::GetUpTalentCost(level), gold);
    }
    // Levels 20 and 21 lie on either side of a jump, and the later rows step on by tens. A change
    // to one band of the formula therefore shows in its own row.
    for (const auto& [level, gold] : {std::pair{1, 1000},
                                      {20, 15364},
                                      {21, 21160},
                                      {31, 42580},
                                      {41, 76600},
                                      {51, 127000},
                                      {61, 197560},
                                      {71, 84001000}}) {
        EXPECT_EQ(LogicAPI::GetCoinForUpgradeWeapon(level), gold);
    }
    // The price depends on the level of the player, so it is read once at the start and again at
    // level 14.
    EXPECT_EQ(LogicAPI::GetRerollPerkCost(), 300);
    ReachLevel(14);
    EXPECT_EQ(LogicAPI::GetRerollPerkCost(), 2366);

    // A pack is worth 100 at level 1 and 50 more per level: 1.5 x 200 = 300 at level 3. Fractions
    // are cut, so 0.125 x 100 = 12.5 becomes 12.
    EXPECT_EQ(LogicAPI::GetCoinPackValue(1.5f, 3), 300);
    EXPECT_EQ(LogicAPI::GetCoinPackValue(0.125f, 1), 12);
    EXPECT_FLOAT_EQ(LogicAPI::CalcDroppedGoldValue(10, 3), 13);
    EXPECT_FLOAT_EQ(LogicAPI::CalcDroppedExpValue(10, 3), 11);
    EXPECT_THAT(LogicAPI::GetRankUpCost(1), ElementsAre(Pair(5, 24), Pair(6, 3)));
    EXPECT_THAT(LogicAPI::GetRankUpCost(3), ElementsAre(Pair(7, 23), Pair(8, 3)));
    EXPECT_THAT(LogicAPI::GetRankUpCost(5), ElementsAre(Pair(9, 22), Pair(10, 3)));
    // Costs exist for ranks 1 to 5; outside that range the answer is an empty list and not an
    // error.
    EXPECT_TRUE(LogicAPI::GetRankUpCost(0).empty() && LogicAPI::GetRankUpCost(6).empty());
}

TEST_F(EconomyTest, CoinPacksArePricedByTheirLevelRule) {
    ReachLevel(4);
    // The id of a pack says which level prices it. At player level 4, id 0 uses that level, 2 x
    // 250 = 500; id -2 looks two levels ahead, to 350 at level 6; and id 10 is level 10 itself,
    // giving 550. The result is already plain currency, so the pack type does not survive
    // construction.
    EXPECT_EQ(RewardInfo(REWARD_G_COIN_PACK, 0, 2), RewardInfo(REWARD_CURRENCY, CURRENCY_G_COIN, 500));
    EXPECT_EQ(RewardInfo(REWARD_G_COIN_PACK, -2, 1).value, 350);
    EXPECT_EQ(RewardInfo(REWARD_G_COIN_PACK, 10, 1).value, 550);
    EXPECT_EQ(RewardInfo(REWARD_CURRENCY, CURRENCY_EPIC_PART, 1).rarity, RARITY_EPIC);

    ShopItemDefinition item;
    item.rewardTypes = {REWARD_G_COIN_PACK, REWARD_EXP, REWARD_EXP};
    item.rewardIds = {-2, 0, 0};
    // One value fewer than there are types and ids: the third reward is left out instead of being
    // read past the end of the list.
    item.rewardValues = {1, 40};
    EXPECT_THAT(item.GetRewardsStr(), ElementsAre("350", "40"));
}

TEST_F(EconomyTest, EachKindOfRewardReachesItsGroup) {
    const RewardList collected = LogicAPI::CollectRewards(
        {{REWARD_EXP, 0, 30.9f}, {REWARD_CURRENCY, CURRENCY_V_COIN, 7}, {5, 1, 1}, {REWARD_CHEST, CHEST_SPECIAL, 2}});
    // Four rewards go in and three come out, because type 5 is dropped while the others keep their
    // order. The 30.9 experience points count as 30.
    ASSERT_EQ(collected.Count(), 3);
    EXPECT_EQ(collected[1].Name(), "Gems");
    EXPECT_EQ(Progress().PlayerExp(), 30);
    EXPECT_EQ(Currencies().TotalGem(), 7);
    EXPECT_EQ(Game().ShopItemsGroup().GetChest(CHEST_SPECIAL)->StockNumber(), 2);

    RelaunchWithData("Data/SecretDropRates", R"([{"rewardType":2,"rewardValue":1,"rate":1},
                                                 {"rewardType":2,"rewardValue":2,"rate":9}])");
    // The draw runs to the sum of the rates inclusive, and that last unit falls to the first row.
    Random::Play().Force({10, 9});
    EXPECT_EQ(LogicAPI::GetRandomRescueReward().value, 1);
    EXPECT_EQ(LogicAPI::GetRandomRescueReward().value, 2);
}

TEST_F(EconomyTest, OnlyAPaymentThatWorksIsAnnouncedAndCounted) {
    Currencies().SetGold(100);
    const auto changes = Heard<CurrencyChangedEvent>();
    const auto reports = Heard<TaskReportedEvent>();
    // One more than is owned fails. Money cannot be paid from this purse at all, not even an
    // amount of 0.
    EXPECT_FALSE(Currencies().PayGold(101));
    EXPECT_FALSE(Currencies().Pay(CURRENCY_MONEY, 0));
    EXPECT_TRUE(Currencies().PayGold(30, true));
    // The flag decides about the task report, not about the payment: both payments raise a change
    // event, but the one with false is missing from the reports.
    EXPECT_TRUE(Currencies().PayGold(20, false));

    ASSERT_EQ(changes->Count(), 2);
    EXPECT_EQ(changes->front().changedAmount, -30);
    EXPECT_EQ(changes->back().newValue, 50);
    ASSERT_EQ(reports->Count(), 1);
    EXPECT_EQ(reports->front().value, 30);
    EXPECT_EQ(LocalAnalytics::Events("g_coin")[0].Dump(), R"({"value_out":-30})");
    EXPECT_EQ(LocalAnalytics::Events("day_0_2_g_coin").Count(), 2);

    // 50 + INT_MAX would overflow, so the sum has to stop at the largest int instead of turning
    // negative.
    Currencies().AddGold(INT_MAX);
    EXPECT_EQ(Currencies().TotalGold(), INT_MAX);
}

TEST_F(EconomyTest, FusingTakesFivePartsForOne) {
    std::string message;
    // Neither end of the ladder is a valid target, and the refusal carries a message different
    // from the one for too few parts.
    for (const int currency : {CURRENCY_COMMON_PART, CURRENCY_RELIC_PART}) {
        EXPECT_FALSE(Currencies().CanFuse(currency, 1, message));
        EXPECT_EQ(message, "Can't fuse!");
    }
    // Two epic parts take 2 x 5 = 10 rare ones, so 9 is the largest stock that must still be
    // refused. The tenth makes it work and fusing uses up all ten.
    Currencies().Set(CURRENCY_RARE_PART, 9);
    EXPECT_FALSE(Currencies().CanFuse(CURRENCY_EPIC_PART, 2, message));
    EXPECT_EQ(message, LocalizationCommon::Get(LocalizationCommon::NOT_ENOUGH_RES));
    Currencies().Add(CURRENCY_RARE_PART, 1);
    EXPECT_TRUE(Currencies().FuseRarityParts(CURRENCY_EPIC_PART, 2));
    EXPECT_EQ(Currencies().Value(CURRENCY_RARE_PART), 0);
    EXPECT_EQ(Currencies().Value(CURRENCY_EPIC_PART), 2);
}

TEST_F(EconomyTest, StaminaRegeneratesUpToTheCapAndKeepsWhatLiesAboveIt) {
    EXPECT_EQ(Currencies().StaminaRegenCountdown(), 0);
    Currencies().PayStamina(1);
    PassTime(100);
    // The second payment falls into a countdown of 600 seconds that is already running and must
    // not start it again: 600 - 100 = 500 remain.
    Currencies().PayStamina(1);
    EXPECT_EQ(Currencies().StaminaRegenCountdown(), 500);
    PassTime(500);
    EXPECT_EQ(Currencies().TotalStamina(), 24);

    // A reward may lift stamina above the cap of 25, here from 24 to 34. Up there nothing
    // regenerates and nothing is taken away, whereas SetStamina cuts 40 down to 25.
    LogicAPI::CollectReward({REWARD_CURRENCY, CURRENCY_STAMINA, 10});
    PassTime(600);
    EXPECT_EQ(Currencies().TotalStamina(), 34);
    EXPECT_EQ(Currencies().StaminaRegenCountdown(), 0);
    Currencies().SetStamina(40);
    EXPECT_EQ(Currencies().TotalStamina(), 25);
}

TEST_F(EconomyTest, LevelsAreGainedTogetherAndTheirRewardsClaimedInTurn) {
    const auto levelUps = Heard<PlayerLevelChangedEvent>();
    Progress().AddPlayerExp(249);
    EXPECT_EQ(Progress().GetExpRequiredForNextLevel(), 1);
    EXPECT_FALSE(Progress().HasNewLevelRewards());

    // One point completes level 1, 403 complete level 2, and 281 are half of the 562 that level 3
    // asks for. Both level-ups happen in this one call and raise a single event.
    Progress().AddPlayerExp(1 + 403 + 281);
    EXPECT_EQ(Progress().PlayerLevel(), 3);
    EXPECT_EQ(Progress().GetLevelUpProgress(), 0.5f);
    EXPECT_EQ(levelUps->Count(), 1);
    EXPECT_EQ(LocalAnalytics::Events("player_level_up")[0].Dump(), R"({"value":2})");

    int level = 0;
    // Each call claims one level, the oldest first, and writes it to the argument. The relaunch in
    // between shows that the claim still open is saved.
    const RewardList rewards = *Progress().ClaimNewLevelRewards(level);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(Currencies().TotalGold(), rewards[0].value);
    Relaunch();
    EXPECT_TRUE(Progress().ClaimNewLevelRewards(level));
    EXPECT_EQ(level, 3);
    EXPECT_FALSE(Progress().ClaimNewLevelRewards(level));
}

TEST_F(EconomyTest, TheInternetCountsOnlyAfterAProbeAndWhileANetworkIsThere) {
    EXPECT_FALSE(LogicAPI::HasInternet());
    LogicAPI::CheckInternetConnection();
    // The answer of the probe arrives later, so the test runs the engine until it is there.
    // Afterwards a lost network outweighs the earlier success at once.
    EXPECT_TRUE(RunUntil(LogicAPI::HasInternet));
    m_Device.networkReachable = false;
    EXPECT_FALSE(LogicAPI::HasInternet());
}

TEST_F(EconomyTest, ARivalsHardTimeIsHalfAsLongAgain) {
    const FakeScore rival = *FromJsonText<FakeScore>(R"({"progress":1203,"map12":101,"endless":52,"bossRush":30})");
    // 101 x 1.5 = 151.5 rounds to 152. Map 0 asks for overall progress, which hard mode does not
    // stretch; a map without an entry gives 0, and the boss rush ignores the map number.
    EXPECT_EQ(rival.GetScore(BattleMode::Campaign, 12, true), 152);
    EXPECT_EQ(rival.GetScore(BattleMode::Campaign, 0, true), 1203);
    EXPECT_EQ(rival.GetScore(BattleMode::Campaign, 17, false), 0);
    EXPECT_EQ(rival.GetScore(BattleMode::BossRush, 12, false), 30);
}

}  // namespace
}  // namespace BW
