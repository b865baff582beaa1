#pragma once

#include "battle/flow/Battle.h"
#include "data/GameData.h"

namespace BW::Data {
class SpecialModeGroup;
struct SpecialModeBuild;
}  // namespace BW::Data

namespace BW::GamePlay {

/// A run of the endless mode or the boss rush. Its plan is drawn at every start, its one arena is rebuilt around the
/// hero for each area, the hero picks a starter ability first, and a checkpoint in the preferences lets a run that was
/// cut short go on from the start of a late area.
class SpecialBattle : public Battle {
public:
    /// Checkpoints are written for the areas after this index, and one is resumed from this index on.
    static constexpr int MIN_AREA_FOR_CACHING = 2;

    static void Describe(Fields<SpecialBattle>& fields);

    /// The run level of enemies and bosses: the player's level over 2.5, at least 1.
    static int SpecialModeLevel(int playerLevel);

    /// Whether the plan holds the checkpoint's area, and that area is late enough to resume.
    static bool CanResume(const SpecialModeBuild& plan, const BattleStatistics& checkpoint);

    bool CanDropLife() override;

protected:
    /// Where the two modes differ but in their plans.
    struct Rules {
        const char* startedEvent;
        const char* completedEvent;
        const char* defeatedEvent;
        const char* heroDiedEvent;
        /// The crash report's "map".
        const char* mapLabel;
        const char* leaderboard;
        WaveRules waves;
        /// The percent chance that a kill drops a life while the hero has only one; 0 for never.
        float lifeChance;
        /// Reported to the leaderboard as each area starts, and counted as a task as each ends.
        bool countsAreas;
        /// Fits the first path grid to the new arena, in place of the area's own scans.
        bool fitsPathGrid;
    };

    virtual const Rules& ModeRules() const = 0;

    /// A new plan for the run, going on from the checkpoint when there is one and CanResume holds.
    virtual Shared<BattleStatistics> PlanRun(int level, const Shared<BattleStatistics>& checkpoint) const = 0;

    virtual HeroRecord FreshHero() const { return {}; }
    virtual SpecialModeGroup& Group() const = 0;
    // The checkpoint's two records.
    virtual GameData::StoredStatistics& SavedStats() const = 0;
    virtual GameData::StoredHero& SavedHero() const = 0;

private:
    void OnPlayerStateChanged(int state) override;

    Routine IEInit() override;
    /// The stored run, when both of its records could be read; otherwise none.
    Shared<BattleStatistics> StoredCheckpoint() const;

    Routine IEProcessArea(int areaIndex);
    void CentreScenery();
    void WriteCheckpoint();
    Routine IEPlaceHero();
    void FitPathGrid();
    Routine IEOfferStarterPicks();
    Routine IELeaveArea();
    void CountAreaCleared();

    void RecordRun(bool victory) override;
    void AfterGainsCollected() override;
    void ReportScore(bool victory) override;

    /// The column scenery has been centred on the arena once.
    bool m_MovedBg = false;
    /// The hero has come down into an area of this run.
    bool m_HeroPlaced = false;
};

}  // namespace BW::GamePlay
