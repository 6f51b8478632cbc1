/// Sends mail over SMTP: `Use<MailClient>()`. It signs in only after STARTTLS, and only to a server whose
/// certificate checks out.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tusk {

/// Addresses are bare, as in name@example.com. The subject and the body are any UTF-8 text.
struct Mail {
    std::string from, to;
    std::vector<std::string> cc;
    std::string subject, body;
};

/// Says why a mail did not go. The password is never in it.
class MailError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class MailClient {
public:
    MailClient();
    ~MailClient();
    MailClient(const MailClient&) = delete;
    MailClient& operator=(const MailClient&) = delete;

    /// Signs in as the sender, and returns once the server has taken the mail. Throws a MailError.
    void Send(const Mail& mail, const std::string& password) const;

    std::string host;  ///< There is none until the game is given one.
    int port = 587;
    std::string authorityFile;  ///< Certificates to trust, for a server that the system does not know.
    float timeoutSeconds = 30;
};

}  // namespace tusk
