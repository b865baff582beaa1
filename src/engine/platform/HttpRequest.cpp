/*
 * Runs web requests, mail and ready-made answers without blocking, on a libcurl multi handle that
 * Transfers owns. Get, Post and SendMail let Start register an easy handle, then set what else
 * they need before the next Pump. Pump marks local answers done, moves the running transfers on
 * and passes finished ones to Finish, which fills in the result and drops the transfer. Caller and
 * transfer share the HttpRequest, so either may let go first.
 */
#include "engine/platform/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>

#include "engine/core/PerRun.h"
#include "engine/core/Strings.h"

namespace Engine {

/// The requests that are not done yet. They run to their end whether or not anybody keeps them.
class Transfers {
public:
    // curl keeps bare pointers to the two lists and the mail body, so they are owned here for as
    // long as the handle may read them.
    struct Transfer {
        std::shared_ptr<HttpRequest> request = std::make_shared<HttpRequest>();
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> recipients{nullptr, curl_slist_free_all};
        std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, curl_slist_free_all};
        std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mail{nullptr, curl_mime_free};
        /// Last, so that it goes before the things that it reads.
        std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle{nullptr, curl_easy_cleanup};
    };

    ~Transfers() {
        m_Running.clear();
        if (m_Multi) curl_multi_cleanup(m_Multi);
    }

    /// The caller may set further options until the next pump.
    Transfer& Start(const std::string& url, const char* protocols, float timeout) {
        // A list keeps the returned reference valid while other transfers come and go.
        Transfer& transfer = m_Running.emplace_back();
        transfer.handle.reset(curl_easy_init());
        CURL* handle = transfer.handle.get();
        curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 8L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout * 1000));
        // Otherwise a time-out would hold up the frame until a slow name look-up has ended.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive);
        // This address stays good: the request lives on the heap, and the transfer shares it until
        // Finish.
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer.request->m_Body);
        if (!m_Multi) m_Multi = curl_multi_init();
        curl_multi_add_handle(m_Multi, handle);
        return transfer;
    }

    std::shared_ptr<HttpRequest> Answer(int status, std::string body) {
        const auto request = m_Local.emplace_back(std::make_shared<HttpRequest>());
        // The answer is filled in at once, but m_Done waits for the next Pump, so callers poll it
        // like any other request.
        request->m_Status = status;
        request->m_Body = std::move(body);
        return request;
    }

    void Pump() {
        for (const auto& request : std::exchange(m_Local, {})) request->m_Done = true;
        if (m_Running.empty()) return;
        int count = 0;
        curl_multi_perform(m_Multi, &count);
        // A message dies when its handle is removed, so Finish gets copies of both fields.
        while (const CURLMsg* message = curl_multi_info_read(m_Multi, &count)) {
            Finish(message->easy_handle, message->data.result);
        }
    }

private:
    // The bytes have no closing zero, hence the count. Returning less than the count would make
    // curl abort the transfer.
    static size_t Receive(char* bytes, size_t, size_t count, void* body) {
        static_cast<std::string*>(body)->append(bytes, count);
        return count;
    }

    void Finish(CURL* handle, CURLcode result) {
        const auto transfer = std::ranges::find(m_Running, handle, [](const Transfer& t) { return t.handle.get(); });
        // Stays 0 when no response came, as when the name look-up failed.
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        HttpRequest& request = *transfer->request;
        request.m_Status = static_cast<int>(status);
        // A 404 that arrives whole is no failure to curl: it leaves the error empty and shows in
        // the status.
        if (result != CURLE_OK) request.m_Error = curl_easy_strerror(result);
        request.m_Done = true;
        curl_multi_remove_handle(m_Multi, handle);
        m_Running.erase(transfer);
    }

    CURLM* m_Multi = nullptr;
    std::list<Transfer> m_Running;
    std::vector<std::shared_ptr<HttpRequest>> m_Local;
};

namespace {

constexpr const char* kWebProtocols = "http,https";

/// A line break in a field would start a header or a command of its own.
std::string OneLine(std::string_view text) {
    return Replace(Replace(text, "\r", ""), "\n", " ");
}

curl_slist* MakeList(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    // curl copies each line, so the cleaned temporary may end here. No lines give null, which is
    // curl's empty list.
    for (const std::string& line : lines) list = curl_slist_append(list, OneLine(line).c_str());
    return list;
}

curl_slist* MailHeaders(const MailMessage& mail) {
    std::vector<std::string> headers = {"From: " + mail.account, "To: " + mail.recipient, "Subject: " + mail.subject};
    if (!mail.cc.empty()) headers.push_back("Cc: " + Join(", ", mail.cc));
    return MakeList(headers);
}

curl_mime* MailBody(CURL* handle, const std::string& text) {
    curl_mime* body = curl_mime_init(handle);
    curl_mimepart* content = curl_mime_addpart(body);
    curl_mime_data(content, text.data(), text.size());
    curl_mime_type(content, "text/plain; charset=utf-8");
    curl_mime_encoder(content, "base64");
    return body;
}

}  // namespace

std::shared_ptr<HttpRequest> HttpRequest::Get(const std::string& url, float timeout) {
    return PerRun<Transfers>().Start(url, kWebProtocols, timeout).request;
}

std::shared_ptr<HttpRequest> HttpRequest::Post(const std::string& url, const Form& form, float timeout) {
    std::vector<std::string> fields;
    // Escaped before joining, so that an ampersand inside a value, which becomes %26, does not
    // split the field.
    for (const auto& [key, value] : form) fields.push_back(Escape(key) + "=" + Escape(value));
    const auto& transfer = PerRun<Transfers>().Start(url, kWebProtocols, timeout);
    // The copying option is needed, as the joined string is a temporary that ends with this
    // statement.
    curl_easy_setopt(transfer.handle.get(), CURLOPT_COPYPOSTFIELDS, Join("&", fields).c_str());
    return transfer.request;
}

std::shared_ptr<HttpRequest> HttpRequest::SendMail(const MailMessage& mail, float timeout) {
    auto& transfer = PerRun<Transfers>().Start(mail.server, "smtp,smtps", timeout);
    CURL* handle = transfer.handle.get();
    std::vector<std::string> recipients = mail.cc;
    // The server delivers by this list, not by the headers, so those in cc must be in it too.
    recipients.insert(recipients.begin(), mail.recipient);
    transfer.recipients.reset(MakeList(recipients));
    transfer.headers.reset(MailHeaders(mail));
    transfer.mail.reset(MailBody(handle, mail.body));

    // Demands TLS: where the server does not offer it the transfer fails, and the password is not
    // sent in the clear.
    curl_easy_setopt(handle, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    curl_easy_setopt(handle, CURLOPT_USERNAME, mail.account.c_str());
    curl_easy_setopt(handle, CURLOPT_PASSWORD, mail.password.c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_FROM, OneLine(mail.account).c_str());
    curl_easy_setopt(handle, CURLOPT_MAIL_RCPT, transfer.recipients.get());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers.get());
    curl_easy_setopt(handle, CURLOPT_MIMEPOST, transfer.mail.get());
    return transfer.request;
}

std::shared_ptr<HttpRequest> HttpRequest::Local(int status, std::string body) {
    return PerRun<Transfers>().Answer(status, std::move(body));
}

std::string HttpRequest::Escape(std::string_view text) {
    // curl takes a length of 0 as a request to measure the text itself, but a view need not end in
    // a zero.
    if (text.empty()) return {};
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    // A real plus is already %2B by now, so the two cannot be confused: "a b+c" becomes "a+b%2Bc".
    const std::string result = Replace(escaped, "%20", "+");
    curl_free(escaped);
    return result;
}

void HttpRequest::PumpAll() {
    PerRun<Transfers>().Pump();
}

}  // namespace Engine
