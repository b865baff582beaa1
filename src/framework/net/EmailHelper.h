#pragma once

#include "framework/Namespaces.h"

/// Problem reports and feedback.
namespace Orvik::Common::EmailHelper {

/// Opens the mail, ready to send, in the player's mail program.
void SendEmailByDefaultApp(std::string_view subject, std::string_view body, std::string_view recipient,
                           const List<std::string>& cc = {});

/// Submits the mail to the host named in `WebServices`, and logs a failure.
void SendEmailBySMTP(std::string subject, std::string body, std::string recipient, List<std::string> cc,
                     std::string account, std::string password, Action<bool> onFinished = nullptr);

/// Percent-encodes a text, blanks included.
std::string EscapeURL(std::string_view text);

std::string CreateEmailReportSubject();
std::string CreateEmailFeedbackSubject();

/// Room for the player's own words, the facts about the device, then the message.
std::string CreateEmailReportContent(std::string_view message, std::string_view userId);

}  // namespace Orvik::Common::EmailHelper
