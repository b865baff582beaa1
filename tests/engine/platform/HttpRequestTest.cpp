/*
 * Runs HttpRequest against a server on the loopback interface. Requests advance only while PumpAll
 * is called, so the tests pump in a loop that stands in for frames, then look at the answer or at
 * what the server saw.
 */
#include "engine/platform/HttpRequest.h"

#include <chrono>

#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

using namespace Engine;
using namespace std::chrono_literals;

class HttpRequestTest : public EngineTest {
protected:
    /// Returns how many frames it took.
    static int Finish(const std::shared_ptr<HttpRequest>& request) {
        int frames = 0;
        // The limit ends the loop after some 20 s at the earliest, so a request that never
        // finishes fails the test instead of hanging it.
        for (; !request->IsDone() && frames < 20'000; ++frames) {
            HttpRequest::PumpAll();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(request->IsDone());
        return frames;
    }

    LoopbackServer m_Server;
};

TEST_F(HttpRequestTest, PostsAFormAndReportsAnErrorStatusAsAnAnswer) {
    m_Server.AnswerWith(503, "busy");
    const auto request = HttpRequest::Post(m_Server.Url() + "/form", {{"a b", "1&2"}, {"c", ""}});
    Finish(request);

    // Any complete answer counts as success of the network, even a 503.
    EXPECT_FALSE(request->IsNetworkError());
    EXPECT_EQ(request->Status(), 503);
    EXPECT_EQ(request->Body(), "busy");
    const LoopbackServer::Request seen = m_Server.Requests().at(0);
    // A space becomes "+", the "&" within a value becomes "%26", and an empty value keeps its "=".
    EXPECT_EQ(seen.method + " " + seen.path + " " + seen.body, "POST /form a+b=1%262&c=");
}

TEST_F(HttpRequestTest, FramesGoOnWhileASilentServerTimesOut) {
    m_Server.StaySilent();
    const auto request = HttpRequest::Get(m_Server.Url(), 0.3f);
    // The timeout of 0.3 s spans many pumps of about 1 ms. If PumpAll waited for the server, there
    // would be hardly more than one.
    EXPECT_GT(Finish(request), 3);
    EXPECT_TRUE(request->IsNetworkError());
}

TEST_F(HttpRequestTest, BrokenAnswersAndOtherProtocolsAreNetworkErrors) {
    // Promises 99 bytes, but only 7 follow.
    m_Server.AnswerWithBytes("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\ncut sho");
    for (const std::string& url : {m_Server.Url(), std::string("file:///etc/hostname"), std::string()}) {
        const auto request = HttpRequest::Get(url);
        Finish(request);
        EXPECT_TRUE(request->IsNetworkError()) << url;
    }
}

TEST_F(HttpRequestTest, ARunMayEndWithARequestUnderWay) {
    m_Server.StaySilent();
    const auto request = HttpRequest::Get(m_Server.Url());
    HttpRequest::PumpAll();
    Restart();
    EXPECT_FALSE(request->IsDone());
}
