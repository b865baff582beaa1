/*
 * Stores the player's options and the times of adverts, and decides from those times whether an
 * interstitial or the rating prompt may appear.
 */
#include "data/config/ConfigGroup.h"

#include "data/GameData.h"
#include "data/campaign/MapsGroup.h"
#include "data/config/RemoteConfig.h"
#include "data/events/TaskEvents.h"
#include "data/ids/IDs.h"
#include "data/settings/GameSettings.h"
#include "data/timers/TimerTaskManager.h"
#include "engine/platform/Clock.h"

namespace BW::Data {

void ConfigGroup::PostLoad() {
    DataGroup::PostLoad();
    // Writing the loaded value back looks idle, but it copies the saved option into GameSettings,
    // where the battle's switch lives.
    SetAutoSkill(AutoSkill());
}

void ConfigGroup::SetAutoSkill(bool value) {
    m_AutoSkill.SetValue(value);
    GameSettings::Cheat().autoSkill = value;
}

void ConfigGroup::SetLastTimeRewardedAds() {
    m_LastTimeRewardedAds.SetValue(Clock::UtcNow());
}

void ConfigGroup::CountWatchedAds() {
    m_TotalWatchedAds.Add(1);
    EventDispatcher::Raise(TaskReportedEvent(IDs::TASK_WATCH_ADS, 0, 1));
}

void ConfigGroup::SetLastTimeShowInterstitial() {
    m_LastTimeShowInterstitial.SetValue(Clock::UtcNow());
}

bool ConfigGroup::CanShowInterstitial() const {
    const std::optional<DateTime> last = m_LastTimeShowInterstitial.Value();
    // With an interval of 300, exactly 300 s is still too soon. If none was shown yet, one may
    // come at once.
    return !last || (Clock::UtcNow() - *last).TotalSeconds() > RemoteConfig::ShowInterstitialAdsInterval();
}

bool ConfigGroup::CanShowPopupRate() const {
    const std::optional<DateTime> last = m_LastTimeRate.Value();
    const bool askedLately = last && (TimerTaskManager::Instance().GetNow() - *last).TotalHours() <= 1;
    // Since justWonMap is not saved, a win in this session is needed, and one on map 1 is not
    // enough.
    return !m_Rated.Value() && !askedLately && GameData::Instance()->MapsGroup().justWonMap > 1;
}

}  // namespace BW::Data
