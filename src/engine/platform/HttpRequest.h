#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A plain-text mail, and the account that submits it.
struct MailMessage {
    /// Such as "smtp://mail.example.com:587". The server must offer TLS, with a valid certificate.
    std::string server;
    std::string account;
    std::string password;
    std::string recipient;
    std::vector<std::string> cc;
    std::string subject;
    std::string body;
};

/// A request under way. It never blocks: it moves on at the start of each frame, and the caller polls `IsDone`.
class HttpRequest {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;

    /// Real seconds after which a request ends as a network error.
    static constexpr float kDefaultTimeout = 15;

    static std::shared_ptr<HttpRequest> Get(const std::string& url, float timeout = kDefaultTimeout);
    static std::shared_ptr<HttpRequest> Post(const std::string& url, const Form& form = {},
                                             float timeout = kDefaultTimeout);
    static std::shared_ptr<HttpRequest> SendMail(const MailMessage& mail, float timeout = kDefaultTimeout);
    /// A request that goes nowhere, and has this answer on the next frame.
    static std::shared_ptr<HttpRequest> Local(int status, std::string body);

    /// Percent-encodes text as for a web form: a space becomes a plus sign.
    static std::string Escape(std::string_view text);

    /// Called by the runtime once a frame.
    static void PumpAll();

    bool IsDone() const { return m_Done; }
    /// No whole answer came. An answer with an error status is no network error.
    bool IsNetworkError() const { return !m_Error.empty(); }
    const std::string& Error() const { return m_Error; }
    int Status() const { return m_Status; }
    const std::string& Body() const { return m_Body; }

private:
    friend class Transfers;

    bool m_Done = false;
    int m_Status = 0;
    std::string m_Body;
    std::string m_Error;
};

}  // namespace Engine
