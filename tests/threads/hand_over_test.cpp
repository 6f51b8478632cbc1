// The services as the shipped game runs them, on real threads. ./check runs these under
// ThreadSanitizer.
#include "foundation/wait_util.h"
#include "platform/http.h"
#include "services/ads/ads_helper.h"
#include "services/ads/runtime_helper.h"
#include "services/cloud/firebase_remote.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace tusk {
namespace {

// Puts the Worker on a real thread, while the test's own thread steps the world. Answers then take
// an unknown number of frames, so tests wait with RunUntil.
class HandOverTest : public GameTest {
protected:
    HandOverTest() { world.Provide(Worker::OnThread()); }

    // Checks before it steps, so a condition that already holds costs no frame. There is no limit
    // on the frames, so `done` must be something that is sure to come true.
    void RunUntil(const std::function<bool()>& done) {
        while (!done()) {
            world.Step();
            std::this_thread::yield();
        }
    }

    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(HandOverTest, TheRemoteConfigurationAndAdAnswersArriveOnTheMainThread) {
    StartServices(R"({"RatingLevelConfig": 9})");
    // The fallback of 0 differs from the configured 9, so the wait ends only when the fetched
    // value is in.
    RunUntil([] { return VxFirebaseRemote::GetNumberValue("RatingLevelConfig", 0) == 9; });
    RunUntil([] { return AdsHelper::IsVideoRewardedAdReady(); });

    for (int round = 0; round < 50; ++round) {
        // Even rounds complete the ad and expect true, odd rounds skip it and expect false. The
        // alternation would expose an answer left over from the round before.
        const bool watch = round % 2 == 0;
        Use<ServiceScript>().ads = watch ? ServiceScript::Ads::Complete : ServiceScript::Ads::Skip;
        std::optional<bool> answer;
        AdsHelper::__ShowVideoRewardedAd(Owner::Forever(), "FreeGem", [&](bool earned) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = earned;
        });
        RunUntil([&] { return answer.has_value(); });
        EXPECT_EQ(answer, watch);
    }
}

TEST_F(HandOverTest, TheQueueLosesNothingAndKeepsEachThreadsOrder) {
    constexpr int kPosts = 2000;
    // One counter for each poster. They need no lock as long as the callbacks run on the main
    // thread, which also reads them in RunUntil.
    std::array<int, 4> counts{};
    std::vector<std::jthread> posters;
    for (int& count : counts) {
        // The capture calls Init() on the main thread, before the new thread starts.
        posters.emplace_back([&count, queue = RuntimeHelper::Init()] {
            // Callback i must find the count at i: the first sees 0, the next 1. A post out of
            // order fails here, and a lost one also keeps its count below 2000, so that the wait
            // does not end.
            for (int i = 0; i < kPosts; ++i) queue->RunOnMainThread([&count, i] { EXPECT_EQ(count++, i); });
        });
    }
    RunUntil([&] { return std::ranges::min(counts) == kPosts; });
}

TEST_F(HandOverTest, AWebReplyArrivesThroughItsTask) {
    const LoopbackServer server(LoopbackServer::HttpReply("hello"));
    const Task<std::string> request = Use<Http>().Get(server.Url());
    std::optional<std::string> reply;
    // The result is read inside the callback, once the task has finished.
    WaitUtil::WaitTask(Owner::Forever(), request, [&] { reply = request.Result(); });
    RunUntil([&] { return reply.has_value(); });
    EXPECT_EQ(reply, "hello");
}

TEST_F(HandOverTest, TheWorldMayEndWhileTheServicesAreStillAnswering) {
    AppManager::Instance();
    // Keeps the worker busy for 50 ms, so that the world can be torn down after three frames with
    // work still pending. There is nothing to expect beyond a clean end.
    Use<Worker>().Post([] { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    RunFrames(3);
}

}  // namespace
}  // namespace tusk
