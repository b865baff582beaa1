#pragma once

#include "data/save/DataGroup.h"
#include "data/save/fields/ValueData.h"

namespace BW::Data {

/// The player's options, and when adverts and the rating prompt were last shown.
class ConfigGroup : public DataGroup {
public:
    explicit ConfigGroup(int id) : DataGroup(id) {}

    bool EnabledSFX() const { return m_EnabledSFX.Value(); }
    bool EnabledMusic() const { return m_EnabledMusic.Value(); }
    bool EnabledNoti() const { return m_EnabledNoti.Value(); }
    bool Vibration() const { return m_Vibration.Value(); }
    bool AutoSkill() const { return m_AutoSkill.Value(); }
    /// Set when a battle is entered. Until then, a stored run stems from before an update.
    bool ResetBattleAfterUpdate() const { return m_ResetBattleAfterUpdate.Value(); }

    void SetEnabledSFX(bool value) { m_EnabledSFX.SetValue(value); }
    void SetEnabledMusic(bool value) { m_EnabledMusic.SetValue(value); }
    void SetEnabledNoti(bool value) { m_EnabledNoti.SetValue(value); }
    void SetVibration(bool value) { m_Vibration.SetValue(value); }
    /// Also sets the battle's switch.
    void SetAutoSkill(bool value);
    void SetResetBattleAfterUpdate(bool value) { m_ResetBattleAfterUpdate.SetValue(value); }

    void SetLastTimeRewardedAds();
    /// For a video that was watched to its end.
    void CountWatchedAds();
    void SetLastTimeShowInterstitial();
    bool CanShowInterstitial() const;

    // The rating prompt writes these itself.
    DateTimeData& LastTimeRate() const { return m_LastTimeRate; }
    BoolData& Rated() const { return m_Rated; }
    IntegerData& SkipRateCount() const { return m_SkipRateCount; }
    bool CanShowPopupRate() const;

    void PostLoad() override;
    void PostReload() override { SetAutoSkill(AutoSkill()); }

private:
    BoolData& m_EnabledSFX = AddData<BoolData>(0, true);
    BoolData& m_EnabledMusic = AddData<BoolData>(1, true);
    DateTimeData& m_LastTimeRewardedAds = AddData<DateTimeData>(2);
    IntegerData& m_TotalWatchedAds = AddData<IntegerData>(3);
    DateTimeData& m_LastTimeRate = AddData<DateTimeData>(4);
    BoolData& m_Rated = AddData<BoolData>(5);
    BoolData& m_EnabledNoti = AddData<BoolData>(6, true);
    BoolData& m_Vibration = AddData<BoolData>(7, true);
    DateTimeData& m_LastTimeShowInterstitial = AddData<DateTimeData>(10);
    IntegerData& m_SkipRateCount = AddData<IntegerData>(12);
    BoolData& m_AutoSkill = AddData<BoolData>(13);
    BoolData& m_ResetBattleAfterUpdate = AddData<BoolData>(14);
};

}  // namespace BW::Data
