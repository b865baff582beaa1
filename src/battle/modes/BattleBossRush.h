#pragma once

#include "battle/modes/SpecialBattle.h"

namespace BW::GamePlay {

/// The boss rush: every boss of the game in a fixed order, one wave of bosses to an area. Kills bring no gold, gems
/// or player experience, and no life ever drops.
class BattleBossRush final : public SpecialBattle {
public:
    static void Describe(Fields<BattleBossRush>& fields);

    BattleMode Mode() const override { return BattleMode::BossRush; }

private:
    const Rules& ModeRules() const override;
    Shared<BattleStatistics> PlanRun(int level, const Shared<BattleStatistics>& checkpoint) const override;
    SpecialModeGroup& Group() const override;
    GameData::StoredStatistics& SavedStats() const override;
    GameData::StoredHero& SavedHero() const override;
};

}  // namespace BW::GamePlay
