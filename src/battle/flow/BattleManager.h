/*
 * Declares the campaign's kind of `Battle`: it fills in the base's hooks and adds routines that
 * bring the hero into an area, process it and leave it again. At the end of a run
 * `Battle::SaveResults` calls `RecordRun`, then asks `EarnedPlayerExp` while collecting the gains,
 * then calls `AfterGainsCollected` and, once the game is saved, `ReportScore`. An override may
 * therefore rely on the steps before it.
 */
#pragma once

#include "battle/flow/Battle.h"

namespace BW::Data {
class MapData;
}

namespace BW::GamePlay {

/// The campaign: one map, whose areas the hero travels through in turn.
class BattleManager : public Battle {
public:
    static void Describe(Fields<BattleManager>& fields);

    BattleMode Mode() const override { return BattleMode::Campaign; }
    bool Replaying() const override { return m_Replaying; }
    float StylistBonusScoreRatio() const override { return 0.25f; }

    bool CanDropLife() override;
    // A result of zero or less grants nothing, as `CollectGains` skips the reward then.
    int EarnedPlayerExp(bool victory) const override;

private:
    void OnUpdate() override;
    void OnPlayerStateChanged(int state) override;

    Routine IEInit() override;
    Shared<BattleStatistics> PlanRun();
    Shared<BattleStatistics> PlanTestRun();

    Routine IEProcessArea(int areaIndex);
    Routine IEOpenArea(int areaIndex);
    Routine IEWaitForCharacterCreation();
    Routine IEMovePlayerToStartPosition();
    Routine IEMovePlayerToNewAreaEntrance();
    Routine IEJumpPlayerIn();
    void OfferStarterPowerUp();
    Routine IELeaveArea();

    void RecordRun(bool victory) override;
    void AfterGainsCollected() override;
    void ReportScore(bool victory) override;

    /// "3", or "3_hard".
    std::string MapLabel() const;

    bool m_HardMode = false;

    /// Otherwise only the map's current area is played.
    bool m_RunAllAreas = true;
    Ref<MapData> m_CurMapData;
    bool m_Replaying = false;
};

}  // namespace BW::GamePlay
