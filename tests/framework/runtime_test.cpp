// Timers, screen loading, events, singletons, the camera and the device: what needs a running world.
#include <gmock/gmock.h>

#include "framework/common/markers.h"
#include "framework/demo/pool_demo.h"
#include "framework/device/game_utils.h"
#include "framework/device/vx_native.h"
#include "framework/math/camera_helper.h"
#include "framework/scenes/scene_loader.h"
#include "framework/timing/frame_rate.h"
#include "platform/local/local_android.h"
#include "support/game_test.h"

namespace tusk::framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using TimerTest = GameTest;

TEST_F(TimerTest, AWaitCompletesOnceUnlessItBreaksOrGoes) {
    std::string heard;
    const auto start = [&heard](CustomWait& wait) {
        wait.waitTime = 2;
        // The offset counts as time already spent, so a wait of 2 seconds completes after 1.5.
        // After 0.5 seconds the progress is (0.5 + 0.5) / 2 = 0.5.
        wait.offsetTime = 0.5f;
        wait.onComplete = [&heard] { heard += "done "; };
        wait.onBreak = [&heard] { heard += "broke "; };
        wait.Run();
    };
    CustomWait plain, broken;
    auto dropped = std::make_unique<CustomWait>();
    broken.breakCondition = [&plain] { return plain.GetProgress() > 0.6f; };
    // Starting plain twice must still give one completion.
    for (CustomWait* wait : {&plain, &plain, &broken, dropped.get()}) start(*wait);

    RunSeconds(0.5f);
    EXPECT_NEAR(plain.GetProgress(), 0.5f, 1e-4f);
    // A wait that is destroyed while it runs calls neither of its callbacks, so it adds nothing to
    // the text.
    dropped.reset();
    // Together with the first 30 frames this makes 89, one short of the 90 in 1.5 seconds. By then
    // broken has stopped, as plain passed 0.6.
    RunFrames(59);
    EXPECT_EQ(heard, "broke ");
    RunFrames(1);
    EXPECT_FALSE(plain.IsRunning() || broken.IsRunning());
    RunSeconds(3);
    EXPECT_EQ(heard, "broke done ");
}

TEST_F(TimerTest, AnUpdateRepeatsAndANegativeIntervalIsOneFrame) {
    // The offset shortens each cycle: 0.29 - 0.1 = 0.19 seconds is 11.4 frames, rounded up to 12,
    // and five of those fill the 60 frames. Zero and negative intervals give a cycle in each
    // frame.
    for (const auto& [interval, cycles] : {std::pair(0.29f, 5), {0.f, 60}, {-1.f, 60}}) {
        int begun = 0, ended = 0;
        CustomUpdate update;
        update.interval = interval;
        update.timeOffset = 0.1f;
        update.onFirstUpdate = [&begun] { ++begun; };
        update.onLateUpdate = [&ended] { ++ended; };
        update.Run();
        RunSeconds(1);
        // A new cycle begins as soon as one ends, so there is one more beginning than there are
        // ends.
        EXPECT_EQ(std::pair(begun, ended), std::pair(cycles + 1, cycles));
    }

    auto brief = std::make_unique<CustomUpdate>();
    // The callback destroys the update that is calling it, so the update must not touch its own
    // members after the call returns.
    brief->onLateUpdate = [&brief] { brief.reset(); };
    brief->Run();
    RunFrames(3);
    EXPECT_EQ(brief, nullptr);
}

TEST_F(TimerTest, ACountdownFinishesOnlyPastItsTarget) {
    int finished = 0;
    MiscTimer timer;
    timer.onFinished = [&finished] { ++finished; };
    timer.Start(0);
    timer.Update(1);
    EXPECT_TRUE(timer.IsFinished());

    Time().scale = 2;
    timer.Start(1);
    // Scaled by 2 this adds exactly 1, and reaching the target is not enough: the timer still runs
    // until it is passed.
    timer.UpdateWithTimeScale(0.5f);
    EXPECT_TRUE(timer.IsRunning());
    for (int step = 0; step < 2; ++step) timer.Update(5);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(timer.RemainTime(), 0);

    MiscTimerJob job;
    job.Init();
    job.Start(1);
    // The job goes by the frame's own delta and ignores the argument.
    job.Update(99);
    EXPECT_EQ(job.GetElapsedTime(), Time().delta);
}

TEST_F(TimerTest, ABenchmarkCountsWholeSecondsAfterItsDelay) {
    std::vector<std::array<int, 3>> results;
    const auto note = [&](int fps, int minFps, int maxFps) { results.push_back({fps, minFps, maxFps}); };
    // Half a second holds no whole second to count, so the result keeps its starting values: 0, a
    // minimum of 1000 and a maximum of 0.
    Benchmark::Instance().StartBenchmark(0.5f, note);
    RunSeconds(1);

    // One second of delay and two of counting end after 3, so there is no new result at 2.5 but
    // there is one at 4.5.
    Benchmark::Instance().StartBenchmark(2, note, 1);
    RunSeconds(2.5f);
    EXPECT_EQ(results.size(), 1U);
    RunSeconds(2);
    EXPECT_EQ(results, (std::vector<std::array<int, 3>>{{0, 1000, 0}, {60, 60, 60}}));
}

using SceneLoaderTest = GameTest;

TEST_F(SceneLoaderTest, WaitsOutItsFixedTimeWithABarThatOnlyRises) {
    std::vector<float> bar;
    int completed = 0;
    const auto load = [&] {
        return SceneLoader::LoadScene(
            Owner::Forever(), "PoolDemo", false, true, [&](float p) { bar.push_back(p); },
            [&] { ++completed; }, 3);
    };
    // With the time scale at zero the load must still advance, which shows that it runs on
    // unscaled time.
    Time().scale = 0;
    const auto operation = load();
    RunSeconds(1.5f);
    EXPECT_NEAR(bar.back(), 0.9f, 0.01f);
    // This is 2.9 of the 3 seconds, and the screen must not appear before they are over.
    RunSeconds(1.4f);
    EXPECT_FALSE(SceneLoader::IsLoaded("PoolDemo"));
    RunSeconds(0.2f);
    EXPECT_EQ(world.ScreenName(), "PoolDemo");
    EXPECT_TRUE(operation->isDone);
    EXPECT_TRUE(std::ranges::is_sorted(bar));
    EXPECT_EQ(std::tuple(bar.front(), bar.back(), completed), std::tuple(0.f, 1.f, 1));

    // The screen is loaded already, so there is no operation to return, but the completion
    // callback still runs.
    EXPECT_EQ(load(), nullptr);
    EXPECT_EQ(completed, 2);
}

TEST_F(SceneLoaderTest, AddsAScreenWhenAllowedAndTakesItAwayAgain) {
    const Ref<Object> standing = world.CreateObject("standing");
    // The last argument holds the screen back: however many frames pass, it appears only after
    // allowSceneActivation is set.
    const auto operation = SceneLoader::LoadScene(Owner::Forever(), "PoolDemo", true, false);
    RunFrames(5);
    EXPECT_EQ(world.Find<DemoScene>(), nullptr);
    operation->allowSceneActivation = true;
    RunFrames(2);
    EXPECT_NE(world.Find<DemoScene>(), nullptr);

    bool gone = false;
    // The callback looks for the scene itself, which proves that it runs after the removal and not
    // when it is requested.
    SceneLoader::UnloadScene(Owner::Forever(), "PoolDemo", {}, [&] { gone = !world.Find<DemoScene>(); });
    RunFrames(4);
    EXPECT_TRUE(gone);
    EXPECT_TRUE(standing);
    EXPECT_FALSE(SceneLoader::IsLoaded("PoolDemo"));
}

TEST_F(SceneLoaderTest, AScreenMayAddAnotherAsItLoads) {
    // This handler adds a screen whenever one is loaded. It would go on without end if an added
    // screen raised the same event.
    world.screenLoaded.Connect(Owner::Forever(), [] { SceneLoader::LoadScene("PoolDemo", true); });
    for (int round = 0; round < 2; ++round) {
        // A load that replaces also clears what was added before, so the second round ends with
        // two scenes and not four.
        SceneLoader::LoadScene("PoolDemo", false);
        RunFrames(1);
    }
    EXPECT_EQ(world.FindAll<DemoScene>().size(), 2U);

    SceneLoader::UnloadScene(Owner::Forever(), "PoolDemo");
    RunFrames(4);
    EXPECT_EQ(world.FindAll<DemoScene>().size(), 1U);
}

struct Knock : BaseEvent {};
struct LoudKnock : Knock {};

struct Porter : Component {
    void Answer(const Knock& /*knock*/) { ++answered; }
    // Takes away another handler of the same object while the event is still being delivered.
    void Leave(const Knock& /*knock*/) { EventDispatcher::Instance().RemoveListener(this, &Porter::Answer); }

    int answered = 0;
};

using TypedEventTest = GameTest;

TEST_F(TypedEventTest, ReachesEachListenerOfItsExactTypeOnce) {
    EventDispatcher& events = EventDispatcher::Instance();
    Porter &loyal = world.CreateObject("a").Add<Porter>(), &idle = world.CreateObject("b").Add<Porter>();
    // Leave is added before Answer, so it runs first and idle's Answer is gone before its turn
    // comes. Its count stays at 0.
    events.AddListener(&idle, &Porter::Leave);
    for (Porter* porter : {&loyal, &loyal, &idle}) events.AddListener(porter, &Porter::Answer);
    // Adding loyal's handler twice counts once: idle has two entries and loyal one.
    EXPECT_EQ(events.DelegateLookupCount(), 3);

    events.Raise(Knock());
    // Listeners are matched by exact type, so this event, though derived from Knock, reaches none
    // of them.
    events.Raise(LoudKnock());
    EXPECT_EQ(std::pair(loyal.answered, idle.answered), std::pair(1, 0));

    loyal.GetObject().Destroy();
    RunFrames(1);
    // The entry of the destroyed porter has gone after this raise, which leaves only idle's Leave.
    events.Raise(Knock());
    EXPECT_EQ(events.DelegateLookupCount(), 1);
}

TEST_F(TypedEventTest, TheRouterWorksOnlyBetweenItsStartAndItsReset) {
    Porter& porter = world.CreateObject("a").Add<Porter>();
    const auto listenAndKnock = [&porter] {
        GameUtils::AddHandler(&porter, &Porter::Answer);
        GameUtils::RaiseMessage(Knock());
    };
    // Before the router has started, both adding a handler and raising a message do nothing, so
    // this handler is not kept for later.
    listenAndKnock();
    GameUtils::EventHandlerIni();
    listenAndKnock();
    GameUtils::RemoveHandler(&porter, &Porter::Answer);
    GameUtils::RaiseMessage(Knock());
    GameUtils::EventHandlerReset();
    // After the reset it is as before the start: the only answer counted is the one from between
    // the two.
    listenAndKnock();
    EXPECT_EQ(porter.answered, 1);
}

struct Warden : LocalSingleton<Warden> {};

using LookupTest = GameTest;

TEST_F(LookupTest, SingletonsAndServicesAreFoundOrReported) {
    const LogCapture log;
    EXPECT_EQ(Warden::Instance(), nullptr);
    EXPECT_THAT(log.errors, ElementsAre("NO SINGLETON FOUND"));
    for (const char* name : {"first", "second", "third"}) world.CreateObject(name).Add<Warden>();
    // The surplus wardens are gone after a frame, and the one left is the one Instance() gives.
    RunFrames(1);
    EXPECT_THAT(world.FindAll<Warden>(), ElementsAre(Warden::Instance()));
    // The two singleton templates hold separate objects even for the same type.
    EXPECT_NE(&SingletonClass<Knock>::Instance(), &Utilities::Singleton<Knock>::Instance());

    ServiceLocator& services = ServiceLocator::Instance();
    const auto loud = std::make_shared<LoudKnock>();
    // A service is filed under the type named here and not under that of the object, so asking for
    // LoudKnock fails although the object is one.
    services.Register<Knock>(loud);
    EXPECT_EQ(services.GetService<Knock>(), loud);
    EXPECT_THAT([&] { services.GetService<LoudKnock>(); },
                testing::ThrowsMessage<std::invalid_argument>("Type 'LoudKnock' has not been registered."));
}

TEST_F(LookupTest, AnEventMarkerIsPlacedByNameAndKeepsOneCopy) {
    Build("{ children: [{ OnSkinWitchChange: }, { OnSkinWitchChange: }] }");
    RunFrames(1);
    EXPECT_EQ(world.FindAll<GameEvent::OnSkinWitchChange>().size(), 1U);
    const GameEvent::OnResourceChange& made = GameEvent::OnResourceChange::Instance();
    // Instance() creates the marker when there is none, and Existing() then finds that same
    // object.
    EXPECT_EQ(GameEvent::OnResourceChange::Existing(), &made);
}

TEST_F(LookupTest, AssetsAreFoundByNameOrPositionOrElseTheDefault) {
    const auto assets = Read<ExampleAssetsCollection>(Data::Parse(R"(
        icons: [~, icons/ui/coin]
        prefabs: { source: [demo/red-cube], defaultAsset: demo/blue-cube })",
                                                                  "assets"));
    // GetAsset ignores case in names, while GetAssetIndex below wants an exact match and logs an
    // error when it finds none.
    EXPECT_EQ(assets.icons.GetAsset("icons/ui/COIN"), assets.icons.GetAsset(1));

    const LogCapture log;
    EXPECT_EQ(assets.icons.GetAssetIndex("icons/ui/COIN"), -1);
    // The source holds one entry, so index 1 is out of range: the default is returned and the
    // error logged.
    EXPECT_EQ(assets.prefabs.GetAsset(1).Path(), "demo/blue-cube");
    EXPECT_THAT(log.errors,
                ElementsAre("Not found Picture with name icons/ui/COIN", "Index 1 Template is invalid!"));
}

using CameraHelperTest = GameTest;

TEST_F(CameraHelperTest, AgreesWithWhatIsDrawn) {
    using namespace CameraHelper;
    Use<Display>().size = {1000, 500};
    // A height of 20 on a display twice as wide as high shows 40 units across, so the view runs
    // from 80 to 120 and from -5 to 15.
    const Camera& camera = *Build("{ at: [100, 5], Camera: { height: 20 } }").Get<Camera>();
    EXPECT_EQ(ScreenPointToWorldPoint(camera, camera.ToScreen() * Vec2(90, 10)), Vec2(90, 10));
    // The point lies 10 left of the centre and 10 above it: -10 / 40 * 200 = -50 and 10 / 20 * 100
    // = 50.
    EXPECT_EQ(WorldPointToCanvasPoint(camera, {90, 15}, Build("{ size: [200, 100] }")), Vec2(-50, 50));
    // This is the exact corner of the view, and the border counts as inside.
    EXPECT_TRUE(InsideOrthographicCamera(camera, {120, -5}));
    EXPECT_FALSE(InsideCamera({123, 5}, camera, 0, 0.1f));
    // The margins are shares of the view, first across and then up. A tenth of 40 allows 4 units,
    // enough for a point 3 beyond the right edge; the same share given for the height does not
    // help it.
    EXPECT_TRUE(InsideCamera({123, 5}, camera, 0.1f, 0));
}

using DeviceTest = GameTest;

TEST_F(DeviceTest, CountsDownToAServersTime) {
    // The result is the time left, so the world's clock stands at noon here.
    EXPECT_EQ(GameUtils::StringServerToDate("2026-03-01T13:30:00.250Z"), "01:30:00");
    // More than a day remains, but only hours, minutes and seconds are shown and the days are
    // dropped.
    EXPECT_EQ(GameUtils::StringServerToDate("2026-03-09T11:59:59."), "23:59:59");
    // A time that has passed, one without a fraction, an impossible month and text with no time in
    // it give an empty result.
    for (const char* none : {"2026-03-01T11:59:59.0", "2026-03-01T13:30:00", "2026-13-01T13:30:00.0", "."}) {
        EXPECT_EQ(GameUtils::StringServerToDate(none), "");
    }
}

TEST_F(DeviceTest, TheStandInAnswersEveryCallOfTheBridge) {
    const LogCapture log;
    EXPECT_TRUE(VxNative::isAppInstalled("tusk-and-tower"));
    EXPECT_FALSE(VxNative::isAppInstalled("com.example.absent"));
    EXPECT_EQ(VxNative::getMarketLink("com.example"), "market://details?id=com.example");
    EXPECT_GT(VxNative::getMillisSinceBoot(), 0);
    EXPECT_EQ(VxNative::getVersionCode(), 1);
    // The answer depends on the machine, so the call is only expected to log no error.
    VxNative::isOnline();
    VxNative::showToast("Saved");
    EXPECT_THAT(log.infos, ElementsAre("Toast: Saved"));
    EXPECT_THAT(GameUtils::GetAndroidDeviceID(), testing::MatchesRegex("[0-9a-f]{32}"));
    // The pattern also accepts an empty text, for a machine that yields no address.
    EXPECT_THAT(GameUtils::MACAddress(), testing::MatchesRegex("([0-9A-F][0-9A-F])*"));
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(DeviceTest, AMissingPlugInIsReportedAndTheSystemStillAnswers) {
    // Finds only the classes of the system, so the plug-in is missing, and answers each static
    // call with the same text.
    struct BarePhone : LocalAndroidRuntime {
        std::optional<JavaClass> FindClass(std::string_view path) override {
            return path.starts_with("android/") ? LocalAndroidRuntime::FindClass(path) : std::nullopt;
        }
        JavaValue CallStatic(JavaMethod /*method*/, const JavaArguments& /*arguments*/) override {
            return "a";
        }
    };
    // The runtime has to be in place before the first call, as the calls below must go through it.
    world.Provide<AndroidRuntime>(std::make_shared<BarePhone>());

    const LogCapture log;
    EXPECT_EQ(VxNative::getMarketLink("com.example"), "");
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("VxNative is missing")));
    // The ID is derived from the "a" that the runtime returns, which makes it the same on each
    // run.
    EXPECT_EQ(GameUtils::GetAndroidDeviceID(), "0cc175b9c0f1b6a831c399e269772661");
}

}  // namespace
}  // namespace tusk::framework
