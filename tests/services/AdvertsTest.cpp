/*
 * Drives the mediation layer against a local back end in simulated frames, with the outcome chosen
 * by setting that back end's behaviour before or between steps. A test sets up the adverts, shows
 * one, runs frames or a pilot script, and then reads the collected rewards, the covered state and
 * the clocks. Where the behaviour is switched matters as much as its value, because showing an
 * advert and loading the next one can meet different settings.
 */
#include "engine/Runtime.h"
#include "pilot/Pilot.h"
#include "services/adverts/AdMediationProvider.h"
#include "services/local/LocalAdverts.h"
#include "support/EngineTest.h"

namespace Orvik::Service {

namespace {

using testing::ElementsAre;

/// Stands for a revive window, whose countdown runs even at time scale 0.
class Countdown : public Component {
public:
    // One second is shorter than the video, so a countdown that kept running behind it would end
    // far below zero.
    float secondsLeft = 1;
    List<bool> pauses;

private:
    void OnUpdate() override { secondsLeft -= Time::UnscaledDelta(); }
    void OnAppPause(bool paused) override { pauses.push_back(paused); }
};

class AdvertsTest : public EngineTest {
protected:
    static AdMediationProvider& Ads() { return AdMediationProvider::Instance(); }
    static LocalAdverts& BackEnd() { return PerRun<LocalAdverts>(); }

    // The tests count on the first adverts being loaded once these two frames have run.
    static void Init() {
        Ads().Init();
        RunFrames(2);
    }

    // Each callback adds one entry, so an empty list means that no answer came, not even a false
    // one.
    void ShowVideo() {
        Ads().ShowRewardedAd([this](bool rewarded) { m_Rewards.push_back(rewarded); });
    }

    BW::Pilot m_Pilot;
    List<bool> m_Rewards;
};

TEST_F(AdvertsTest, NothingShowsWhileTheServiceStaysSilent) {
    BackEnd().behaviour = Behaviour::StaySilent;
    Init();
    ShowVideo();
    Ads().DisplayBanner();
    RunSeconds(10);
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable() || Ads().IsInterstitialReady() || Ads().IsBannerReady());
    EXPECT_THAT(m_Rewards, ElementsAre());
}

TEST_F(AdvertsTest, AWatchedVideoPaysOnceAndNoCountdownRunsOutBehindIt) {
    Init();
    const auto countdown = SceneObject::Create("Revive")->AddComponent<Countdown>();
    const float gameTime = Time::Elapsed();
    ShowVideo();
    EXPECT_FALSE(Ads().IsRewardedVideoAvailable());
    ASSERT_TRUE(RunUntil([&] { return !m_Rewards.empty(); }));

    EXPECT_GT(Time::UnscaledElapsed(), 3) << "the real clock, from which server time is told, goes on";
    // The countdown subtracts unscaled time and still loses at most two frames, though over three
    // real seconds went by: updates are held, not just scaled.
    EXPECT_NEAR(countdown->secondsLeft, 1, 2 * kFrame);
    EXPECT_NEAR(Time::Elapsed(), gameTime, 2 * kFrame);
    EXPECT_THAT(countdown->pauses, ElementsAre(true, false));
    // The extra second would expose a second payment, and gives the next video time to load.
    RunSeconds(1);
    EXPECT_THAT(m_Rewards, ElementsAre(true));
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
}

TEST_F(AdvertsTest, AVideoThatIsClosedEarlyOrFailsPaysNothing) {
    Init();
    // Rewards are not cleared between rounds, so the last check of this test covers these three
    // videos and the failed one below.
    for (const char* script : {"wait 1 \n tap BtnCloseAdvert", "wait 1 \n back", "wait 1 \n skip 1 \n back"}) {
        ShowVideo();
        m_Pilot.Run(script);
        RunFrames(3);
        EXPECT_FALSE(Runtime::IsCovered()) << script;
        EXPECT_TRUE(Ads().IsRewardedVideoAvailable()) << script;
    }

    // Fail holds just for the call that shows the video. Work is back before a frame runs, so the
    // replacement loads within two frames instead of entering the back-off.
    BackEnd().behaviour = Behaviour::Fail;
    ShowVideo();
    BackEnd().behaviour = Behaviour::Work;
    RunFrames(2);
    EXPECT_TRUE(Ads().IsRewardedVideoAvailable());
    EXPECT_THAT(m_Rewards, ElementsAre());
}

TEST_F(AdvertsTest, AnInterstitialCallsBackAsItAppears) {
    Init();
    int calls = 0;
    Ads().ShowInterstitial([&] { ++calls; });
    RunFrames();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Runtime::IsCovered());
    // Running on until another interstitial is ready leaves time for an unwanted second call to
    // show up.
    EXPECT_TRUE(RunUntil([] { return Ads().IsInterstitialReady(); }));
    EXPECT_EQ(calls, 1);
}

TEST_F(AdvertsTest, FailedLoadsBackOffUpToAMinuteAndASuccessStartsAfresh) {
    Ads().Init();
    BackEnd().behaviour = Behaviour::Fail;
    // The first load fails in these frames, before the handler is attached, so the first recorded
    // wait is the 2 second one.
    RunFrames(2);
    List<int> waits;
    float last = Time::Elapsed();
    BackEnd().onEvent.Add([&](AdvertFormat format, AdvertEvent event) {
        if (format != AdvertFormat::Rewarded) return;
        // Any rewarded event restarts the measurement, but only a failed load records it.
        const float waited = Time::Elapsed() - std::exchange(last, Time::Elapsed());
        if (event == AdvertEvent::LoadFailed) waits.push_back(Math::RoundToInt(waited));
    });
    // The seven waits add up to 190 seconds, which fits the limit of 200. The doubling stops at
    // 64.
    RunUntil([&] { return waits.Count() == 7; }, 200);
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64));

    BackEnd().behaviour = Behaviour::Work;
    // The pending retry can be 64 seconds away, hence 70.
    ASSERT_TRUE(RunUntil([] { return Ads().IsRewardedVideoAvailable(); }, 70));
    BackEnd().behaviour = Behaviour::Fail;
    waits.clear();
    ShowVideo();
    RunSeconds(3);
    // The load after the failed show fails at once, and the next one 2 seconds later, not 64: the
    // success in between reset the back-off. The following try, 4 seconds on, lies outside the 3
    // seconds run.
    EXPECT_THAT(waits, ElementsAre(0, 2));
}

TEST_F(AdvertsTest, TheBannerShowsOnlyWhenAskedAfterSetUp) {
    // A request made before set-up is dropped rather than remembered: below, the banner is ready
    // but stays hidden until asked for again.
    Ads().DisplayBanner();
    Init();
    EXPECT_TRUE(Ads().IsBannerReady());
    EXPECT_FALSE(BackEnd().IsBannerVisible());
    Ads().DisplayBanner();
    m_Pilot.Run("until visible AdvertBanner");
    Ads().HideBanner();
    EXPECT_FALSE(BackEnd().IsBannerVisible());
}

}  // namespace

}  // namespace Orvik::Service
