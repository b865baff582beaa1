#pragma once

#include "services/adverts/AdvertService.h"

namespace Orvik::Service {

/// Keeps an interstitial and a rewarded video loaded, and owns the banner. Screens go through `AdsHelper`.
class AdMediationProvider {
public:
    static AdMediationProvider& Instance() { return PerRun<AdMediationProvider>(); }

    /// Calls back when the service is up, which may be never. Until then nothing is ready and nothing shows.
    void Init(Action<> callback = {});

    bool IsInterstitialReady() const { return IsReady(m_Interstitial); }
    bool IsRewardedVideoAvailable() const { return IsReady(m_Rewarded); }
    bool IsBannerReady() const { return m_BannerInitialized && m_BannerLoaded; }

    /// Calls back when the advert comes on screen; never if none is ready or it fails to show.
    void ShowInterstitial(Action<> callback);

    /// Calls back true when the reward is earned, and otherwise not at all.
    void ShowRewardedAd(Action<bool> callback);

    void DisplayBanner();
    void HideBanner();
    void DestroyBanner();
    void ShowMediationDebugger();

private:
    /// The loading cycle of one full-screen format.
    struct FullScreen {
        AdvertFormat format;
        std::string unit;
        bool initialized = false;

        /// Failed loads since the last success.
        int retryAttempt = 0;
    };

    static bool IsReady(const FullScreen& advert);
    static void Load(const FullScreen& advert);
    static void KeepLoaded(FullScreen& advert, AdvertEvent event);

    void SetUp();
    void SetUpBanner();
    void OnAdvertEvent(AdvertFormat format, AdvertEvent event);

    FullScreen m_Interstitial{AdvertFormat::Interstitial};
    FullScreen m_Rewarded{AdvertFormat::Rewarded};
    Action<> m_OnInterstitialAdCompleted;
    Action<bool> m_OnRewardedAdCompleted;
    bool m_BannerInitialized = false;
    bool m_BannerLoaded = false;
};

}  // namespace Orvik::Service
