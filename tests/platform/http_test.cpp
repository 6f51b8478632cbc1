/*
 * Checks Http against small servers on the same machine: replies, the encoding of forms, failures
 * and cancellation. Results arrive through a Task, which ends as completed, faulted or canceled.
 */
#include "platform/http.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace tusk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// Waits for any ending, a fault included, and leaves it to the caller to look at the result.
Task<std::string> Await(Task<std::string> task) {
    while (!task.IsCompleted()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return task;
}

TEST(HttpTest, GetsAndPostsAForm) {
    const LoopbackServer server(LoopbackServer::HttpReply("hello"));
    Http http;
    EXPECT_EQ(Await(http.Get(server.Url() + "page")).Result(), "hello");
    EXPECT_EQ(Await(http.Post(server.Url(), {{"name", "Tusk & Tower"}, {"a=b", ""}})).Result(), "hello");
    // A space becomes %20 and not a plus sign, an equals sign inside a name is escaped, and an
    // empty value keeps its own.
    EXPECT_THAT(server.Requests(),
                ElementsAre(StartsWith("GET /page "), EndsWith("\r\n\r\nname=Tusk%20%26%20Tower&a%3Db=")));
}

TEST(HttpTest, EveryFailureFaultsTheTaskWithAReason) {
    const LoopbackServer missing(LoopbackServer::HttpReply("no such page", 404));
    const LoopbackServer silent(LoopbackServer::Silence());
    // This server is gone by the end of the statement, so nobody answers at its address.
    const std::string closed = LoopbackServer(LoopbackServer::Silence()).Url();
    Http http;
    // Bounds the wait for the silent server.
    http.timeoutSeconds = 0.2f;
    for (const std::string& url :
         {missing.Url(), silent.Url(), closed, std::string("file:///etc/hostname"), std::string()}) {
        const Task<std::string> task = Await(http.Get(url));
        EXPECT_TRUE(task.IsFaulted()) << url;
        EXPECT_NE(task.Error(), "") << url;
    }
}

TEST(HttpTest, QuittingCancelsWhatIsStillWaiting) {
    const LoopbackServer silent(LoopbackServer::Silence());
    // The client dies with this statement while its request is still open; the task outlives it.
    const Task<std::string> task = Http().Get(silent.Url());
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace tusk
