/*
 * Serves JSON from a file as the remote configuration and checks which values are active when the
 * callback runs. Defaults are passed in at start-up, fetched values override them, and activated
 * values persist over a restart. A replacement back end makes the fetch or the activation fail, to
 * show that the callback still comes exactly once.
 */
#include "engine/platform/Files.h"
#include "framework/debug/DevSetting.h"
#include "services/BackEnds.h"
#include "services/local/LocalCore.h"
#include "services/local/LocalRemote.h"
#include "services/remote/QBackendRemote.h"
#include "support/EngineTest.h"

namespace Orvik::Service {

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// The enumerator's name is the key, so it must match the text "LIMIT" in the defaults and the
// served JSON.
enum class Key { LIMIT };

class RemoteConfigurationTest : public EngineTest {
protected:
    static void Serve(std::string_view json) { Files::Write(Files::DataFolder() / LocalRemote::kFileName, json); }

    /// What the callback saw, each time that it ran: its argument, `fetched`, and the limit.
    static List<std::string> Start() {
        // Shared with the callback, so the list stays alive if the callback runs after this
        // function returns.
        const auto seen = MakeShared<List<std::string>>();
        // The defaults mix a number, a bool and a bool written as text, and GetBoolValue is
        // checked on both of the latter.
        QBackendRemote::Initialize({{"LIMIT", 300}, {"CLOUD", true}, {"BANNER", "false"}}, [seen](bool success) {
            seen->push_back(
                Format("{0} {1} {2}", success, QBackendRemote::fetched(), QBackendRemote::GetNumberValue(Key::LIMIT)));
        });
        RunFrames(10);
        return *seen;
    }
};

TEST_F(RemoteConfigurationTest, FetchedValuesAreActiveByTheTimeOfTheCallback) {
    Serve(R"({"LIMIT": 5, "BANNER": true, "IDS": ["A"]})");
    EXPECT_THAT(Start(), ElementsAre("True True 5"));
    EXPECT_TRUE(QBackendRemote::GetBoolValue("BANNER"));
    EXPECT_EQ(QBackendRemote::GetObjectValue<List<std::string>>("IDS"), List<std::string>{"A"});
    // The value was just read, yet HasKey denies it: IDS has no default, so HasKey cannot tell
    // whether a value was fetched.
    EXPECT_FALSE(QBackendRemote::HasKey("IDS"));
    EXPECT_EQ(QBackendRemote::GetStringValue("UNKNOWN"), "");

    DevSetting::SetEnableLog(true);
    QBackendRemote::LogFetchedData();
    // The served JSON leaves CLOUD out, so it is listed with its default as the source.
    EXPECT_THAT(m_LogLines.back(), HasSubstr("Source:Remote\nKey:CLOUD, StringValue:true, Source:Default\n"));
}

TEST_F(RemoteConfigurationTest, ActiveValuesOutlastARestartUntilAFetchReplacesThem) {
    Serve(R"({"LIMIT": 5})");
    Start();

    Restart();
    Serve("{broken");
    // The fetch fails on the broken text, and the limit stays at the 5 of the previous run instead
    // of the default 300.
    EXPECT_THAT(Start(), ElementsAre("False False 5"));

    Restart();
    Serve("{}");
    // An empty object is a successful fetch. It replaces the whole set, so LIMIT drops out and the
    // default returns.
    EXPECT_THAT(Start(), ElementsAre("True True 300"));
}

TEST_F(RemoteConfigurationTest, TheDefaultsHoldWhenTheServiceNeverComesUp) {
    PerRun<LocalCore>().behaviour = Behaviour::Fail;
    EXPECT_THAT(Start(), ElementsAre("False False 300"));
    EXPECT_TRUE(QBackendRemote::GetBoolValue("CLOUD"));
}

TEST_F(RemoteConfigurationTest, EveryKindOfTroubleCallsBackOnce) {
    struct Troubled : LocalRemote {
        // While `starts` is false the fetch is refused and `done` is not called, so the caller has
        // to answer by itself.
        bool Fetch(TimeSpan age, Action<Completion> done) override { return starts && LocalRemote::Fetch(age, done); }
        FetchInfo LastFetchInfo() override { return info; }
        // Activation fails in each round that gets this far.
        void Activate(Action<Completion> done) override { done(Completion::Failed); }

        bool starts = false;
        FetchInfo info{FetchInfo::Status::Failure, FetchInfo::Reason::Throttled, {}, DateTime(2030, 1, 2)};
    } remote;
    BackEnds::Get().remote = &remote;
    DevSetting::SetEnableLog(true);
    EXPECT_THAT(Start(), ElementsAre("False False 300"));

    remote.starts = true;
    remote.behaviour = Behaviour::Fail;
    EXPECT_THAT(Start(), ElementsAre("False False 300"));
    EXPECT_THAT(m_LogLines, Contains(HasSubstr("Fetch throttled until 1/2/2030 12:00:00 AM")));

    remote.behaviour = Behaviour::Work;
    remote.info.status = FetchInfo::Status::Success;
    // Success follows the fetch, not the activation: the answer is True although the limit is
    // still the default.
    EXPECT_THAT(Start(), ElementsAre("True True 300"));
}

}  // namespace

}  // namespace Orvik::Service
