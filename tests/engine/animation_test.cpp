/*
 * Plays clips on a small puppet written in YAML and checks the events heard, the places of bones
 * and the pictures shown. The fixture builds a skeleton from text, hands it to a figure in the
 * test world and logs event names and completions in one list, so their order can be compared.
 * Time passes either through the world's frames or by advancing the figure directly, which gives
 * exact steps. The last tests reload the skeleton from many short texts to check channel notation
 * and error messages, and then load the shipped skeletons.
 */
#include <gmock/gmock.h>

#include "engine/animation/skeleton_animation.h"
#include "engine/content/content.h"
#include "support/world_test.h"

namespace tusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Key times are percentages of the clip's length. The clips last 1 second and swing moves the hip
// 100 evenly, so its x tells the time: 10 at 0.1 seconds. Spin ends at 350 degrees so that the
// short way back to 0 is 10.
constexpr const char* kPuppet = R"(
blend: 0.2
bones:
  hip: { at: [0, 40] }
  foot: { at: [0, 10] }
  leg: { parent: hip, reach: foot }
  ankle: { parent: leg, at: [0, -30] }
  hand: { parent: hip, at: [10, 0], picture: field/figures/extras/flash }
  shield: { picture: field/figures/extras/ring }
  splinters: { picture: field/figures/extras/dust, behind: hand }
skins:
  broken: [splinters, -shield]
clips:
  idle: { length: 1 }
  swing:
    length: 1
    events: { 0: Begin, 40: Hit, 100: End }
    hip.x: { 0: 0, 100: 100 linear }
  spin:
    length: 1
    hip.rotation: { 0: 0, 100: 350 linear }
)";

class AnimationTest : public WorldTest {
protected:
    AnimationTest() {
        Become(kPuppet);
        figure.event.Connect(&figure, [this](std::string_view name) { heard.emplace_back(name); });
    }

    // FromFile throws on a mistake before anything is changed. The old skeleton is let go only
    // after the figure has been given the new one.
    void Become(const std::string& yaml) {
        auto next =
            std::make_unique<Skeleton>(Skeleton::FromFile(Data::Parse(yaml, "puppet.yaml"), "puppet"));
        figure.SetSkeleton(*next);
        skeleton = std::move(next);
    }

    // Logs completion for clips started here. Those started with figure.Play or Queue send only
    // their events to the list.
    Ref<TrackEntry> Play(std::string_view clip, bool loop) {
        const Ref<TrackEntry> entry = figure.Play(clip, loop);
        entry->completed.Connect(&figure, [this] { heard.emplace_back("completed"); });
        return entry;
    }

    Vec2 Where(std::string_view bone) const {
        return figure.CurrentPose().PlaceOf(*skeleton->FindBone(bone)).origin;
    }

    std::vector<std::string_view> Seen() const {
        std::vector<std::string_view> names;
        figure.CurrentPose().VisitSeen(*skeleton, [&](size_t picture, const Affine&, Color, Blend) {
            const std::string_view name = skeleton->pictures[picture].Name();
            // Keeps what follows the last slash, so field/figures/extras/flash becomes flash. A
            // name without a slash stays whole, since npos + 1 is 0.
            names.push_back(name.substr(name.rfind('/') + 1));
        });
        return names;
    }

    std::unique_ptr<Skeleton> skeleton;
    SkeletonAnimation& figure = world.CreateObject("puppet").Add<SkeletonAnimation>();
    std::vector<std::string> heard;
};

TEST_F(AnimationTest, OneLongStepDeliversEveryPassInOrder) {
    Play("swing", true);
    // Two whole passes and 0.1 of a third, so Begin is heard three times and the hip stands at 10.
    figure.Advance(2.1f);
    EXPECT_THAT(heard,
                ElementsAre("Begin", "Hit", "End", "completed", "Begin", "Hit", "End", "completed", "Begin"));
    EXPECT_NEAR(Where("hip").x, 10, 0.01);
}

TEST_F(AnimationTest, AOneShotCompletesOnceOnTimeAndHoldsItsLastFrame) {
    Play("swing", false);
    // At 59 of 60 frames the clip is just short of its end, so End must not have been heard yet.
    RunFrames(59);
    EXPECT_THAT(heard, ElementsAre("Begin", "Hit"));
    RunFrames(1);
    EXPECT_EQ(heard.back(), "completed");
    RunSeconds(3);
    EXPECT_THAT(heard, ElementsAre("Begin", "Hit", "End", "completed"));
    EXPECT_TRUE(figure.IsPlaying("swing"));
    EXPECT_FLOAT_EQ(Where("hip").x, 100);
}

TEST_F(AnimationTest, AClipReplacedByItsOwnEventSaysNothingMore) {
    // This second listener replaces the clip while its events are still being delivered. End lies
    // within the same step but must not follow.
    figure.event.Connect(&figure, [this](std::string_view name) {
        if (name == "Hit") figure.Play("idle", true);
    });
    const Ref<TrackEntry> swing = Play("swing", false);
    figure.Advance(5);
    EXPECT_THAT(heard, ElementsAre("Begin", "Hit"));
    EXPECT_FALSE(swing);
    // What was left of the 5 seconds is not spent on the new clip, which starts at 0.
    EXPECT_EQ(figure.Current()->time, 0);
}

TEST_F(AnimationTest, AQueuedClipWaitsForThePassAndItsDelayUnlessAnotherIsPlayed) {
    Play("idle", true);
    figure.Advance(1.5f);
    // Idle is at 1.5, so its pass ends at 2 and the delay runs to 2.25. At 2.2 idle still plays,
    // and at 2.35 swing has run for 0.1.
    figure.Queue("swing", false, 0.25f);
    const Ref<TrackEntry> dropped = figure.Queue("spin", false);
    figure.Advance(0.7f);
    EXPECT_TRUE(figure.IsPlaying("idle"));
    figure.Advance(0.15f);
    ASSERT_TRUE(figure.IsPlaying("swing"));
    EXPECT_NEAR(figure.Current()->time, 0.1, 1e-4);

    // Playing a clip outright clears the queue, so the reference to the waiting spin becomes
    // empty.
    figure.Play("idle", false);
    figure.Advance(5);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(figure.IsPlaying("idle"));
}

TEST_F(AnimationTest, AManualFigureMovesOnlyWhenSteppedAndSwitchedOn) {
    figure.manual = true;
    figure.timeScale = 2;
    const Ref<TrackEntry> swing = Play("swing", false);
    // Three ways of standing still follow: a manual figure ignores the world's frames, a state
    // scale of 0 stops it, and so does being switched off.
    RunSeconds(1);
    figure.stateTimeScale = 0;
    figure.Advance(1);
    figure.stateTimeScale = 0.25f;
    figure.SetActive(false);
    figure.Advance(1);
    EXPECT_THAT(heard, IsEmpty());

    figure.SetActive(true);
    figure.Advance(1);
    // One second times a timeScale of 2 times a stateTimeScale of 0.25.
    EXPECT_FLOAT_EQ(swing->time, 0.5f);
}

TEST_F(AnimationTest, TheAuthoredClipStartsAfreshWheneverItIsSwitchedOn) {
    Object& object =
        Build("{ name: wolf, SkeletonAnimation: { skeleton: wolf, clip: spawn, realTime: true } }");
    const SkeletonAnimation& wolf = *Instantiate(object).Get<SkeletonAnimation>();
    // With realTime set the clip runs on though the world's time stands still, and 30 frames make
    // half a second.
    world.time.scale = 0;
    RunFrames(30);
    EXPECT_NEAR(wolf.Current()->time, 0.5, 1e-4);
    wolf.SetActive(false);
    wolf.SetActive(true);
    EXPECT_TRUE(wolf.IsPlaying("spawn"));
    EXPECT_EQ(wolf.Current()->time, 0);
}

TEST_F(AnimationTest, BlendsFromWhatWasLastSeenByTheShorterTurn) {
    Play("swing", false);
    figure.Advance(1);
    Play("spin", true);  // Never shown.
    Play("idle", true);
    // Idle leaves the hip at 0, but the blend has only begun, so the pose last seen still holds in
    // full.
    EXPECT_FLOAT_EQ(Where("hip").x, 100);
    // Half of the 0.2 second blend has passed, which puts the hip halfway between 100 and 0.
    figure.Advance(0.1f);
    EXPECT_NEAR(Where("hip").x, 50, 0.01);

    figure.Advance(1);
    Play("spin", false);
    figure.Advance(1);
    Play("idle", true);
    figure.Advance(0.1f);
    // The hand lies straight to the right of the hip, so this angle is the hip's rotation. From
    // 350 to 0 the short way is from -10, and halfway is -5. The long way would give 175.
    EXPECT_NEAR(AngleOf(Where("hand") - Where("hip")), -5, 0.01);
}

TEST_F(AnimationTest, AFigureOutOfThePoolDoesNotRiseFromItsLastPose) {
    figure.manual = true;
    Play("swing", false);
    figure.Advance(1);
    figure.SetActive(false);
    figure.SetActive(true);
    Play("idle", true);
    // No blend this time: switching off and on forgets the pose at 100, so the hip is at its new
    // place at once.
    EXPECT_EQ(Where("hip").x, 0);
}

TEST_F(AnimationTest, AReachingBoneStaysOnItsTarget) {
    for (const char* clip : {"swing", "spin"}) {
        Play(clip, false);
        // In swing the hip is now 60 to the side and 30 above the foot, about 67 away, while the
        // ankle is authored 30 below it. Turning the leg alone would not bring the ankle there.
        figure.Advance(0.6f);
        EXPECT_LT(Distance(Where("ankle"), Where("foot")), 0.01) << clip;
    }
}

TEST_F(AnimationTest, SkinsShowAndTakeAwayPictures) {
    EXPECT_THAT(Seen(), ElementsAre("flash", "ring"));
    // The skin adds the splinters, drawn before the hand because they lie behind it, and its minus
    // sign removes the shield. The puppet defines no skin-base, yet that name is accepted where
    // gilded throws.
    figure.SetSkins(std::array<std::string_view, 2>{"skin-base", "broken"});
    EXPECT_THAT(Seen(), ElementsAre("dust", "flash"));
    EXPECT_THROW(figure.SetSkins(std::array<std::string_view, 1>{"gilded"}), std::invalid_argument);
    figure.Reset();
    EXPECT_THAT(Seen(), ElementsAre("flash", "ring"));
}

TEST_F(AnimationTest, EveryWayOfWritingAChannel) {
    // With a length of 1 the time is also the fraction of the clip. Outside its keys a channel
    // holds the nearest value. In the follow case 0.1 less the delay of 0.3 comes round to 0.8,
    // where b.x is 8, and 100 is added. The wave is at its lowest, 10 - 4.
    const struct {
        const char* channel;
        float time, expected;
    } cases[] = {
        {"a.x: 7", 0.3f, 7},
        {"a.x: { 40: 3, 60: 9 }", 0.1f, 3},
        {"a.x: { 40: 3, 60: 9 }", 0.9f, 9},
        {"a.x: { 0: 0, 100: 8 in }", 0.5f, 2},
        {"a.x: { 0: 0, 50: 8 step }", 0.49f, 0},
        {"a.x: { 0: 0, 50: 8 step }", 0.5f, 8},
        {"a.x: { 0: 0, 10: 8, 90: 8, 100: 20 }", 0.3f, 8},
        {"times: [0, 20, 100 out], a.x: [0, ~, 8]", 0.5f, 6},
        {"times: [0, 100 out], a.x: [0, 8 linear]", 0.5f, 4},
        {"a.x: { wave: 4, around: 10, cycles: 2, delay: 25 }", 0.5f, 6},
        {"b.x: { 0: 0, 100: 10 linear }, a.x: { follow: b.x, delay: 30, around: 100 }", 0.1f, 108},
        {"like: shared/biped/lunge, size: 2, a.x: { follow: body.x }", 0.45f, 34},
    };
    for (const auto& [channel, time, expected] : cases) {
        Become(std::string("{ bones: { a: { picture: field/figures/extras/flash }, b: {} }, ") +
               "clips: { test: { length: 1, " + channel + " } } }");
        figure.Play("test", false);
        figure.Advance(time);
        EXPECT_NEAR(Where("a").x, expected, 0.01) << channel << " at " << time;
    }
}

TEST_F(AnimationTest, AMistakeNamesItsLine) {
    // Lines are counted from 1 at the start of each text, and a message must name the line of the
    // faulty entry, not that of the block around it.
    const std::pair<std::string, const char*> cases[] = {
        {"bones:\n  a: { parent: nobody }", ":2: no bone named \"nobody\""},
        {"bones:\n  a: { picture: no/such }", ":2: "},
        {"bones:\n  a: { parent: b }\n  b: { reach: a }", ":3: the bone \"a\" depends on itself"},
        {"skins:\n  torn: [-cape]", ":2: no bone named \"cape\""},
        {"clips:\n  a: { root.x: 1 }", ":2: a clip needs a length"},
        {"clips:\n  a: { like: a }", ":2: this clip is like itself"},
        {"clips:\n  a:\n    length: 1\n    haed.x: 1", ":4: no bone named \"haed\""},
        {"clips:\n  a:\n    length: 1\n    root.spin: 1", ":4: \"root.spin\" is not a channel"},
        {"clips:\n  a:\n    length: 1\n    root.x: [1, 2]", ":4: 2 values for the clip's 0 times"},
        {"clips:\n  a:\n    length: 1\n    root.x: { 50: 1, 20: 2 }", ":4: keys must be in order"},
        {"clips:\n  a:\n    length: 1\n    events: { 120: Hit }", ":4: a time is a percentage"},
    };
    for (const auto& [yaml, message] : cases) {
        // The matcher calls this itself to catch the exception, so the loading must be wrapped and
        // not run beforehand.
        const auto load = [this, text = yaml] { Become(text); };
        EXPECT_THAT(load,
                    testing::ThrowsMessage<ContentError>(HasSubstr(std::string("puppet.yaml") + message)))
            << yaml;
    }
}

TEST_F(AnimationTest, EveryShippedSkeletonLoads) {
    for (const std::string& path : GetContent().List("skeletons", ".yaml")) {
        const std::string name = path.substr(path.find('/') + 1);
        // Files under shared/ are not loaded by themselves. Other skeletons borrow from them, as a
        // channel case above does with "like: shared/biped/lunge".
        if (name.starts_with("shared/")) continue;
        EXPECT_NO_THROW(Skeleton::Load(name)) << name;
    }
}

}  // namespace
}  // namespace tusk
