/*
 * Builds the texts of problem reports and feedback, and sends mail by one of two routes.
 * SendEmailByDefaultApp packs everything into a mailto link and learns nothing of the outcome.
 * SendEmailBySMTP submits the mail itself and tells its callback whether that worked, once
 * WebServices::WhenDone sees the request finished.
 */
#include "framework/net/EmailHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "framework/net/WebServices.h"
#include "framework/platform/QNative.h"

namespace Orvik::Common::EmailHelper {

namespace {

std::string VersionText() {
    // Shared by the feedback subject and the report: version 1.2 with code 34 reads "Version:
    // 1.2_34".
    return fmt::format("Version: {}_{}", Device::Version(), QNative::getVersionCode());
}

}  // namespace

void SendEmailByDefaultApp(std::string_view subject, std::string_view body, std::string_view recipient,
                           const List<std::string>& cc) {
    const char* pattern = cc.empty() ? "mailto:{0}?subject={1}&body={2}" : "mailto:{0}?subject={1}&body={2}&cc={3}";
    // Subject and body are escaped because a bare "&" in them would end the field and start
    // another.
    Device::OpenUrl(Format(pattern, recipient, EscapeURL(subject), EscapeURL(body), Join(";", cc)));
}

void SendEmailBySMTP(std::string subject, std::string body, std::string recipient, List<std::string> cc,
                     std::string account, std::string password, Action<bool> onFinished) {
    const std::string& host = WebServices::Instance().mailHost;
    // With no server to go to, the request fails like any other.
    const MailMessage mail{.server = host.empty() ? "" : fmt::format("smtp://{}:587", host),
                           .account = std::move(account),
                           .password = std::move(password),
                           .recipient = std::move(recipient),
                           .cc = std::move(cc),
                           .subject = std::move(subject),
                           .body = std::move(body)};
    WebServices::WhenDone(HttpRequest::SendMail(mail), [onFinished](const HttpRequest& reply) {
        if (reply.IsNetworkError()) Log::Error("The mail was not sent: " + reply.Error());
        onFinished(!reply.IsNetworkError());
    });
}

std::string EscapeURL(std::string_view text) {
    // A mailto link, unlike a form, takes a plus literally, so blanks escaped as "+" would show up
    // as plus signs; "a+b" from Escape becomes "a%20b".
    return Replace(HttpRequest::Escape(text), "+", "%20");
}

std::string CreateEmailReportSubject() {
    // The quotes in the pattern keep the underscores literal.
    return "_CRASH_" + Clock::Now().ToString("MM'_'dd'_'yyyy_HH'_'mm'_'ss.fff");
}

std::string CreateEmailFeedbackSubject() {
    return " FEEDBACK " + VersionText();
}

std::string CreateEmailReportContent(std::string_view message, std::string_view userId) {
    // The message goes in as an argument and not as part of the pattern, so braces in it stay
    // plain text.
    return fmt::format(
        "\n\n\n"
        "-------- PLEASE DO NOT MODIFY THIS ----------\n"
        "Model: {}\n"
        "OS: {}\n"
        "{}\n"
        "UserId: {}\n"
        "---------------------------------------\n"
        "{}\n\n",
        Device::Model(), Device::OperatingSystem(), VersionText(), userId, message);
}

}  // namespace Orvik::Common::EmailHelper
