#include "framework/network/email_helper.h"

#include "engine/core/log.h"
#include "framework/text/dates.h"
#include "framework/text/invariant.h"
#include "framework/text/misc_helper.h"
#include "platform/device.h"
#include "platform/mail.h"
#include "platform/store.h"
#include "services/dev_setting.h"

namespace tusk::framework::EmailHelper {
namespace {

bool IsUnreserved(char letter) {
    return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
           (letter >= '0' && letter <= '9') ||
           std::string_view("-._~").find(letter) != std::string_view::npos;
}

/// Escaped like the rest, or an address could bring parameters of its own.
std::string EscapeAddress(std::string_view address) {
    return Replaced(EscapeURL(address), "%40", "@");
}

/// A mail program would put a line break, once unescaped, into the header.
std::string OnOneLine(std::string_view text) {
    return Replaced(Replaced(text, "\r", ""), "\n", " ");
}

std::string VersionTag() {
    return "Version: " + GameVersion() + "_";
}

}  // namespace

void SendEmailByDefaultApp(std::string_view subject, std::string_view body, std::string_view emailTo,
                           const std::vector<std::string>& ccTo) {
    std::string link = fmt::format("mailto:{}?subject={}&body={}", EscapeAddress(OnOneLine(emailTo)),
                                   EscapeURL(OnOneLine(subject)), EscapeURL(body));
    std::vector<std::string> copies;
    for (const std::string& address : ccTo) copies.push_back(EscapeAddress(OnOneLine(address)));
    if (!copies.empty()) link += "&cc=" + MiscHelper::JoinString(";", copies);
    Use<Links>().Open(link);
}

bool SendEmailBySMTP(const std::string& subject, const std::string& body, const std::string& emailTo,
                     const std::vector<std::string>& ccTo, const std::string& templateEmail,
                     const std::string& templatePassword) {
    try {
        Use<MailClient>().Send({templateEmail, emailTo, ccTo, subject, body}, templatePassword);
        return true;
    } catch (const MailError& error) {
        LogWarning("cannot send the mail: {}", error.what());
        return false;
    }
}

std::string EscapeURL(std::string_view url) {
    return PercentEncoded(url, std::not_fn(IsUnreserved));
}

std::string CreateEmailReportSubject() {
    const DateTime now = Use<Calendar>().Now();
    const int millis = static_cast<int>(now.SecondsSince(now.Midnight()) * 1000) % 1000;
    return fmt::format("_CRASH_{}.{:03}", FormatDate(now, "MM_dd_yyyy_HH_mm_ss"), millis);
}

std::string CreateEmailFeedbackSubject() {
    return " FEEDBACK " + VersionTag();
}

std::string CreateEmailReportContent(std::string_view message, std::string_view userId) {
    return fmt::format(
        "\n\n\n-------- PLEASE DO NOT MODIFY THIS ----------\n"
        "Model: {}\nOS: {}\n{}UserId: {}\n"
        "---------------------------------------\n{}\n\n",
        Device::Model(), Device::OperatingSystem(), VersionTag(), userId, message);
}

}  // namespace tusk::framework::EmailHelper
