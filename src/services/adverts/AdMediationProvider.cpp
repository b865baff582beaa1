/*
 * Drives the advert service through one loading cycle for each full-screen format and holds the
 * callbacks of the adverts being shown. Init waits for the service to come up, then SetUp
 * subscribes to its events, starts the first loads and creates the banner. From then on
 * OnAdvertEvent routes each event: KeepLoaded turns failures and closed adverts into new loads,
 * while display and reward events reach the stored callbacks. The initialized flags keep queries
 * and shows away from the service until SetUp has run.
 */
#include "services/adverts/AdMediationProvider.h"

#include "framework/debug/Debug.h"
#include "framework/waits/WaitUtil.h"
#include "services/BackEnds.h"
#include "services/ServicesSettings.h"
#include "services/remote/QBackendRemote.h"

namespace Orvik::Service {

namespace {

/// Retries wait 2, 4, 8 ... seconds, and double this many times at most.
constexpr int kMostDoublings = 6;

AdvertService& Adverts() {
    return *BackEnds::Get().adverts;
}

const std::string& BannerUnit() {
    return ServicesSettings::Get().bannerUnit;
}

}  // namespace

// The handler is in place before Initialize is called. The callback runs ahead of SetUp, so inside
// it no advert is ready and the banner calls still do nothing.
void AdMediationProvider::Init(Action<> callback) {
    Adverts().onInitialized.Set([this, callback] {
        Debug::Log("The advertising SDK is initialized.");
        callback();
        SetUp();
    });
    Adverts().Initialize(ServicesSettings::Get().advertKey);
}

// When nothing is ready, the callback is dropped and the one stored earlier stays.
void AdMediationProvider::ShowInterstitial(Action<> callback) {
    if (!IsInterstitialReady()) return;
    m_OnInterstitialAdCompleted = std::move(callback);
    Adverts().Show(m_Interstitial.format, m_Interstitial.unit);
}

void AdMediationProvider::ShowRewardedAd(Action<bool> callback) {
    if (!IsRewardedVideoAvailable()) return;
    m_OnRewardedAdCompleted = std::move(callback);
    Adverts().Show(m_Rewarded.format, m_Rewarded.unit);
}

void AdMediationProvider::DisplayBanner() {
    if (m_BannerInitialized) Adverts().SetBannerVisible(BannerUnit(), true);
}

void AdMediationProvider::HideBanner() {
    if (m_BannerInitialized) Adverts().SetBannerVisible(BannerUnit(), false);
}

void AdMediationProvider::DestroyBanner() {
    if (m_BannerInitialized) Adverts().DestroyBanner(BannerUnit());
}

void AdMediationProvider::ShowMediationDebugger() {
    Adverts().ShowDebugger();
}

bool AdMediationProvider::IsReady(const FullScreen& advert) {
    return advert.initialized && Adverts().IsReady(advert.format, advert.unit);
}

void AdMediationProvider::Load(const FullScreen& advert) {
    Adverts().Load(advert.format, advert.unit);
}

// Showing uses an advert up, so Hidden starts the next load. Displayed or Clicked need none, as
// the advert is still on screen.
void AdMediationProvider::KeepLoaded(FullScreen& advert, AdvertEvent event) {
    const std::string name = EnumName(advert.format);
    switch (event) {
        case AdvertEvent::Loaded:
            Debug::Log(name + " ad is ready for you to show.");
            advert.retryAttempt = 0;
            break;
        case AdvertEvent::LoadFailed: {
            Debug::Log(name + " ad failed to load.");
            // The first failure gives 1 << 1 = 2 seconds, the third 8, and from the sixth on the
            // wait stays at 1 << 6 = 64. Loaded resets the count, so the next failure waits 2
            // seconds again.
            const int seconds = 1 << std::min(kMostDoublings, ++advert.retryAttempt);
            WaitUtil::Start(static_cast<float>(seconds), [advert](float) { Load(advert); });
            break;
        }
        case AdvertEvent::DisplayFailed:
            Debug::Log(name + " ad failed to display.");
            Load(advert);
            break;
        case AdvertEvent::Hidden: Load(advert); break;
        default: break;
    }
}

void AdMediationProvider::SetUp() {
    Adverts().onEvent.Set(Bind(this, &AdMediationProvider::OnAdvertEvent));
    m_Interstitial.unit = ServicesSettings::Get().interstitialUnit;
    m_Rewarded.unit = ServicesSettings::Get().rewardedUnit;
    for (FullScreen* advert : {&m_Interstitial, &m_Rewarded}) {
        Load(*advert);
        advert->initialized = true;
    }
    SetUpBanner();
}

// The remote flag is read once here, so a later change of it does not reach a banner that already
// exists.
void AdMediationProvider::SetUpBanner() {
    const bool adaptive = QBackendRemote::GetBoolValue("ADAPTIVE_BANNER");
    Adverts().CreateBanner(BannerUnit());
    Adverts().SetBannerParameter(BannerUnit(), "adaptive_banner", adaptive ? "true" : "false");
    Adverts().SetBannerBackground(BannerUnit(), Color{0, 0, 0, 0});
    m_BannerInitialized = true;
}

void AdMediationProvider::OnAdvertEvent(AdvertFormat format, AdvertEvent event) {
    switch (format) {
        case AdvertFormat::Interstitial:
            KeepLoaded(m_Interstitial, event);
            if (event == AdvertEvent::Displayed) m_OnInterstitialAdCompleted();
            break;
        case AdvertFormat::Rewarded:
            KeepLoaded(m_Rewarded, event);
            // The stored callback is emptied before it runs, so one reward uses it once, and a
            // callback that it stores while running is kept.
            if (event == AdvertEvent::RewardReceived) std::exchange(m_OnRewardedAdCompleted, {})(true);
            break;
        case AdvertFormat::Banner:
            if (event == AdvertEvent::Loaded) m_BannerLoaded = true;
            if (event == AdvertEvent::LoadFailed) m_BannerLoaded = false;
            break;
    }
}

}  // namespace Orvik::Service
