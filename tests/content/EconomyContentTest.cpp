/*
 * Holds the loaded game data against the rules that tie its tables together, such as odds that add
 * up, rewards that exist and boards that are used. Check runs each group of rules on one object,
 * so all the problems end up in a single list. One test wants that list empty for the data as
 * loaded; the other spoils chosen rows first and looks for the matching messages.
 */
#include <set>

#include "content/ContentRules.h"
#include "data/campaign/MapDefinition.h"
#include "data/config/LeaderboardIds.h"
#include "data/definitions/DataCollection.h"
#include "data/definitions/LeaderboardConfig.h"
#include "data/economy/CheckinRewardDefinition.h"
#include "data/economy/LogicAPI.h"
#include "data/economy/TimeGiftDefinition.h"
#include "data/progress/CharacterDefinition.h"
#include "data/progress/FakeScore.h"
#include "data/progress/PlayerLevelDefinition.h"
#include "data/progress/SkinDefinition.h"
#include "data/shop/ChestDefinition.h"
#include "data/tasks/TasksGroup.h"
#include "localization/LocalizationTask.h"
#include "support/GameDataTest.h"

namespace BW {
namespace {

using namespace IDs;

constexpr int kSecondsPerDay = 24 * 3600;

/// The rules that the code relies on in the files of the economy, the tasks and the player's account.
class EconomyRules : ContentRules {
public:
    /// Each broken rule, as "File, row N: rule".
    static List<std::string> Check() {
        EconomyRules rules;
        rules.CheckAccount();
        rules.CheckShop();
        rules.CheckChests();
        rules.CheckGifts();
        rules.CheckCheckin();
        rules.CheckTasks();
        rules.CheckLeaderboards();
        return rules.m_Problems;
    }

private:
    void CheckAccount() {
        ForEach("Characters", m_Data.characters, [&](const auto& hero) {
            Require(hero->hp > 0 && hero->lives > 0 && hero->moveSpeed > 0, "it needs hp, lives and moveSpeed");
        });
        ForEach("Skins", m_Data.skins, [&](const auto& skin) {
            // Only the row with id 1 is held to this; later skins may ask for a higher level.
            Require(skin->id > 1 || skin->levelUnlock <= 1, "the first skin must be open to a new player");
        });
        ForEach("Nicknames", m_Data.nicknames,
                [&](const std::string& name) { Require(CharacterCount(name) >= 2, "a name needs two characters"); });

        int previous = 0;
        int tutorialGold = 0;
        ForEach("PlayerLevels", m_Data.playerLevels, [&](const auto& row) {
            // std::exchange hands back the level of the row before and stores this one for the
            // next. Gaps are allowed but repeats are not: for levels 1, 2, 2 the third row tests 2
            // > 2 and fails. Starting from 0 also makes the first level positive.
            Require(row->level > std::exchange(previous, row->level), "levels must ascend");
            CheckRewards(row);
            for (const RewardInfo& reward : MakeRewards(row->rewardTypes, row->rewardIds, row->rewardValues)) {
                const bool gold = reward.type == REWARD_CURRENCY && reward.id == CURRENCY_G_COIN;
                // Only the gold of level 2 counts, added up over its reward columns, for the check
                // after the loop.
                if (gold && row->level == 2) tutorialGold += Math::TruncToInt(reward.value);
            }
        });
        // This runs after ForEach, so it is reported against PlayerLevels as a whole and not
        // against its last row.
        Require(tutorialGold >= LogicAPI::GetCoinForUpgradeWeapon(1) + LogicAPI::GetUpTalentCost(0),
                "level 2 must pay for the tutorials' upgrade and talent");
    }

    // Shop packs and chests share these rules, so a change here affects both files.
    void CheckOffer(const ShopItemDefinition& item) {
        Require(!item.name.empty() && !item.trackId.empty(), "it needs a name and a trackId");
        Require(item.price >= 0 && item.price == std::floor(item.price), "a price must be whole");
        Require(item.currency >= 0 && item.currency <= CURRENCY_V_COIN, "it must cost gold, gems or nothing");
        const bool daily =
            item.sessionGroup == 0 && item.sessionStartTime == 0 && item.sessionDuration == kSecondsPerDay;
        // An offer whose two unit counts add up to 0 may have any session. As soon as the sum is
        // not 0, it needs group 0, start 0 and a duration of 86400 seconds.
        Require(daily || item.freeAtStartSession + item.maxBuyPerSession == 0,
                "units per session need a session all day");
    }

    void CheckShop() {
        ForEach("Shop", m_Data.shopItems, [&](const auto& item) {
            CheckOffer(*item);
            CheckRewards(item);
            Require(item->trackId.find("coin") != std::string::npos || item->trackId.find("gem") != std::string::npos,
                    "a pack's trackId must contain coin or gem");
            const List<std::string> amounts = item->GetRewardsStr();
            // The text itself is dropped. The call is made for the exception it raises when the
            // description asks for an amount that the rewards don't supply, which ForEach records
            // against this row.
            FormatList(item->description, std::vector<FormatArgument>(amounts.begin(), amounts.end()));
        });
    }

    void CheckChests() {
        ForEach("ChestRewards", m_Data.chestsRewards, [&](const auto& row) {
            const List<int>& bounds = row->minMaxValue;
            Require(m_Data.chests.HasIndex(row->chestId - 1), "unknown chest");
            Require(row->PartCurrency().has_value(), "unknown rarity");
            // The count is tested first, so a short list is never indexed. Equal bounds such as 5
            // and 5 pass and give a fixed amount.
            Require(bounds.Count() == 2 && bounds[0] > 0 && bounds[0] <= bounds[1], "it needs a least and a most");
            Require(row->chance > 0 && row->chanceInPercent == row->chance, "the odds on show must be the real ones");
        });
        ForEach("Chests", m_Data.chests, [&](const auto& chest) {
            CheckOffer(*chest);
            int total = 0;
            for (const auto& row : chest->GetChestRewards()) total += row->chance;
            // The chances are read as percentages, so rows of 70, 25 and 5 pass, while raising one
            // of them by 1 gives 101 and fails.
            Require(chest->draw > 0 && total == 100, "it needs draws whose chances add up to 100");
            // A guaranteeNumber of 0 or less means that no guarantee is promised, and then no row
            // has to be marked.
            Require(
                chest->guaranteeNumber <= 0 || std::ranges::any_of(chest->GetChestRewards(), &ChestReward::guaranteed),
                "its guarantee needs a guaranteed row");
            // Called only so that a faulty placeholder throws and is recorded for this chest.
            Format(chest->guaranteeDescription, chest->guaranteeNumber);
        });
        Require(m_Data.chests.Count() == CHEST_SPECIAL_X8, "the shop shows exactly three chests");
    }

    void CheckGifts() {
        ForEach("FreeRewards", m_Data.freeRewards,
                [&](const auto& gift) { CheckReward(gift->rewardType, gift->rewardId, gift->rewardValue); });
        ForEach("SecretDropRates", m_Data.secretDropRates, [&](const auto& gift) {
            CheckReward(gift->rewardType, gift->rewardId, gift->rewardValue);
            Require(gift->rate > 0, "its rate must be positive");
            // CheckReward lets other reward types through as well, so the type that GetReward
            // returns is held to the narrower rule here.
            Require(gift->GetReward().type == REWARD_CURRENCY, "a battle pays only currencies and coin packs");
        });

        // A set ignores repeats, so several rows may share an order: 1, 1, 2 passes, while 1, 3
        // fails.
        std::set<int> orders;
        ForEach("ProgressRewards", m_Data.timeChests, [&](const auto& kind) {
            orders.insert(kind->order);
            Require(kind->rate > 0, "its rate must be positive");
            CheckRewards(kind->rewardTypes, kind->rewardIds, kind->rewardValuesMin);
            // std::ranges::equal compares the columns pair by pair and is false when their lengths
            // differ, so this also checks the length of the column of most amounts. Least 5, 10
            // with most 8, 10 passes; with only 8 it fails.
            Require(std::ranges::equal(kind->rewardValuesMin, kind->rewardValuesMax, std::less_equal()),
                    "each least amount needs a most that is not below it");
        });
        Require(orders == std::set{1, 2}, "it needs the orders 1 and 2, and no other");
    }

    void CheckCheckin() {
        std::map<int, int> days;
        ForEach("CheckinRewards", m_Data.checkinRewards, [&](const auto& row) {
            // Each group has its own counter, which starts at 0 and goes up by one per row, so
            // groups may be interleaved in the file. Days 1, 2, 9, 4 give one problem, at the
            // third row, because the counter follows the rows and not the written days.
            Require(row->day == ++days[row->group], "a group's days must run from 1");
            CheckRewards(row);
        });
        Require(days.size() == 2 && days.contains(1) && days.contains(2), "it needs the groups 1 and 2, and no other");
    }

    // Gives the highest target a task of this type may name. For the types that take no target it
    // is 0, which leaves 0 as their only valid value.
    int TargetCount(int taskType) const {
        switch (taskType) {
            case TASK_COMPLETE_MAP: return m_Data.maps.Count();
            // The bundle of eight is reported as special chests.
            case TASK_OPEN_CHEST: return CHEST_SPECIAL;
            case TASK_SPEND_CURRENCY: return CURRENCY_RELIC_PART;
            case TASK_UPGRADE_EQUIPMENT: return m_Data.equipments.Count();
            default: return 0;
        }
    }

    /// Gives the first task of each group.
    template <class Definition>
    std::map<int, Shared<Definition>> CheckTaskRows(std::string_view file, const Rows<Definition>& rows) {
        std::map<int, Shared<Definition>> firsts;
        std::map<int, int> sizes;
        ForEach(file, rows, [&](const Shared<Definition>& task) {
            // emplace leaves an existing entry alone, so this is the group's earliest row in the
            // file. That row is compared with itself and passes.
            const Definition& first = *firsts.emplace(task->group, task).first->second;
            const int target = task->sufficentTargetId;
            CheckRewards(task);
            Require(task->taskType >= TASK_COMPLETE_MAP && task->taskType <= TASK_RANKUP_EQUIPMENT_LEGENDARY,
                    "unknown task type");
            Require(task->sufficentNumber > 0, "its goal must be positive");
            Require(
                task->taskType != TASK_COMPLETE_DAILY_QUESTS || task->sufficentNumber <= TasksGroup::MAX_DAILY_TASKS,
                "a day has fewer tasks than that");
            // Target 0 is accepted for each type and stands for no particular target.
            Require(target >= 0 && target <= TargetCount(task->taskType), "nothing reports that target");
            // Counts the rows of the group so far, so its tasks must be listed in order of
            // difficulty without gaps or repeats.
            Require(task->difficult == ++sizes[task->group], "a group's difficulties must run from 1");
            Require(task->taskType == first.taskType && task->NotAvailableForVip2() == first.NotAvailableForVip2(),
                    "a group's tasks must be of one kind");
            Require(LocalizationTask::GetIndex(task->nameLocalizedIdString) >= 0 &&
                        LocalizationTask::GetIndex(task->descLoacalizedIdString) >= 0,
                    "unknown text key");
            // The target fills slot {1} and the goal fills slot {0}, so without a target the
            // player would read a 0 there.
            Require(target > 0 || task->GetDescription().find("{1}") == std::string::npos, "its text names a target");
            Format(task->description, task->sufficentNumber, target);
        });
        return firsts;
    }

    void CheckTasks() {
        CheckTaskRows("Achievements", m_Data.achievements);
        int summaries = 0;
        int forEveryone = 0;
        // One task can speak for its whole group here because CheckTaskRows requires the same type
        // and VIP setting throughout. Groups closed to that VIP add 0 to either count.
        for (const auto& [group, task] : CheckTaskRows("DailyQuests", m_Data.dailyTasks)) {
            (task->taskType == TASK_COMPLETE_DAILY_QUESTS ? summaries : forEveryone) += !task->NotAvailableForVip2();
        }
        Require(summaries == 1, "it needs one group of type 6");
        // Exactly MAX_DAILY_TASKS groups would fill a day and leave nothing to swap in, so the
        // count must be higher. The summary group is not part of it.
        Require(forEveryone > TasksGroup::MAX_DAILY_TASKS, "a swap needs a group to spare, also for a VIP");
    }

    void CheckLeaderboards() {
        using namespace LeaderboardIds;
        // Starts as the full list of boards that the game needs, with repeats merged. Each row
        // strikes out its own id, and what remains at the end has no row.
        std::set<std::string> missing = {kCampaignProgress, kEndless, kBossRush, kDeathCount};
        for (const auto& map : m_Data.maps) missing.insert({map->leaderboard, map->leaderboardHard});
        ForEach("Leaderboards", m_Data.leaderboards, [&](const auto& board) {
            Require(!board->name.empty() && !board->displayName.empty(), "it needs a name and a displayName");
            // erase returns 1 only the first time an id is struck out; a second row with that id,
            // or an id that was never needed, returns 0.
            Require(missing.erase(board->id) == 1, "its id is repeated, or nothing uses it");
        });
        for (const std::string& id : missing) Require(false, "it lacks the board " + id);

        ForEach("FakeScores", m_Data.fakeScores, [&](const auto& rival) {
            // progress holds a map and a number of areas in one figure: 305 splits into map 3 and
            // 5 areas. A figure such as 300 leaves 0 areas and fails before GetAreas is asked.
            const int areas = rival->progress % 100;
            Require(!rival->name.empty(), "it needs a name");
            Require(areas > 0 && areas <= m_Data.GetAreas(rival->progress / 100).Count(), "no map has that area");
            // Ten points stand for one area, so an endless score of 50 needs at least 5 endless
            // areas.
            Require(rival->endless / 10 <= m_Data.endlessModeAreas.Count() &&
                        rival->bossRush / 10 <= m_Data.bossRushAreas.Count(),
                    "no run is that long");
        });
    }
};

using EconomyContentTest = GameDataTest;

TEST_F(EconomyContentTest, TheDataKeepsEveryRule) {
    EXPECT_THAT(EconomyRules::Check(), testing::IsEmpty());
}

TEST_F(EconomyContentTest, ABrokenRuleIsNamedWithItsPlace) {
    // This is the same instance that the rules read through m_Data, so the changes below are seen
    // by Check.
    DataCollection& data = DataCollection::Instance();
    data.shopItems[0]->price = 10.5f;
    data.shopItems[1]->description = "{1}";
    // One change breaks two rules: the row no longer matches its chanceInPercent, and the chances
    // of its chest no longer add up to 100.
    data.chestsRewards[0]->chance += 1;
    data.checkinRewards[2]->day = 9;
    data.freeRewards[1]->id = 7;
    // Leaves the reward columns unequal in length, which must be reported without reading the
    // missing values.
    data.dailyTasks[3]->rewardValues.clear();
    data.leaderboards.RemoveAt(1);

    const List<std::string> problems = EconomyRules::Check();
    for (const char* expected : {"Shop, row 1: a price", "Shop, row 2: ", "ChestRewards, row 1: the odds",
                                 "Chests, row 1: ", "CheckinRewards, row 3: ", "FreeRewards, row 2: ids",
                                 "DailyQuests, row 4: ", "Leaderboards: it lacks the board endless"}) {
        // Only the start of a message is compared, and further problems are allowed, so the
        // wording of a caught exception doesn't matter.
        EXPECT_THAT(problems, testing::Contains(testing::StartsWith(expected)));
    }
}

}  // namespace
}  // namespace BW
