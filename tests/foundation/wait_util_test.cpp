/*
 * Drives WaitUtil's countdowns, conditions and queued actions frame by frame. Each callback adds a
 * letter to a shared trace, so one string shows both what ran and in which order.
 */
#include "foundation/wait_util.h"

#include "support/world_test.h"

namespace tusk {
namespace {

class WaitUtilTest : public WorldTest {
protected:
    /// A callback of any shape that leaves its letter in the trace.
    auto Note(char letter) {
        // Takes any arguments, so it fits countdowns, which pass a float, as well as callbacks
        // that get nothing.
        return [this, letter](auto...) { trace += letter; };
    }

    std::shared_ptr<CountdownEvent> Countdown(int id, float seconds, char letter) {
        auto event = std::make_shared<CountdownEvent>(id);
        event->waitTime = seconds;
        event->doSomething = Note(letter);
        return WaitUtil::Start(event);
    }

    static bool Always() { return true; }

    std::string trace;
    const Owner forever = Owner::Forever();
};

TEST_F(WaitUtilTest, APassRunsCountdownsThenConditionsNewestFirstThenOneAction) {
    WaitUtil::Enqueue(Note('1'));
    WaitUtil::Enqueue(Note('2'));
    WaitUtil::Start(forever, Always, Note('a'));
    WaitUtil::WaitTask(forever, Task<>::Finished(), Note('b'));
    WaitUtil::Start(forever, 0.f, [this](float) {
        trace += 'C';
        // Registered in the middle of a pass, this condition waits for the next one, although it
        // is already met: n comes after 1.
        WaitUtil::Start(forever, Always, Note('n'));
    });
    EXPECT_EQ(trace, "");
    RunFrames(1);
    EXPECT_EQ(trace, "Cba1");
    RunFrames(1);
    EXPECT_EQ(trace, "Cba1n2");

    // With nothing left to wait for, the mediator switches itself off, and a new action has to
    // wake it.
    EXPECT_FALSE(CoroutineMediator::Instance().IsEnabled());
    WaitUtil::Enqueue(Note('3'));
    RunFrames(1);
    EXPECT_EQ(trace, "Cba1n23");
}

TEST_F(WaitUtilTest, OnlyAnUnscaledCountdownRunsInAPauseAndItIsToldItsOvershoot) {
    float overshoot = -1;
    Time().scale = 0;
    WaitUtil::Start(forever, 0.1f, Note('g'));
    WaitUtil::Start(forever, 0.51f, true, [&](float late) { overshoot = late; });
    RunSeconds(1);
    EXPECT_EQ(trace, "");
    // The 31st step is the first to reach 0.51 seconds, and the callback is told by how much it is
    // late.
    EXPECT_NEAR(overshoot, 31 * Clock::kStep - 0.51f, 1e-4);
}

TEST_F(WaitUtilTest, AnIdReplacesAndRemovalOrALostOwnerCancels) {
    Countdown(7, 0.1f, 'x');
    // Replaces the countdown above, as both have id 7. Id 0 replaces nothing, so the two
    // countdowns with it both run.
    Countdown(7, 0.1f, 'a');
    Countdown(0, 0.1f, 'b');
    Countdown(8, 0.1f, 'x');
    // Newest runs first, so this one removes countdown 8 in the very pass in which that would have
    // fired.
    Countdown(0, 0.1f, 'c')->doSomething = [](float) { WaitUtil::RemoveCountdownEvent(8); };
    Object& screen = world.CreateObject("screen");
    WaitUtil::Start(&screen, 0.1f, Note('x'));
    screen.Destroy();
    RunSeconds(1);
    EXPECT_EQ(trace, "ba");
}

TEST_F(WaitUtilTest, ARepeatingCountdownStartsOverWhenItIsBroken) {
    bool broken = true;
    const auto event = Countdown(0, 0.5f, 't');
    event->autoRestart = true;
    event->breakCondition = [&] { return broken; };
    RunSeconds(2);
    broken = false;
    // Nothing fired while the condition held. The 1.2 seconds from here have room for two rounds
    // of 0.5.
    RunSeconds(1.2f);
    EXPECT_EQ(trace, "tt");
}

}  // namespace
}  // namespace tusk
