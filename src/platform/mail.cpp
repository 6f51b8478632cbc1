/*
 * Turns a Mail into one complete message in memory and has libcurl deliver it, blocking the caller
 * until the transfer ends. Send checks the addresses first, because they go as they are into both
 * the header and the SMTP commands. Compose then encodes the subject where needed and the body
 * always, and curl draws the result through Feed, which consumes a view of it.
 */
#include "platform/mail.h"

#include <curl/curl.h>
#include <fmt/chrono.h>
#include <openssl/evp.h>

#include <algorithm>
#include <memory>

namespace tusk {
namespace {

// How many bytes fill a line once they are in Base64.
constexpr size_t kBodyLineBytes = 57;
// 39 bytes become 52 characters of Base64, and the 12 around them make 64, within the 75 allowed
// for an encoded word.
constexpr size_t kSubjectLineBytes = 39;

bool IsPrintable(char letter) {
    return letter >= ' ' && letter <= '~';
}

/// Anything more than one bare address could add a header, a recipient or a command.
void CheckAddress(const std::string& address) {
    const bool isBare = std::ranges::all_of(address, IsPrintable) &&
                        address.find_first_of(" <>()[],;:\\\"") == std::string::npos;
    // The count must come before front and back: an empty address passes isBare, but having no '@'
    // it is refused before either reads a character.
    if (!isBare || std::ranges::count(address, '@') != 1 || address.front() == '@' || address.back() == '@') {
        throw MailError("an address is not valid");
    }
}

// Each three bytes, or part of three, become four characters: 57 give 76, and 1 gives 4. The zero
// that EVP_EncodeBlock adds falls on the string's own terminator.
std::string Base64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                    reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

/// Whatever is not one short plain line is encoded, so that no line break gets into the header.
std::string EncodeSubject(std::string_view subject) {
    if (subject.size() <= kSubjectLineBytes && std::ranges::all_of(subject, IsPrintable)) {
        return std::string(subject);
    }
    std::vector<std::string> words;
    while (!subject.empty()) {
        // A character must not be split between two words.
        size_t length = std::min(subject.size(), kSubjectLineBytes);
        while (length > 1 && length < subject.size() && (subject[length] & 0xc0) == 0x80) --length;
        // If a two-byte character starts at byte 38, byte 39 continues it, so length drops from 39
        // to 38 and the next word begins with that character. Length stays at least 1, so the loop
        // ends even on malformed text.
        words.push_back("=?UTF-8?B?" + Base64(subject.substr(0, length)) + "?=");
        subject.remove_prefix(length);
    }
    // Mail readers drop the line break and space between neighbouring encoded words, so the pieces
    // join without a gap.
    return fmt::format("{}", fmt::join(words, "\r\n "));
}

std::string Compose(const Mail& mail) {
    std::string text = fmt::format("Date: {:%a, %d %b %Y %T} +0000\r\n", fmt::gmtime(std::time(nullptr)));
    text += fmt::format("From: {}\r\nTo: {}\r\n", mail.from, mail.to);
    if (!mail.cc.empty()) text += fmt::format("Cc: {}\r\n", fmt::join(mail.cc, ",\r\n "));
    text += "Subject: " + EncodeSubject(mail.subject) + "\r\n";
    text += "MIME-Version: 1.0\r\nContent-Type: text/plain; charset=UTF-8\r\n";
    // The second line break is the blank line that ends the header.
    text += "Content-Transfer-Encoding: base64\r\n\r\n";
    for (size_t at = 0; at < mail.body.size(); at += kBodyLineBytes) {
        text += Base64(std::string_view(mail.body).substr(at, kBodyLineBytes)) + "\r\n";
    }
    return text;
}

// Returning 0, once the view is empty, tells curl that the message is complete.
size_t Feed(char* buffer, size_t /*one*/, size_t room, void* unsent) {
    auto& text = *static_cast<std::string_view*>(unsent);
    const size_t count = text.copy(buffer, room);
    text.remove_prefix(count);
    return count;
}

}  // namespace

// libcurl counts these calls, so each client pairs one with its cleanup; a copy would upset the
// count.
MailClient::MailClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

MailClient::~MailClient() {
    curl_global_cleanup();
}

void MailClient::Send(const Mail& mail, const std::string& password) const {
    if (host.empty()) throw MailError("no mail server is set");
    CheckAddress(mail.from);
    CheckAddress(mail.to);
    std::ranges::for_each(mail.cc, CheckAddress);

    const std::unique_ptr<curl_slist, void (*)(curl_slist*)> recipients(
        curl_slist_append(nullptr, mail.to.c_str()), &curl_slist_free_all);
    for (const std::string& address : mail.cc) curl_slist_append(recipients.get(), address.c_str());

    const std::string message = Compose(mail);
    std::string_view unsent = message;
    char error[CURL_ERROR_SIZE] = "";
    // Declared after the recipients, the message and the error buffer, so it is destroyed before
    // them: curl holds plain pointers to all three.
    const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), &curl_easy_cleanup);
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, fmt::format("smtp://{}:{}", host, port).c_str());
    // The smtp scheme starts unencrypted. This makes the transfer fail if the server will not
    // switch to TLS, before the password is sent.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!authorityFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, authorityFile.c_str());
    curl_easy_setopt(curl, CURLOPT_USERNAME, mail.from.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, mail.from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients.get());
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, &Feed);
    curl_easy_setopt(curl, CURLOPT_READDATA, &unsent);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * 1000));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK) throw MailError(*error ? error : curl_easy_strerror(result));
}

}  // namespace tusk
