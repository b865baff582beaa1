/*
 * Sends the time, probe, form and mail helpers against a server on the local machine and checks
 * both their answers and the requests that arrived. Await starts a request and runs real frames
 * until its callback comes, because the network does not follow the simulated clock. UseServer has
 * to run before a test expects the time and probe calls to reach the server.
 */
#include "framework/net/WebServices.h"

#include <chrono>

#include "engine/platform/Clock.h"
#include "engine/platform/SimulatedDevice.h"
#include "framework/net/EmailHelper.h"
#include "framework/net/WebRequest.h"
#include "framework/storage/Encryption.h"
#include "framework/time/TimeHelper.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Orvik {
namespace {

using testing::_, testing::Each, testing::ElementsAre, testing::FieldsAre, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::SizeIs, testing::StartsWith;

using namespace std::chrono_literals;

class WebServicesTest : public EngineTest {
protected:
    /// Runs frames in real time. A frame that waited for the network would take seconds.
    static void RunRealFramesUntil(const Function<bool()>& condition) {
        // The frame limit ends a wait whose answer does not come, and the check after the loop
        // then reports it.
        for (int frame = 0; frame < 10'000 && !condition(); ++frame) {
            const auto start = std::chrono::steady_clock::now();
            RunFrames();
            ASSERT_LT(std::chrono::steady_clock::now() - start, 1s);
            // Leaves the network and the server some real time between frames.
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(condition());
    }

    /// The answer to a request, which must not come from inside the call.
    template <class Result>
    static Result Await(auto request) {
        std::optional<Result> answer;
        request([&](const Result& result) { answer = result; });
        // Fails a request that calls back before it returns, so Await does not suit calls that are
        // answered at once.
        EXPECT_FALSE(answer);
        RunRealFramesUntil([&] { return answer.has_value(); });
        return answer.value_or(Result{});
    }

    void UseServer() {
        // The host is stored without its scheme, whereas the probe addresses are full ones.
        WebServices::Instance().timeServiceHost = m_Server->Url().substr(std::strlen("http://"));
        WebServices::Instance().probeUrl = m_Server->Url() + "/world";
        WebServices::Instance().probeUrlChinese = m_Server->Url() + "/china";
    }

    // Optional so that a test can destroy the server while requests are still open.
    std::optional<LoopbackServer> m_Server{std::in_place};
};

TEST_F(WebServicesTest, WithNoAddressTheDeviceAnswers) {
    const DateTime noon(2025, 6, 1, 12, 30);
    Clock::UseVirtual(noon, TimeSpan::FromHours(5));
    // Answers have to arrive even while game time stands still.
    Time::SetScale(0);
    EXPECT_TRUE(Await<bool>(TimeHelper::CheckServerTime));
    EXPECT_EQ(TimeHelper::GetServerTime(), noon);
    EXPECT_TRUE(Await<bool>(WebServices::Probe));
}

TEST_F(WebServicesTest, ServerTimeIsFetchedOnceAfterAnyNumberOfFailures) {
    UseServer();
    const std::string reply = "01/31/2024 13:05:09";
    // Neither a page that is not a date nor a valid date under a status other than 200 is
    // accepted. 201 fails here as 500 does.
    for (const auto& [status, body] :
         {std::pair{200, std::string("<html>Sign in</html>")}, {500, reply}, {201, reply}}) {
        m_Server->AnswerWith(status, body);
        EXPECT_FALSE(Await<bool>(TimeHelper::CheckServerTime)) << status;
        EXPECT_FALSE(TimeHelper::GetServerTime());
    }

    m_Server->AnswerWith(200, reply);
    EXPECT_TRUE(Await<bool>(TimeHelper::CheckServerTime));
    // Once fetched, server time runs on by elapsed time, so moving the device clock to 2030 does
    // not shift it. Two seconds after 13:05:09 it reads 13:05:11.
    Clock::SetUtcNow(DateTime(2030, 1, 1));
    RunSeconds(2);
    EXPECT_EQ(TimeHelper::GetServerTime(), DateTime(2024, 1, 31, 13, 5, 11));

    // With the time known, the callback runs inside the call and no request is sent. The count
    // stays at four: three failures and one success.
    bool known = false;
    TimeHelper::CheckServerTime([&](bool success) { known = success; });
    EXPECT_TRUE(known);
    ASSERT_THAT(m_Server->Requests(), SizeIs(4));
    EXPECT_THAT(m_Server->Requests().back(), FieldsAre("POST", "/api/dunmarrow/time.php", ""));
}

TEST_F(WebServicesTest, ASilentServerStallsNoFrameAndItsHangingUpIsAFailure) {
    UseServer();
    m_Server->StaySilent();
    List<bool> answers;
    const auto note = [&](bool success) { answers.push_back(success); };
    TimeHelper::CheckServerTime(note);
    TimeHelper::CheckServerTime(note);
    WebServices::Probe(note);
    // Three calls make only two requests, since the second time check sends none of its own while
    // the first is pending. The frame count shows that the game kept running meanwhile.
    RunRealFramesUntil([&] { return m_Server->Requests().size() == 2 && Time::FrameCount() > 60; });
    EXPECT_THAT(answers, IsEmpty());

    m_Server.reset();
    RunRealFramesUntil([&] { return answers.Count() == 2; });
    EXPECT_THAT(answers, Each(false));
}

TEST_F(WebServicesTest, TheProbeTakesAnyPageButAnErrorAndMindsTheLanguage) {
    UseServer();
    m_Server->AnswerWith(200, "anything");
    EXPECT_TRUE(Await<bool>(WebServices::Probe));
    m_Server->AnswerWith(503, "");
    EXPECT_FALSE(Await<bool>(WebServices::Probe));
    // These bytes are no HTTP response, so the probe has to treat a broken reply as a failure too.
    m_Server->AnswerWithBytes("junk");
    SimulatedDevice::Current()->language = SystemLanguage::ChineseTraditional;
    EXPECT_FALSE(Await<bool>(WebServices::Probe));
    EXPECT_THAT(m_Server->Requests().front(), FieldsAre("GET", "/world", ""));
    EXPECT_EQ(m_Server->Requests().back().path, "/china");
}

TEST_F(WebServicesTest, AFormPostTellsAtWhichStageItFailed) {
    using enum WebRequest::BreakPoint;
    // The same object encrypts the replies below and is handed to WebRequest, which needs it to
    // read them.
    const auto scrambler = MakeShared<Encryption>(List<std::uint8_t>{});
    const std::tuple<int, std::string, WebRequest::BreakPoint, bool, const char*> cases[] = {
        {200, "<meta charset=\"utf-8\"> " + scrambler->Encrypt(R"({"result":"ok"})"), None, false, ""},
        {200, scrambler->Encrypt(R"({"data":{"message":"B"},"result":"error","message":"A"})"), None, true, "AB"},
        {404, "", NetworkError, true, "ERROR: 404\n"},
        {200, "Fatal error: x", FaltalError, true, "Fatal error: x"},
        {200, "!", DecriptionError, true, ""},
        {200, scrambler->Encrypt("{"), JsonParseError, true, ""},
    };
    // An error reported by the server itself still has the stage None, and its message is the
    // outer text followed by the inner one, A and then B. The text "!" fails at decryption, while
    // an encrypted "{" gets through that and fails as JSON.
    for (const auto& [status, body, stage, error, message] : cases) {
        m_Server->AnswerWith(status, body);
        List<Common::KeyValue> fields = {{"key", "abc"}};
        const auto result = Await<WebRequest::RequestResult>(
            [&](auto done) { WebRequest(scrambler).Post(m_Server->Url() + "/save", fields, done, true, true); });
        // An empty expected message matches whatever text came, so those rows check only the error
        // flag and the stage.
        EXPECT_THAT(result, FieldsAre(_, StartsWith(message), error, stage)) << body;
    }
    EXPECT_THAT(m_Server->Requests().back(), FieldsAre("POST", "/save/1/1", "a2V5=YWJj"));
}

TEST_F(WebServicesTest, MailOpensAsALinkAndFailsHonestlyWithoutAHost) {
    Clock::UseVirtual(DateTime(2025, 2, 3, 14, 5, 9).AddMilliseconds(42));
    // The space, plus and ampersand in the body have to be escaped; a bare ampersand would end the
    // body field of the link.
    EmailHelper::SendEmailByDefaultApp(EmailHelper::CreateEmailReportSubject(), "a b+c&d", "to@x.test",
                                       {"p@x.test", "q@x.test"});
    EXPECT_THAT(
        SimulatedDevice::Current()->openedUrls,
        ElementsAre("mailto:to@x.test?subject=_CRASH_02_03_2025_14_05_09.042&body=a%20b%2Bc%26d&cc=p@x.test;q@x.test"));

    EXPECT_FALSE(
        Await<bool>([](auto done) { EmailHelper::SendEmailBySMTP("s", "b", "to@x.test", {}, "me", "hunter2", done); }));
    // The failure leaves exactly one log line, and the password must not be in it.
    EXPECT_THAT(m_LogLines, ElementsAre(Not(HasSubstr("hunter2"))));
}

}  // namespace
}  // namespace Orvik
