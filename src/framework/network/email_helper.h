/// Crash reports and feedback by mail. Nothing here has state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tusk::framework::EmailHelper {

/// Opens the player's mail program with the mail written.
void SendEmailByDefaultApp(std::string_view subject, std::string_view body, std::string_view emailTo,
                           const std::vector<std::string>& ccTo = {});

/// Sends it from that account through `Use<MailClient>()`, and holds up the game until it has gone.
/// A failure is logged as a warning, and gives false.
bool SendEmailBySMTP(const std::string& subject, const std::string& body, const std::string& emailTo,
                     const std::vector<std::string>& ccTo, const std::string& templateEmail,
                     const std::string& templatePassword);

/// Percent-encodes all but letters, digits and -._~.
std::string EscapeURL(std::string_view url);

std::string CreateEmailReportSubject();
std::string CreateEmailFeedbackSubject();
std::string CreateEmailReportContent(std::string_view message, std::string_view userId);

}  // namespace tusk::framework::EmailHelper
