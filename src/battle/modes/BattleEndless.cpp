/*
 * Supplies the endless mode's rules, plan and storage to the flow in SpecialBattle. Unlike the
 * boss rush, it reports and counts areas, lets lives drop and leaves the path grid alone, all
 * through the values in its rules.
 */
#include "battle/modes/BattleEndless.h"

#include "data/config/LeaderboardIds.h"
#include "data/ids/AnalyticsNames.h"
#include "data/modes/EndlessModeBuild.h"
#include "data/modes/EndlessModeGroup.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(BattleEndless);

void BattleEndless::Describe(Fields<BattleEndless>& fields) {
    fields.Base<SpecialBattle>();
}

const SpecialBattle::Rules& BattleEndless::ModeRules() const {
    using namespace Constants;
    // The life chance is in percent: at 1, about one roll in a hundred succeeds, and CanDropLife
    // rolls only for a hero with fewer than two lives.
    static const Rules kRules{
        .startedEvent = EVENT_MAP_ENDLESS_STARTED,
        .completedEvent = EVENT_MAP_ENDLESS_COMPLETED,
        .defeatedEvent = EVENT_MAP_ENDLESS_DEFEATED,
        .heroDiedEvent = EVENT_PLAYER_DIE_ENDLESS_MODE,
        .mapLabel = "endless",
        .leaderboard = LeaderboardIds::kEndless,
        .waves = {.rescan = WaveRules::Rescan::AfterFirstWaveSpawned, .secondsPerEnemy = 1},
        .lifeChance = 1,
        .countsAreas = true,
        .fitsPathGrid = false,
    };
    return kRules;
}

Shared<BattleStatistics> BattleEndless::PlanRun(int level, const Shared<BattleStatistics>& checkpoint) const {
    EndlessModeBuild plan;
    plan.Init(level, level);
    // The resumed run is made from both the checkpoint and the new plan. Without a checkpoint, or
    // with one whose area index is outside the new plan, only the plan is used.
    if (checkpoint && CanResume(plan, *checkpoint)) return MakeShared<BattleStatistics>(*checkpoint, plan);
    return MakeShared<BattleStatistics>(plan);
}

SpecialModeGroup& BattleEndless::Group() const {
    return GameData::Instance()->EndlessModeGroup();
}

GameData::StoredStatistics& BattleEndless::SavedStats() const {
    return *GameData::Instance()->lastEndlessBattleStats;
}

GameData::StoredHero& BattleEndless::SavedHero() const {
    return *GameData::Instance()->lastEndlessHeroProfile;
}

}  // namespace BW::GamePlay
