#pragma once

#include "battle/modes/SpecialBattle.h"

namespace BW::GamePlay {

/// The endless mode: a long plan of areas drawn anew at every start, with the hero's record and the run's loot
/// kept at a checkpoint from the fourth area on.
class BattleEndless final : public SpecialBattle {
public:
    static void Describe(Fields<BattleEndless>& fields);

    BattleMode Mode() const override { return BattleMode::Endless; }
    float StylistBonusScoreRatio() const override { return 0.15f; }

private:
    const Rules& ModeRules() const override;
    Shared<BattleStatistics> PlanRun(int level, const Shared<BattleStatistics>& checkpoint) const override;
    /// A fresh run starts with a life to spare.
    HeroRecord FreshHero() const override { return {.bonusLive = 1}; }
    SpecialModeGroup& Group() const override;
    GameData::StoredStatistics& SavedStats() const override;
    GameData::StoredHero& SavedHero() const override;
};

}  // namespace BW::GamePlay
