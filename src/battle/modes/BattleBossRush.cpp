/*
 * Supplies what sets the boss rush apart, while SpecialBattle runs the battle and calls these
 * overrides. The rules steer its flow, PlanRun gives it a fresh or resumed plan, and the two saved
 * records are where it keeps the checkpoint.
 */
#include "battle/modes/BattleBossRush.h"

#include "data/config/LeaderboardIds.h"
#include "data/ids/AnalyticsNames.h"
#include "data/modes/BossRushModeBuild.h"
#include "data/modes/BossRushModeGroup.h"

namespace BW::GamePlay {

REGISTER_COMPONENT(BattleBossRush);

void BattleBossRush::Describe(Fields<BattleBossRush>& fields) {
    fields.Base<SpecialBattle>();
}

const SpecialBattle::Rules& BattleBossRush::ModeRules() const {
    using namespace Constants;
    // Built on the first call and shared by later ones, so the returned reference stays valid.
    static const Rules kRules{
        .startedEvent = EVENT_MAP_BOSSRUSH_STARTED,
        .completedEvent = EVENT_MAP_BOSSRUSH_COMPLETED,
        .defeatedEvent = EVENT_MAP_BOSSRUSH_DEFEATED,
        .heroDiedEvent = EVENT_PLAYER_DIE_BOSSRUSH_MODE,
        .mapLabel = "boss_rush",
        .leaderboard = LeaderboardIds::kBossRush,
        .waves = {.rescan = WaveRules::Rescan::Never, .secondsPerEnemy = 1.2f},
        .lifeChance = 0,
        .countsAreas = false,
        .fitsPathGrid = true,
    };
    return kRules;
}

Shared<BattleStatistics> BattleBossRush::PlanRun(int level, const Shared<BattleStatistics>& checkpoint) const {
    BossRushModeBuild plan;
    plan.Init(level);
    // The plan is built before the checkpoint is judged, because CanResume compares the stored
    // area index with this plan's area count. A checkpoint at index 1 is refused and the run
    // starts afresh.
    if (checkpoint && CanResume(plan, *checkpoint)) return MakeShared<BattleStatistics>(*checkpoint, plan);
    return MakeShared<BattleStatistics>(plan);
}

SpecialModeGroup& BattleBossRush::Group() const {
    return GameData::Instance()->BossRushModeGroup();
}

GameData::StoredStatistics& BattleBossRush::SavedStats() const {
    return *GameData::Instance()->lastBossRushBattleStats;
}

GameData::StoredHero& BattleBossRush::SavedHero() const {
    return *GameData::Instance()->lastBossRushHeroProfile;
}

}  // namespace BW::GamePlay
