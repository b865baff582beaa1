/*
 * Checks what reaches the local event log, the crash records and the store. Events go through the
 * static analytics calls and are read back as JSON, so the tests see what was recorded and not
 * just what was called. The dependency status decides whether start-up succeeds, while crash keys
 * work without any start-up. The store test runs as a coroutine that waits for each task in turn.
 */
#include "engine/platform/Files.h"
#include "services/QBackendManager.h"
#include "services/WaitForTask.h"
#include "services/analytics/QBackendAnalytics.h"
#include "services/analytics/QCrashReport.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalCore.h"
#include "services/local/LocalCrashes.h"
#include "services/store/StoreService.h"
#include "support/EngineTest.h"

namespace Orvik::Service {

namespace {

using testing::ElementsAre;

class AnalyticsTest : public EngineTest {
protected:
    // Answers pile up over several calls, so their number shows which calls were answered.
    void Init() {
        QBackendManager::Init([this](bool available) { m_Answers.push_back(available); });
        RunFrames(2);
    }

    List<bool> m_Answers;
};

TEST_F(AnalyticsTest, SendsNothingUntilACheckFindsTheServices) {
    PerRun<LocalCore>().status = DependencyStatus::Unavailable;
    Init();
    QBackendAnalytics::LogEvent("early");
    QBackendManager::SetUser("id", "name");
    // The match is exact: the event and the user given while the services are down add no log
    // line.
    EXPECT_THAT(m_LogLines, ElementsAre("Unavailable"));

    PerRun<LocalCore>().status = DependencyStatus::Available;
    Init();
    // Start-up is asked for again on purpose. The answers hold a single true and the log a single
    // login, so the repeat does nothing.
    Init();
    QBackendAnalytics::Initialize();

    EXPECT_THAT(m_Answers, ElementsAre(false, true));
    // A user set too early is discarded, not kept until the services come up.
    EXPECT_EQ(QBackendManager::userId(), "");
    EXPECT_EQ(LocalAnalytics::Events("early").Count(), 0);
    EXPECT_EQ(LocalAnalytics::Events("login").Count(), 1);
}

TEST_F(AnalyticsTest, ParametersKeepTheirOrderAndKind) {
    Init();
    // The keys are out of alphabetical order, so sorting them would show. The line break must come
    // back escaped.
    QBackendAnalytics::LogEvent("e", {"z", "a"}, {"line\nbreak", "2"});
    QBackendAnalytics::LogEvent("e", "text", "7");
    QBackendAnalytics::LogEvent("e", "int", 7);
    // 0.5 is exact in binary, so its text has no rounding tail.
    QBackendAnalytics::LogEvent("e", {"float"}, List<float>{0.5f});

    List<std::string> sent;
    for (const Json& event : LocalAnalytics::Events("e")) sent.push_back(event.Dump());
    EXPECT_THAT(sent,
                ElementsAre(R"({"z":"line\nbreak","a":"2"})", R"({"text":"7"})", R"({"int":7})", R"({"float":0.5})"));
}

TEST_F(AnalyticsTest, TheLogDropsItsOldestRecordsToStayWithinSize) {
    Assets::Put("ServicesSettings", R"({"eventLogBytes": 2000})");
    Init();
    for (int i = 0; i < 200; ++i) QBackendAnalytics::LogEvent("e", "i", i);

    std::uintmax_t bytes = 0;
    // The limit is held against the sum of the files in the data folder, however the log is split.
    for (const auto& file : std::filesystem::directory_iterator(Files::DataFolder())) bytes += file.file_size();
    EXPECT_LE(bytes, 2000u);
    const List<Json> events = LocalAnalytics::Events("e");
    // Guards against meeting the limit by throwing nearly everything away.
    EXPECT_GT(events.Count(), 10);
    // Events are numbered 0 to 199. If 40 remain, the first must be number 160, which proves that
    // the oldest went and no gap was left.
    EXPECT_EQ(events.front()["i"].AsInteger(), 200 - events.Count());
}

TEST_F(AnalyticsTest, CrashKeysNeedNoStartUpAndNeverThrow) {
    QCrashReport::SetCustomKey("scene", "SceneHome");
    QCrashReport::SetCustomKey("scene", "SceneBattle");
    QCrashReport::LogException(std::runtime_error("boom"));
    // The exception carries the keys as they stood when it was logged, and the second value of
    // "scene" has replaced the first.
    EXPECT_EQ(EventLog::Get().Read("exception")[0]["keys"].Dump(), R"({"scene":"SceneBattle"})");

    PerRun<LocalCrashes>().behaviour = Behaviour::Fail;
    EXPECT_NO_THROW(QCrashReport::SetCustomKey("map", "1"));
}

using StoreTest = EngineTest;

// The pointer is taken by value, so the coroutine holds its own share of the result while it is
// suspended.
Routine IEAskTheStore(Shared<UpdateInfo> info) {
    const auto update = StoreService::Get().RequestUpdateInfo();
    co_await WaitForTask(update);
    *info = update->result;
    co_await WaitForTask(StoreService::Get().RequestReviewFlow());
    StoreService::OpenStorePage();
}

TEST_F(StoreTest, HasNoUpdateAndRefusesAReview) {
    const auto info = MakeShared<UpdateInfo>();
    Routines::Start(IEAskTheStore(info));
    RunFrames(5);

    EXPECT_EQ(info->availability, UpdateAvailability::NotAvailable);
    EXPECT_THAT(m_LogLines, ElementsAre("NotAvailable"));
    // The page is opened after the review request has been waited for, so this also shows that a
    // refusal does not stop the routine.
    EXPECT_THAT(m_Device.openedUrls, ElementsAre(testing::EndsWith(Device::ApplicationId())));
}

}  // namespace

}  // namespace Orvik::Service
