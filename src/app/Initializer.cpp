/*
 * Takes the process through start-up in one coroutine, IEInit: local systems first, then remote
 * configuration and adverts, then sign-in and the cloud save. Each service callback shares an
 * Answered flag with the coroutine that waits on it, so a slow service delays start-up for a
 * limited time and its answer is still handled later. Once start-up is marked done, the store
 * update check runs on its own. After that, pausing and resuming the app drive the reminders and
 * the connection check.
 */
#include "app/Initializer.h"

#include "data/GameData.h"
#include "data/config/LocalSaver.h"
#include "data/config/RemoteConfig.h"
#include "data/economy/LogicAPI.h"
#include "data/ids/AnalyticsNames.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DebugConsole.h"
#include "engine/scene/Singleton.h"
#include "framework/debug/Debug.h"
#include "framework/debug/DevSetting.h"
#include "localization/LocalizationsManager.h"
#include "services/QBackendManager.h"
#include "services/adverts/AdMediationProvider.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/cloud/AndroidSaveGameServices.h"
#include "services/players/GameServices.h"
#include "services/remote/QBackendRemote.h"
#include "services/store/StoreService.h"
#include "ui/adverts/AdsHelper.h"
#include "ui/popups/SystemPanel.h"

namespace BW {

REGISTER_COMPONENT(Initializer);

namespace {

constexpr int kFrameRate = 60;

/// Seconds of game time for which start-up waits on a service. A later answer is still used.
constexpr float kServiceTimeOut = 5;
constexpr double kHoursBetweenUpdateChecks = 12;

/// Set by a service's callback, which may come long after the wait has ended.
using Answered = Shared<bool>;

Routine IEWaitFor(Answered answered) {
    // An answer that is already there ends the wait without a frame passing. Otherwise each frame
    // takes its delta off the 5 seconds, about 300 frames at 60 a second.
    for (float timeOut = kServiceTimeOut; !*answered && timeOut > 0; co_await NextFrame()) timeOut -= Time::Delta();
}

Answered FetchRemoteConfig() {
    const Answered answered = MakeShared<bool>(false);
    QBackendManager::Init([answered](bool) {
        QBackendRemote::Initialize(RemoteConfig::defaultRemoteConfig(), [answered](bool fetched) {
            *answered = true;
            // A failed fetch has still set the flag, so the wait ends early and nothing is saved.
            if (fetched) Initializer::LoadRemoteConfig();
        });
    });
    return answered;
}

void OnCloudSaveDownloaded(bool, const std::optional<std::string>& payload) {
    if (!payload || payload->empty()) return;

    // Past the splash, the scene on screen belongs to the save that was just replaced.
    if (GameData::Instance()->ImportCloudData(*payload) && Scenes::ActiveBuildIndex() > 0) Scenes::Load("SceneHome");
    QBackendAnalytics::LogEvent(Constants::EVENT_DOWNLOAD_DATA_SUCCESS);
}

Answered SignIn() {
    const Answered answered = MakeShared<bool>(false);
    GameServices::Init([answered](bool signedIn) {
        *answered = true;
        Debug::Log(Format("Init GameServices {0}", signedIn));
        // The wait covers sign-in only. The download may finish after start-up is done, with home
        // or a battle already open.
        if (signedIn) AndroidSaveGameServices::DownloadSaveGame(OnCloudSaveDownloaded);
    });
    return answered;
}

Routine IECheckUpdate() {
    if (!RemoteConfig::InAppUpdate()) co_return;
    const TimeSpan sinceLastCheck = Clock::Now() - LocalSaver::LastTimeCheckUpdate().Value();
    // A check 11 hours after the last one stops here, one after 12 goes on. Testers skip the gap,
    // but not the InAppUpdate switch.
    if (sinceLastCheck.TotalHours() < kHoursBetweenUpdateChecks && !RemoteConfig::IsTester()) co_return;

    const auto request = StoreService::Get().RequestUpdateInfo();
    co_await Until([request] { return request->isCompleted; });
    if (request->IsFaulted()) co_return;
    // Stored only after a request that succeeded, so a failed one is tried again at the next
    // start, while an answer of "no update" also begins the 12 hours.
    LocalSaver::LastTimeCheckUpdate().SetValue(Clock::Now());
    if (request->result.availability != UpdateAvailability::Available) co_return;

    const auto download = StoreService::Get().StartFlexibleUpdate(request->result);
    co_await Until([download] { return download->isCompleted; });
    if (!download->IsFaulted()) StoreService::Get().CompleteUpdate();
}

}  // namespace

Ref<Initializer> Initializer::Instance() {
    return Singleton<Initializer>::GetOrFind();
}

void Initializer::OnCreate() {
    if (!Singleton<Initializer>::Claim(*this)) return;
    Owner().MakePersistent();
    PerRun<StartUp>().sequence = [] { return Instance()->IEInit(); };
}

void Initializer::OnStart() {
    DebugConsole::OnVisibilityChanged().Add(this, [](bool) { AdsHelper::HideBanner(); });
}

void Initializer::OnAppPause(bool paused) {
    if (!paused) return LogicAPI::CheckInternetConnection();
    // Reminders are built from the save, so leaving before start-up is done schedules none.
    if (Initialized()) SendLocalNotification();
}

Routine Initializer::IEInit(Action<InitState> onState) {
    if (Initialized() || m_Initializing) co_return;
    if (DevSetting::Instance().enableLogSystem.Value()) DebugConsole::Init();

    onState(initState = InitState::Start);
    // Nothing suspends between the guard above and this line, so a second scene's call cannot slip
    // in during a wait.
    m_Initializing = true;
    Time::SetTargetFrameRate(kFrameRate);
    GameData::Instance()->Init();
    SystemPanel::Instance()->Init();
    InitLocalNotification();
    LogicAPI::CheckInternetConnection();
    co_await LocalizationsManager::InitAsync(LocalizationsManager::GetSystemLanguage());

    onState(initState = InitState::InitServices);
    co_await IEWaitFor(FetchRemoteConfig());
    AdMediationProvider::Instance().Init();

    onState(initState = InitState::InitPlayerData);
    co_await IEWaitFor(SignIn());

    // Set before Done is reported, so a listener that acts on the report finds start-up finished.
    PerRun<StartUp>().done = true;
    m_Initializing = false;
    onState(initState = InitState::Done);
    CheckUpdateAsync();
}

void Initializer::LoadRemoteConfig() {
    RemoteConfig::SaveLastRemoteConfig();
    if (RemoteConfig::IsTester()) DebugConsole::Init();
}

void Initializer::CheckUpdateAsync() {
    Routines::Start(IECheckUpdate());
}

}  // namespace BW
