/*
 * Sends mail to a small SMTP server on the local machine and checks what the client said, and what
 * it held back. The server starts in plain text, moves to TLS when asked and then follows a fixed
 * script of expected line ends and answers. Creating one also points the shared mail client at its
 * port and certificate, so a test creates the server before it sends. The last tests look at
 * mailto links and the text of error reports, which need no server.
 */
#include <gmock/gmock.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>

#include <csignal>

#include "framework/network/email_helper.h"
#include "platform/mail.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace tusk::framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Pairs an OpenSSL object with its own free function, which has to be given along with the
// pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// A mail server with a certificate that it has signed itself, for that name.
class SmtpServer {
public:
    SmtpServer(const char* name, bool offersTls) : offersTls(offersTls) {
        // A client that distrusts us hangs up in the middle of the handshake.
        std::signal(SIGPIPE, SIG_IGN);
        const Owned<EVP_PKEY> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
        const Owned<X509> certificate(X509_new(), &X509_free);
        X509_NAME* subject = X509_get_subject_name(certificate.get());
        X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name),
                                   -1, -1, 0);
        // Issuer and subject are the same, so the certificate can act as its own authority in the
        // client's file.
        X509_set_issuer_name(certificate.get(), subject);
        // Valid from an hour ago until an hour ahead, so a small difference between clocks does no
        // harm.
        X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
        X509_set_pubkey(certificate.get(), key.get());
        // Signing comes last because the signature covers the name, dates and key set above.
        X509_sign(certificate.get(), key.get(), EVP_sha256());
        // The context takes its own references to both, so the local owners may let go at the end
        // of the constructor.
        SSL_CTX_use_certificate(context.get(), certificate.get());
        SSL_CTX_use_PrivateKey(context.get(), key.get());

        auto& client = Use<MailClient>();
        client.host = "127.0.0.1";
        client.port = server.Port();
        client.authorityFile = folder.path + "/authority.pem";
        // Closed at the end of the constructor, which flushes the certificate to disk before a
        // client reads it.
        const Owned<BIO> file(BIO_new_file(client.authorityFile.c_str(), "w"), &BIO_free_all);
        PEM_write_bio_X509(file.get(), certificate.get());
    }

    /// All that clients said, before and after the encryption began.
    std::string Heard() const {
        const std::vector<std::string> plain = server.Requests();
        // The plain part is empty until a client has connected, and front() needs an element.
        return (plain.empty() ? "" : plain.front()) + heardSecurely;
    }

private:
    void Serve(LoopbackServer::Connection& client) {
        client.Write("220 ready\r\n");
        client.ReadUntil("\r\n");
        // Without TLS the server offers sign-in in plain text, to see whether the client takes it
        // up.
        client.Write(offersTls ? "250-hello\r\n250 STARTTLS\r\n" : "250-hello\r\n250 AUTH PLAIN\r\n");
        if (client.ReadUntil("\r\n") != "STARTTLS\r\n") return;
        client.Write("220 go ahead\r\n");

        const Owned<SSL> tls(SSL_new(context.get()), &SSL_free);
        SSL_set_fd(tls.get(), client.Socket());
        // A client that rejects the certificate ends the handshake here, before it has said
        // anything under encryption.
        if (SSL_accept(tls.get()) != 1) return;
        // The steps are the greeting, the sign-in command and its data, the sender, two
        // recipients, DATA, the message and QUIT. A mail with another number of recipients would
        // fall out of step with the answers.
        for (const auto& [end, answer] : kDialogue) {
            for (char byte = 0; SSL_read(tls.get(), &byte, 1) == 1;) {
                // The byte is added before the test, so an end matched in the last step cannot
                // match again without new input. Reading singly also keeps the next command out of
                // this step.
                if ((heardSecurely += byte).ends_with(end)) break;
            }
            SSL_write(tls.get(), answer.data(), static_cast<int>(answer.size()));
        }
    }

    /// What the server waits for, and its answer, in a mail to two recipients.
    static constexpr std::pair<std::string_view, std::string_view> kDialogue[] = {
        {"\r\n", "250-hello\r\n250 AUTH PLAIN\r\n"},
        {"AUTH PLAIN\r\n", "334 \r\n"},
        {"\r\n", "235 welcome\r\n"},
        {">\r\n", "250 sender\r\n"},
        {">\r\n", "250 recipient\r\n"},
        {">\r\n", "250 recipient\r\n"},
        {"DATA\r\n", "354 go on\r\n"},
        {"\r\n.\r\n", "250 taken\r\n"},
        {"QUIT\r\n", "221 bye\r\n"},
    };

    bool offersTls;
    TempFolder folder;
    std::string heardSecurely;
    Owned<SSL_CTX> context{SSL_CTX_new(TLS_server_method()), &SSL_CTX_free};
    // Declared last, so it starts after the members that Serve uses and is destroyed before them.
    LoopbackServer server{[this](LoopbackServer::Connection& client) { Serve(client); }};
};

class EmailTest : public GameTest {
protected:
    static bool Send(const std::string& subject = "Hi", const std::string& cc = "cc@example.com") {
        // The body has a line with a lone dot, which sent as it is would end the message early.
        return EmailHelper::SendEmailBySMTP(subject, "Hello\n.\n", "to@example.com", {cc}, "me@example.com",
                                            "secret");
    }

    LogCapture log;
};

TEST_F(EmailTest, SignsInAndSendsOverTlsWithASubjectThatAddsNoHeader) {
    const SmtpServer server("127.0.0.1", true);
    // The warning is read only if the send fails; on success the list may be empty and at(0) would
    // throw.
    EXPECT_TRUE(Send("Hi\r\nBcc: spy@example.com")) << log.warnings.at(0);

    const std::string heard = server.Heard();
    for (const char* line : {"AG1lQGV4YW1wbGUuY29tAHNlY3JldA==", "MAIL FROM:<me@example.com>",
                             "RCPT TO:<to@example.com>", "RCPT TO:<cc@example.com>", "Cc: cc@example.com",
                             "Subject: =?UTF-8?B?SGkNCkJjYzogc3B5QGV4YW1wbGUuY29t?=", "SGVsbG8KLgo="}) {
        // The line breaks on both sides make sure that each text is a whole line and not part of
        // another.
        EXPECT_THAT(heard, HasSubstr("\r\n" + std::string(line) + "\r\n"));
    }
    // The subject's line break travels inside an encoded word, so what follows it does not become
    // a header.
    EXPECT_THAT(heard, Not(HasSubstr("Bcc")));
}

TEST_F(EmailTest, NeverSignsInToAServerThatItCannotTrust) {
    const struct {
        const char* name;
        // In turn: no encryption on offer, a certificate that the client does not know, and a
        // known certificate made out to a name other than 127.0.0.1.
        bool offersTls, known;
    } servers[] = {{"127.0.0.1", false, true}, {"127.0.0.1", true, false}, {"elsewhere.example", true, true}};
    for (const auto& [name, offersTls, known] : servers) {
        const SmtpServer server(name, offersTls);
        // Has to follow the server's constructor, which sets this path.
        if (!known) Use<MailClient>().authorityFile.clear();
        EXPECT_FALSE(Send());
        // The client did greet the server, so the refusal came from what it found there and not
        // from a failed connection.
        EXPECT_THAT(server.Heard(), AllOf(HasSubstr("EHLO"), Not(HasSubstr("AUTH"))));
    }
    // One warning for each server, and none of them gives away the password.
    EXPECT_THAT(log.warnings, AllOf(testing::SizeIs(3), Each(Not(HasSubstr("secret")))));
}

TEST_F(EmailTest, RefusesAnAddressThatIsMoreThanOne) {
    // A server that would accept the mail is running, so a false result comes from the address and
    // not from the connection.
    const SmtpServer server("127.0.0.1", true);
    for (const char* cc : {"a@example.com\r\nBcc:spy", "a@example.com,b", "a@example.com> X", "nobody", ""}) {
        EXPECT_FALSE(Send("Hi", cc));
    }
    EXPECT_EQ(server.Heard(), "");
}

TEST_F(EmailTest, ALinkForTheMailProgramGainsNoParameters) {
    // The plus and the ampersand are escaped because they have a meaning in a link, and é becomes
    // its two UTF-8 bytes, %C3%A9.
    EmailHelper::SendEmailByDefaultApp("a b+é", "x\n&cc=spy", "to@example.com");
    // A line break in the subject turns into one space, while the body above keeps its own as %0A.
    // Copies are joined with a semicolon.
    EmailHelper::SendEmailByDefaultApp("s\r\nt", "b", "to@example.com?bcc=spy", {"a@x&bcc=spy", "b@x"});
    EXPECT_THAT(Use<ServiceScript>().openedLinks,
                ElementsAre("mailto:to@example.com?subject=a%20b%2B%C3%A9&body=x%0A%26cc%3Dspy",
                            "mailto:to@example.com%3Fbcc%3Dspy?subject=s%20t&body=b&cc=a@x%26bcc%3Dspy;b@x"));
}

TEST_F(EmailTest, AReportSaysWhenAndFromWhom) {
    // 76 frames at sixty a second are 1.2667 seconds, cut to 1.266 in the subject.
    RunFrames(76);
    EXPECT_EQ(EmailHelper::CreateEmailReportSubject(), "_CRASH_03_01_2026_12_00_01.266");
    EXPECT_THAT(EmailHelper::CreateEmailReportContent("It broke", "u7"),
                testing::MatchesRegex("\n\n\n-+ PLEASE DO NOT MODIFY THIS -+\nModel: .+\nOS: .+\n"
                                      "Version: [0-9.]+_UserId: u7\n-+\nIt broke\n\n"));
}

}  // namespace
}  // namespace tusk::framework
