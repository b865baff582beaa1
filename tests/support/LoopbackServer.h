#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on a free loopback port, which gives every request the answer last set.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port", with no slash at the end.
    std::string Url() const;

    void AnswerWith(int status, const std::string& body);
    /// Sends exactly these bytes, then hangs up.
    void AnswerWithBytes(const std::string& bytes);
    /// Takes requests and keeps the line open, but says nothing.
    void StaySilent();

    std::vector<Request> Requests() const;

private:
    void Serve();

    int m_Listener;
    int m_Port;
    mutable std::mutex m_Mutex;
    std::optional<std::string> m_Answer;
    std::vector<Request> m_Requests;
    std::thread m_Thread;
};
