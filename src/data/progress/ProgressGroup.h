#pragma once

#include "data/economy/RewardInfo.h"
#include "data/timers/TimerTask.h"

namespace BW::Data {

/// The player's account: level and experience, the game day, play time and VIP tier.
class ProgressGroup : public DataGroup {
public:
    explicit ProgressGroup(int id);

    int PlayerLevel() const { return m_PlayerLevel.Value(); }
    const std::string& PlayerLevelKey() const { return m_PlayerLevel.Key(); }
    /// All that was ever earned.
    int PlayerExp() const { return m_PlayerExp.Value(); }
    void AddPlayerExp(int amount);
    void ResetLevel();

    /// What is still missing.
    int GetExpRequiredForNextLevel() const;
    /// The total with which `toLevel` is left behind.
    static int GetTotalExpRequiredForNextLevel(int toLevel);
    /// How much of the present level has been earned, from 0 to 1.
    float GetLevelUpProgress() const;

    bool HasNewLevelRewards() const;
    /// Claims the lowest level that is due, and tells which. None, and level 0, when there is none.
    std::optional<RewardList> ClaimNewLevelRewards(int& level);

    /// Starts a new game day if one is due, as soon as the time service has answered.
    void Checkin();
    /// Game days begun.
    int CheckinCount() const { return m_CheckinCount.Value(); }
    std::int64_t DayRemainSeconds() const { return m_DayTimer.RemainSeconds(); }
    /// Since the first check-in.
    bool Passed2Days() const;

    /// Real seconds.
    float TotalPlayTime() const { return m_TotalPlayTime.Value(); }
    void Update(float unscaledDeltaTime) { m_TotalPlayTime.SetValue(TotalPlayTime() + unscaledDeltaTime); }

    /// Whether an upload to the cloud has ever succeeded.
    bool UploadedData() const { return m_UploadedData.Value(); }
    void SetUploadedData(bool value) { m_UploadedData.SetValue(value); }

    // Each tier includes those below it.
    bool Vip1() const { return m_Vip1.Value() || Vip2(); }
    bool Vip2() const { return m_Vip2.Value() || Vip3(); }
    bool Vip3() const { return m_Vip3.Value(); }
    void SetVip1(bool value) { m_Vip1.SetValue(value); }
    void SetVip2(bool value) { m_Vip2.SetValue(value); }
    void SetVip3(bool value) { m_Vip3.SetValue(value); }
    bool FreeRevive() const { return Vip1(); }

    void Load(std::string_view baseKey, const std::string& saverIdString) override;
    void Reload() override;

    /// The check-in of this run has taken place.
    bool checkedIn = false;

private:
    void RepairLevel();
    void ReportLevelUp(int levelsGained) const;
    void OnTimeFetched(bool success);
    void RunCheckin();
    void StartNewDay();

    /// Runs to midnight.
    TimerTask& m_DayTimer = AddData<TimerTask>(1);
    IntegerData& m_CheckinCount = AddData<IntegerData>(2);
    IntegerData& m_PlayerExp = AddData<IntegerData>(3);
    IntegerData& m_PlayerLevel = AddData<IntegerData>(4, 1);
    DataGroup& m_PlayerLevelsGroup = AddData<DataGroup>(5);
    DateTimeData& m_FirstDay = AddData<DateTimeData>(6);
    DateTimeData& m_LastDayCheckin = AddData<DateTimeData>(7);
    /// Whether the server's time was known when the day began.
    BoolData& m_CheckinOnline = AddData<BoolData>(8);
    FloatData& m_TotalPlayTime = AddData<FloatData>(9);
    BoolData& m_UploadedData = AddData<BoolData>(10);
    BoolData& m_Vip1 = AddData<BoolData>(11);
    BoolData& m_Vip2 = AddData<BoolData>(13);
    BoolData& m_Vip3 = AddData<BoolData>(14);
};

}  // namespace BW::Data
