/*
 * Steps a bare world through frames and checks the order of phases, the two clocks, routines,
 * tweens, event calls and what outlives a screen load. One component appends a line to the
 * fixture's list when it is called back or its routine resumes. Tweens and subscriptions write to
 * the same list, so it shows how they interleave. The last two tests check easing curves and
 * random integers without a world.
 */
#include "support/world_test.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/tween/tween.h"

namespace tusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Writes down each callback that it gets.
class Diary final : public Component {
public:
    explicit Diary(std::vector<std::string>& lines) : lines(lines) {}

    // The text is taken by value, so the coroutine frame keeps its own copy while suspended.
    Routine Note(Wait wait, std::string line) {
        co_await wait;
        lines.push_back(line);
    }

    Routine NoteTwice() {
        co_await Note(WaitSeconds(1), "first");
        co_await Note(WaitSeconds(1), "second");
    }

    Routine SwitchSelfOff() {
        // Switching itself off does not cut the routine short at once: it runs on to its next
        // co_await and is not resumed there.
        SetActive(false);
        lines.emplace_back("still going");
        co_await NextFrame();
        lines.emplace_back("never");
    }

    // Off by default, so routine tests see only their own lines. The fixture adds the component
    // before a test can set this, so "create" goes unrecorded.
    bool recurring = false;

private:
    void OnCreate() override { Write("create"); }
    void OnStart() override { Write("start"); }
    void OnPhysicsStep() override { Write("physics"); }
    void OnFrame() override { Write("frame"); }
    void OnLateFrame() override { Write("late"); }
    void OnDisable() override { Write("disable"); }
    void OnDestroy() override { Write("destroy"); }
    void Write(const char* line) {
        if (recurring) lines.emplace_back(line);
    }

    std::vector<std::string>& lines;
};

class Lifetime : public WorldTest {
protected:
    std::vector<std::string> TakeLines() { return std::exchange(lines, {}); }

    // Must stay above diary: members are initialised in order of declaration, and the component
    // binds a reference to this list.
    std::vector<std::string> lines;
    Object& object = world.CreateObject("thing");
    Diary& diary = object.Add<Diary>(lines);
};

TEST_F(Lifetime, AFrameRunsItsPhasesInOrderAndDestructionComesLast) {
    diary.recurring = true;
    diary.StartRoutine(diary.Note(NextFrame(), "routine"));
    tween::Delay(&diary, 0, [&] { lines.emplace_back("tween"); });
    const Ref<Diary> ref = diary;
    // The object is only doomed here. It still gets its whole frame, and the reference empties at
    // the end of it.
    object.Destroy();
    EXPECT_TRUE(ref);
    RunFrames(1);
    EXPECT_THAT(lines,
                ElementsAre("start", "physics", "frame", "routine", "tween", "late", "disable", "destroy"));
    EXPECT_FALSE(ref);
    world.CreateObject("takes the slot over").Add<Diary>(lines);
    EXPECT_FALSE(ref);
}

TEST_F(Lifetime, PhysicsFollowsGameTimeAndFramesDoNot) {
    RunFrames(1);
    diary.recurring = true;
    world.time.scale = 2;
    // At double speed one frame holds two physics steps, but still one frame callback and one late
    // callback.
    RunFrames(1);
    EXPECT_THAT(TakeLines(), ElementsAre("physics", "physics", "frame", "late"));
    world.time.scale = 0;
    diary.SetEnabled(false);
    diary.SetEnabled(true);
    RunFrames(1);
    EXPECT_THAT(TakeLines(), ElementsAre("disable", "frame", "late"));
}

TEST_F(Lifetime, RoutinesKeepTheirOwnClockAndNest) {
    diary.StartRoutine(diary.NoteTwice());
    diary.StartRoutine(diary.Note(WaitRealSeconds(1), "real"));
    world.time.scale = 0;
    RunSeconds(5);
    EXPECT_THAT(TakeLines(), ElementsAre("real"));
    world.time.scale = 2;
    // At double speed and 60 frames a second, each one-second wait takes 30 frames, so the second
    // line is due on frame 60 and not on 59.
    RunFrames(59);
    EXPECT_THAT(TakeLines(), ElementsAre("first"));
    RunFrames(1);
    EXPECT_THAT(TakeLines(), ElementsAre("second"));
}

TEST_F(Lifetime, HidingStopsRoutinesButOnlyRecyclingEndsCallsAndSubscriptions) {
    tween::Delay(&diary, 0.5f, [&] { lines.emplace_back("early call"); });
    tween::Delay(&diary, 1.5f, [&] { lines.emplace_back("late call"); });
    Use<EventBus>().Subscribe("Horn", &diary, [&] { lines.emplace_back("horn"); });
    diary.StartRoutine(diary.SwitchSelfOff());
    Use<EventBus>().Broadcast("Horn");
    RunSeconds(1);
    EXPECT_THAT(TakeLines(), ElementsAre("still going", "horn", "early call"));

    // Recycling drops the late call, due at 1.5 seconds, and the subscription; otherwise the next
    // run, up to two seconds, would record both.
    object.Recycle();
    object.SetActive(true);
    Use<EventBus>().Broadcast("Horn");
    RunSeconds(1);
    EXPECT_THAT(lines, IsEmpty());
}

TEST_F(Lifetime, AnErrorCostsOneCallbackAndNamesItsObject) {
    const LogCapture log;
    // Using the empty reference raises the error. This subscriber comes first, so the second one
    // shows that the broadcast goes on.
    Use<EventBus>().Subscribe("Horn", &object.AddChild("bugler"), [] { Ref<Object>()->Destroy(); });
    Use<EventBus>().Subscribe("Horn", &diary, [&] { lines.emplace_back("horn"); });
    Use<EventBus>().Broadcast("Horn");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("thing/bugler")));
    EXPECT_THAT(lines, ElementsAre("horn"));
}

TEST_F(Lifetime, OnlyKeptRootsSurviveAScreenLoad) {
    const Ref<Object> kept = world.CreateObject("kept"), child = object.AddChild("child");
    kept->KeepAcrossScreens();
    // Has no lasting effect on a child, which goes with its unkept parent.
    child->KeepAcrossScreens();
    // Whatever the screen's own components miss in this bare world is beside the point.
    const LogCapture log;
    world.LoadScreen("Home");
    EXPECT_TRUE(child);
    RunFrames(1);
    EXPECT_EQ(world.ScreenName(), "Home");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(child);
}

TEST_F(Lifetime, TweensSetOutAfterTheirWaitAndLandExactly) {
    tween::Jump(object, {10, 0}, 3, 1, 1).After(1).OnComplete([&] { lines.emplace_back("landed"); });
    // Moved during the wait, so the jump sets out from x = 2. Halfway is 2 + (10 - 2) / 2 = 6, at
    // the full height of 3.
    object.position = {2, 0};
    RunSeconds(1.5f);
    EXPECT_NEAR(object.position.x, 6, 0.01);
    EXPECT_NEAR(object.position.y, 3, 0.01);
    tween::Scale(object, {2, 2}, 0.25f).Eased(Ease::OutBack).Yoyo();
    RunSeconds(1);
    EXPECT_EQ(object.position, Vec2(10, 0));
    EXPECT_EQ(object.scale, Vec2(1, 1));
    EXPECT_THAT(lines, ElementsAre("landed"));
}

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (size_t i = 0; i < NamesOf(Ease{}).size(); ++i) {
        const auto ease = static_cast<Ease>(i);
        for (int step = 0; step < 1000; ++step) {
            const float t = static_cast<float>(step) / 1000;
            // Samples 0.001 apart may differ by 0.02 at most, which leaves room for steep curves
            // but catches a break between two pieces.
            ASSERT_NEAR(Apply(ease, t), Apply(ease, t + 0.001f), 0.02) << NameOf(ease) << " at " << t;
        }
    }
}

TEST(RandomSource, CoversItsRangeButNeverTheUpperInteger) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Int(-1, 3));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1, 2));
    EXPECT_EQ(random.Int(4, 4), 4);
}

}  // namespace
}  // namespace tusk
