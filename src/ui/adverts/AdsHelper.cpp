/*
 * Checks that an advert is ready, hands the request to the one AdMediationProvider and returns
 * whether it was handed over. What came of it arrives through the provider's callback, which runs
 * the caller's action before the logging. DisplayBanner also moves the layout down by the banner's
 * height, and HideBanner takes that room back.
 */
#include "ui/adverts/AdsHelper.h"

#include "data/GameData.h"
#include "data/config/ConfigGroup.h"
#include "data/economy/LogicAPI.h"
#include "data/ids/AnalyticsNames.h"
#include "engine/core/Strings.h"
#include "engine/scene/Screen.h"
#include "services/adverts/AdMediationProvider.h"
#include "services/analytics/QBackendAnalytics.h"
#include "ui/layout/ScreenSafeArea.h"

namespace BW::AdsHelper {

namespace {

AdMediationProvider& Provider() {
    return AdMediationProvider::Instance();
}

bool ShouldShowBanner() {
    // Whole-number division: 1920 by 1080 gives 1 and shows no banner, while 2160 by 1080 gives 2
    // and does.
    return Screen::Height() / Screen::Width() > 1;
}

void LogPlacement(const char* event, const std::string& placement) {
    QBackendAnalytics::LogEvent(event, Constants::PARAM_PLACEMENT, placement);
}

}  // namespace

bool IsRewardedVideoAvailable() {
    return Provider().IsRewardedVideoAvailable();
}

bool IsInterstitialReady() {
    return Provider().IsInterstitialReady();
}

bool IsBannerReady() {
    return Provider().IsBannerReady();
}

bool ShowVideoRewardedAd(std::string placement, Action<bool> onCompleted, bool skipAd) {
    // A skipped advert is rewarded like a watched one but leaves the rewarded-advert time and
    // count in ConfigGroup alone.
    if (skipAd) {
        onCompleted(true);
        LogPlacement(Constants::EVENT_SKIP_ADS, placement);
        return true;
    }
    if (placement.empty()) placement = "test";

    const bool available = IsRewardedVideoAvailable();
    // Logged before the check below, so that tries without a video are recorded too. Names and
    // values pair up by position.
    QBackendAnalytics::LogEvent<std::string>(
        Constants::EVENT_SHOW_REWARDED_ADS,
        {Constants::PARAM_HAS_ADS, Constants::PARAM_INTERNET_AVAILABLE, Constants::PARAM_PLACEMENT},
        List<std::string>{ToText(available), ToText(LogicAPI::HasInternet()), placement});
    if (!available) return false;

    Provider().ShowRewardedAd([placement, onCompleted](bool watched) {
        // An advert that was broken off calls nobody back, although the function returned true.
        if (!watched) return;
        onCompleted(true);
        LogPlacement(Constants::EVENT_ADS_SUCCEED, placement);
        ConfigGroup& config = GameData::Instance()->ConfigGroup();
        config.SetLastTimeRewardedAds();
        config.CountWatchedAds();
    });
    return true;
}

bool ShowInterstitialAd(std::string placement, Action<> onCompleted) {
    if (!IsInterstitialReady()) return false;
    Provider().ShowInterstitial([placement, onCompleted] {
        onCompleted();
        if (!placement.empty()) LogPlacement(Constants::EVENT_ADS_INT_SUCCEED, placement);
    });
    return true;
}

void DisplayBanner() {
    if (!LogicAPI::HasInternet() || !ShouldShowBanner() || !IsBannerReady()) return;
    Provider().DisplayBanner();

    // A banner of 350 by 50, a little narrower than the screen.
    ScreenSafeArea::SetTopOffsetForBannerAd(static_cast<float>(Screen::Width()) / 1.03f / 350 * 50, true);
}

void HideBanner() {
    Provider().HideBanner();
    ScreenSafeArea::SetTopOffsetForBannerAd(0, true);
}

}  // namespace BW::AdsHelper
