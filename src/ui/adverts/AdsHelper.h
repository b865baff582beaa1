#pragma once

#include "framework/Namespaces.h"

/// The screens' one way to adverts. It adds the analytics events, the bookkeeping and the room for the banner.
namespace BW::AdsHelper {

bool IsRewardedVideoAvailable();
bool IsInterstitialReady();
bool IsBannerReady();

/// Calls back only on success, and then with true; at once when the advert is skipped. False if there is no video.
bool ShowVideoRewardedAd(std::string placement, Action<bool> onCompleted, bool skipAd = false);

/// False if there is none. How often one may be shown is for the caller to check.
bool ShowInterstitialAd(std::string placement, Action<> onCompleted = {});

/// Only online, and on a screen that is at least twice as tall as it is wide.
void DisplayBanner();
void HideBanner();

}  // namespace BW::AdsHelper
