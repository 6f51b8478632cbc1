/*
 * Tests posting a form and making sense of the reply, with and without encryption. Two tests talk
 * to a loopback server through Post, which turns the callback into a return value. The third hands
 * made-up replies straight to HandlePost, so that the status, fatal error, decryption and JSON
 * stages can each be made to fail without a network.
 */
#include "framework/network/web_request.h"

#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/loopback_server.h"

namespace tusk::framework {
namespace {

using testing::EndsWith;
using testing::StartsWith;
using BreakPoint = WebRequest::BreakPoint;

// A cipher whose work can be seen: a leading tilde marks encrypted text. Decrypt throws without
// one, and the text of that exception is expected back as the error message.
struct Tilde final : IEncryption {
    std::string Encrypt(const std::string& text) override { return "~" + text; }
    std::string Decrypt(const std::string& text) override {
        if (!text.starts_with('~')) throw std::runtime_error("not ours");
        return text.substr(1);
    }
};

class WebRequestTest : public GameTest {
protected:
    WebRequest::RequestResult Post(const std::string& url, bool encryptIn, bool encryptOut) {
        std::optional<WebRequest::RequestResult> answer;
        const auto keep = [&answer](const auto& result) { answer = result; };
        WebRequest(cipher).Post(Owner::Forever(), url, form, keep, encryptIn, encryptOut);
        // The answer arrives while frames run, so the loop runs them until the callback has filled
        // it. There is no time limit: a request that is never answered hangs here.
        for (; !answer; std::this_thread::yield()) RunFrames(1);
        return *answer;
    }

    std::shared_ptr<IEncryption> cipher = std::make_shared<Tilde>();
    KeyValues form{{"name", "a&b=c"}, {"score", "12"}};
};

TEST_F(WebRequestTest, PostsTheFormAndSaysInTheAddressWhatIsEncrypted) {
    const LoopbackServer server(LoopbackServer::HttpReply("~thanks"));
    EXPECT_EQ(Post(server.Url() + "save", true, false).text, "~thanks");
    EXPECT_EQ(Post(server.Url() + "save", false, true).text, "thanks");
    Post(server.Url() + "save", true, false);  // The form was left as it was, so it is encrypted once.
    // Names and values are encrypted one by one, so the separators stay readable. The first number
    // in the path is encryptIn, the second encryptOut.
    const auto encrypted = AllOf(StartsWith("POST /save/1/0 "), EndsWith("\n~name=~a%26b%3Dc&~score=~12"));
    EXPECT_THAT(server.Requests(),
                testing::ElementsAre(
                    encrypted, AllOf(StartsWith("POST /save/0/1 "), EndsWith("\nname=a%26b%3Dc&score=12")),
                    encrypted));
}

TEST_F(WebRequestTest, AFailedRequestStillAnswersWithItsStatusAndBody) {
    std::string url;
    {
        // The server lives only inside this block. Afterwards nobody answers at its address, which
        // must give status 0.
        const LoopbackServer server(LoopbackServer::HttpReply(" Gone. ", 404));
        url = server.Url();
        const auto refused = Post(url, false, false);
        EXPECT_EQ(refused.text, "Gone.");
        EXPECT_THAT(refused.errorMessage, StartsWith("ERROR: 404\n"));
    }
    const auto unanswered = Post(url, false, false);
    EXPECT_EQ(unanswered.breakPoint, BreakPoint::NetworkError);
    EXPECT_THAT(unanswered.errorMessage, StartsWith("ERROR: 0\n"));
}

TEST_F(WebRequestTest, HandlingStopsAtTheStageThatFails) {
    // So many nested lists would use up the stack of a reader that calls itself for each level.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    // A 204 is a network error although HTTP counts it as success. The fatal error is looked for
    // before decryption, as that body has no tilde and still does not end as a decryption error. A
    // result of error sets the flag but leaves the stage at None, and the outer and nested
    // messages join to "No 7".
    const struct {
        long status;
        std::string body;
        bool encrypted, error;
        BreakPoint stage;
        // Null where any wording will do.
        const char* message;
    } cases[] = {
        {204, "", false, true, BreakPoint::NetworkError, "ERROR: 204\n"},
        {200, "<meta charset=\"utf-8\"> Fatal error: x\n", true, true, BreakPoint::FaltalError,
         "Fatal error: x"},
        {200, "{}", true, true, BreakPoint::DecriptionError, "not ours"},
        {200, "~{\"result\":", true, true, BreakPoint::JsonParseError, nullptr},
        {200, "[1e999]", false, true, BreakPoint::JsonParseError, nullptr},
        {200, "plain words", false, false, BreakPoint::None, ""},
        {200, "[]", false, false, BreakPoint::None, ""},
        {200, R"([{"message":"first"},{"message":"second"}])", false, false, BreakPoint::None, "first"},
        {200, R"({ "z":{"message":7},"result":"error","message":"No "})", false, true, BreakPoint::None,
         "No 7"},
        {200, R"({"message":)" + deep + R"(,"b":1})", false, false, BreakPoint::None, ""},
    };
    for (const auto& wanted : cases) {
        SCOPED_TRACE(wanted.body.substr(0, 60));
        // Starts with a message that no case expects, so a callback that is not called shows up.
        WebRequest::RequestResult result{.text = "", .errorMessage = "never called"};
        const auto keep = [&result](const auto& given) { result = given; };
        WebRequest(cipher).HandlePost({wanted.status, wanted.body, ""}, keep, wanted.encrypted);
        EXPECT_EQ(result.error, wanted.error);
        EXPECT_EQ(result.breakPoint, wanted.stage);
        EXPECT_TRUE(!wanted.message || result.errorMessage == wanted.message) << result.errorMessage;
    }
}

}  // namespace
}  // namespace tusk::framework
