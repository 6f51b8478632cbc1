// What surrounds the game proper, played through real taps: the start-up screen, the settings popup,
// and the placeholder ad and store.
#include <gmock/gmock.h>

#include <fstream>

#include "engine/audio/audio.h"
#include "engine/draw/text.h"
#include "engine/ui/bar.h"
#include "engine/ui/button.h"
#include "platform/preferences.h"
#include "platform/store.h"
#include "playtest/driver.h"
#include "services/ads/ads_helper.h"
#include "services/loading.h"
#include "support/world_test.h"

namespace tusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Runs the shell through a Driver on a temporary save folder. Answers from ads and purchases
// arrive later through record, which appends them to answers in the order they come.
class ShellTest : public testing::Test {
protected:
    // An empty remote configuration, written before the test body first uses the driver.
    ShellTest() { std::ofstream(folder.path + "/remote-config.json") << "{}"; }

    // Builds the popup on a canvas of its own, so a test can open it whatever screen is loaded.
    void OpenSettings() {
        Object& canvas = BuildObject(Data::Parse("{ use: ui/screen, Canvas: { order: 10 } }", "test.yaml"));
        Instantiate(Template("shell/settings-popup"), &canvas).SetActive(true);
        driver.Wait(0.4f);
    }

    void AskForReward() {
        AdsHelper::__ShowVideoRewardedAd(Owner::Forever(), "FreeGem", record);
        driver.Wait(0.4f);
    }

    TempFolder folder;
    Driver driver{TestContent(), {.saveFolder = folder.path}};
    std::vector<bool> answers;
    const std::function<void(bool)> record = [this](bool answer) { answers.push_back(answer); };
};

TEST_F(ShellTest, HomeLoadsInTheFrameAfterTheBarFills) {
    const Bar& bar = *driver.Find("LoadingStartGame.loading").Get<Bar>();
    driver.Until("a full bar", [&] { return bar.Value() >= 100; });
    // 100 / 24 is about 4.17 seconds, so the bar fills at 24 a second; 0.05 leaves room for the
    // frame in which it gets there.
    EXPECT_NEAR(Time().now, 100 / 24.0, 0.05);
    EXPECT_EQ(driver.Game().ScreenName(), "Startup");
    // A single step, so a load that took even one frame more would fail.
    driver.Game().Step();
    EXPECT_EQ(driver.Game().ScreenName(), "Home");
}

TEST_F(ShellTest, EveningBeginsAtFourAndIsDecidedOnce) {
    driver.SetClock({2026, 3, 1, 15, 59, 59});
    // Two seconds carry the clock from 15:59:59 past 16:00 while the screen is up, and the night
    // background must stay off.
    driver.Wait(2);
    EXPECT_FALSE(driver.Find("LoadingStartGame._bgNights").IsActive());
    // After this the next Find meets a new launch, which begins after four and so chooses the
    // night.
    driver.Quit();
    EXPECT_TRUE(driver.Find("LoadingStartGame._bgNights").IsActive());
    EXPECT_FALSE(driver.Find("LoadingStartGame._bgMorning").IsActive());
}

TEST_F(ShellTest, ALaunchOnANewDayRestoresTheAllowancesAtOnce) {
    // The count is zeroed and the clock moved between two launches, so anything but 0 afterwards
    // was restored by the launch itself.
    const auto allowanceAfterLaunchAt = [this](DateTime now) {
        driver.Quit();
        driver.Save().Set("KEY_TECH_ADS_RANDOM_UPGRADE_PER_DAY", 0);
        driver.SetClock(now);
        return driver.Game().Get<Preferences>().GetInt("KEY_TECH_ADS_RANDOM_UPGRADE_PER_DAY");
    };
    EXPECT_EQ(allowanceAfterLaunchAt({2020, 5, 5, 9}), 0);
    // 23:00 is still the same calendar day, so the 0 stands. 1:00 is only two hours later but on
    // the next date, so the count returns to 3.
    EXPECT_EQ(allowanceAfterLaunchAt({2020, 5, 5, 23}), 0);
    EXPECT_EQ(allowanceAfterLaunchAt({2020, 5, 6, 1}), 3);
}

TEST_F(ShellTest, AllFiveTipsComeUpEachWithItsOwnRunner) {
    std::set<std::pair<std::string, std::string>> seen;
    // The choice is random. If the five tips are equally likely, a given one is missed forty times
    // with a chance of 0.8^40, about 0.00013.
    for (int i = 0; i < 40; ++i) {
        driver.Game().LoadScreen("Startup");
        driver.Game().Step();
        seen.emplace(driver.Find("LoadingStartGame.texttut").Get<Text>()->text,
                     driver.Find("LoadingStartGame.loading").Get<Bar>()->handle->name);
    }
    // Pairs are counted, so a tip that turned up with two different runners would add a sixth.
    EXPECT_EQ(seen.size(), 5);
}

TEST_F(ShellTest, TheOtherLoadersReachTheirScreens) {
    // The saved Level decides where LoadLevel goes: 2 leads to Startup and 0 to Home.
    driver.Save().Set("Level", 2);
    driver.Game().CreateObject("jump").Add<LoadLevel>();
    driver.Wait(0.1f);
    EXPECT_EQ(driver.Game().ScreenName(), "Startup");
    driver.Save().Set("Level", 0);
    driver.Game().CreateObject("jump").Add<LoadLevel>();
    driver.Wait(0.1f);
    EXPECT_EQ(driver.Game().ScreenName(), "Home");

    PanelLoading::LoadScene("Home");
    driver.Wait(0.1f);
    const Ref<Object> panel = BuildObject(Data::Parse("{ PanelLoading: { img_process: . } }", "test.yaml"));
    driver.Wait(0.9f);
    // The Ref turns null once its object is destroyed. The panel is alive after 0.9 seconds and
    // gone after 1.2, so it lasts about one second.
    EXPECT_TRUE(panel);
    driver.Wait(0.3f);
    EXPECT_FALSE(panel);
}

TEST(SaveNoticeTest, TheNewsOfAnUnreadableSaveFollowsThePlayerHome) {
    const TempFolder folder;
    // Written before the driver exists, so the very first launch meets the broken file.
    std::ofstream(folder.path + "/save.db") << "not a database, though long enough to pass for one";
    const LogCapture log;
    Driver driver(TestContent(), {.saveFolder = folder.path});
    driver.UntilScreen("Home");
    driver.UntilText("could not be read");
    EXPECT_TRUE(log.errors.empty());
}

TEST(SaveNoticeTest, AWriteThatFailsIsToldAndTheRunNeverPassesForSaved) {
    const TempFolder folder;
    const LogCapture log;
    Driver driver(TestContent(), {.saveFolder = folder.path});
    driver.UntilScreen("Home");
    // Made only after Home is reached, so the launch itself succeeds. It lasts to the end of the
    // test, so the write in Quit fails too.
    const FullDisk full;
    driver.Tap("UIHome.settingBtn");
    driver.Tap("UISetting.toggleMusic");
    driver.Tap("UISetting.okBtn");
    driver.UntilText("could not be saved");
    EXPECT_FALSE(driver.Save().IsSaved());
    // Quit has to throw, or a test that relies on the save would carry on as if it had been
    // written.
    EXPECT_THAT([&] { driver.Quit(); }, ThrowsMessage<PlayError>(HasSubstr("could not be written")));
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(ShellTest, TheSettingsMuteMusicAndSoundAndAreRemembered) {
    for (const auto& [bus, toggle] :
         {std::pair(Bus::Music, "UISetting.toggleMusic"), {Bus::Sound, "UISetting.toggleSound"}}) {
        // Makes sure that a game is running, since the first round ends with Kill and OpenSettings
        // builds its objects in the running world.
        driver.Game();
        OpenSettings();
        driver.Tap(toggle);
        EXPECT_EQ(Use<Mixer>().Volume(bus), -80);
        // Killed rather than quit, so the setting must have reached the save when the toggle
        // changed.
        driver.Kill();

        EXPECT_EQ(driver.Game().Get<Mixer>().Volume(bus), -80);
        OpenSettings();
        // This toggle was built in the new run, so it can be off only because OnEnable read the
        // stored volume.
        EXPECT_FALSE(driver.Find(toggle).Get<Toggle>()->IsOn());
        driver.Tap(toggle);
        EXPECT_EQ(Use<Mixer>().Volume(bus), 1);

        const Object& popup = driver.Find("UISetting");
        driver.Tap("UISetting.okBtn");
        EXPECT_FALSE(popup.IsActive());
    }
}

TEST_F(ShellTest, TheAdCardPaysOnlyAfterItsCountdownAndHoldsTheGameMeanwhile) {
    driver.Services().ads = ServiceScript::Ads::Manual;
    driver.Wait(0.5f);
    AskForReward();
    EXPECT_EQ(Time().scale, 0);
    // With the 0.4 seconds of AskForReward this makes 2.7, and closing does not pay. Below it is
    // 0.4 + 2.7 = 3.1, and either button pays, so the countdown ends between the two. It runs
    // although the time scale is 0.
    driver.Wait(2.3f);
    driver.Tap("AdCard.closeBtn");
    driver.Wait(0.2f);
    EXPECT_EQ(Time().scale, 1);

    for (const char* button : {"AdCard.collectBtn", "AdCard.closeBtn"}) {
        AskForReward();
        driver.Wait(2.7f);
        driver.Tap(button);
        driver.Wait(0.2f);
    }
    EXPECT_THAT(answers, ElementsAre(false, true, true));
}

TEST_F(ShellTest, AnInterstitialOutlivesAScreenLoadAndClosesAtOnce) {
    driver.Services().ads = ServiceScript::Ads::Manual;
    driver.Wait(0.5f);
    AdsHelper::Instance().ShowInterstitialAd({.OnDone = record});
    // The load replaces the screen under the ad; the card must survive it and still deliver its
    // answer.
    driver.Game().LoadScreen("Home");
    driver.Wait(0.1f);
    driver.Tap("AdCard.continueBtn");
    driver.Wait(0.2f);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_EQ(Time().scale, 1);
}

TEST_F(ShellTest, TheStoreSheetSellsOnlyWhatIsConfirmed) {
    // Manual, so the purchase waits for a button; the price on the sheet shows that it is open.
    driver.Services().store = ServiceScript::Purchases::Manual;
    for (const char* button : {"StoreSheet.cancelBtn", "StoreSheet.buyBtn"}) {
        driver.Game().Get<Store>().Purchase(Owner::Forever(), {"gems", "500 Gems", "$4.99"}, record);
        driver.UntilText("$4.99");
        driver.Tap(button);
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

}  // namespace
}  // namespace tusk
