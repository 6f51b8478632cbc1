// The login calendar, the lucky wheel and the free gems.
#include "engine/draw/text.h"
#include "meta/menu_test.h"

namespace tusk {
namespace {

using LoginTest = MenuTest;

// The clock starts one minute before the year ends, so the relaunch still falls on the same date
// and the first date of the loop is the next calendar day, in a new year.
TEST_F(LoginTest, OneDayIsClaimedOnEachCalendarDayAndMissingSomeLosesNothing) {
    driver.SetClock({2026, 12, 31, 23, 59});
    GoHome();
    TapAndWait("BgStartGame.DailyStart");
    EXPECT_FALSE(Ready("DailyLogin.btnDay[1]"));
    TapAndWait("DailyLogin.btnDay[0]");
    KillAndReturn();
    TapAndWait("BgStartGame.DailyStart");
    // Both taps must do nothing, since the date has not changed: the 200 gems come from the single
    // claim before the kill, and dailyLogin still holds 0, the index of the last day claimed.
    for (const char* day : {"DailyLogin.btnDay[0]", "DailyLogin.btnDay[1]"}) TapAndWait(day);
    EXPECT_EQ(GameSave::PlayerGem, 200);
    EXPECT_EQ(GameSave::dailyLogin, 0);

    int day = 0;
    // The steps are one day on, a whole year to the same day and month, some weeks, and one day
    // back. A change of date in either direction opens exactly one more day, however long the gap.
    for (const DateTime when :
         {DateTime(2027, 1, 1), DateTime(2028, 1, 1), DateTime(2028, 2, 9), DateTime(2028, 2, 8)}) {
        TapAndWait("DailyLogin.back");
        driver.SetClock(when);
        TapAndWait("BgStartGame.DailyStart");
        TapAndWait("DailyLogin.btnDay[" + std::to_string(++day) + "]");
        EXPECT_EQ(GameSave::dailyLogin, day);
        // Index 3, the fourth day, is the one claim in this loop whose reward shows gems.
        EXPECT_EQ(Shows("RewardDailyQuest.Gem"), day == 3) << "day " << day + 1;
        TapAnywhere();
    }
}

class WheelTest : public MenuTest {
protected:
    // Adding up coins, gems and spell charges lets a test measure a prize as one difference,
    // whichever kind it was.
    static int Winnings() { return GameSave::PlayerCoin + GameSave::PlayerGem + SpellsOwned(); }

    void OpenWheel() {
        GoHome();
        TapAndWait("UIHome.LuckyWheel");
    }

    /// The label of the piece that is highest on the screen.
    std::string UnderPointer() {
        // The face needs at least one label, because max over an empty range is undefined.
        const auto labels = driver.Find("PickerWheel.face").GetAllInChildren<Text>();
        return std::ranges::max(labels, {}, [](Text* label) { return label->GetObject().WorldPosition().y; })
            ->text;
    }
};

TEST_F(WheelTest, ItStopsOnWhatItPaysAndThenAsksForAnAd) {
    // Twelve free spins serve passes 0 to 11. Passes 12 and 13 go through the ad button and must
    // not push the count below 0.
    driver.Save().Set("KEY_NumberLuckyWheel", 12);
    OpenWheel();
    for (int spin = 0; spin < 14; ++spin) {
        const std::string button = spin < 12 ? "UiLuckyWheel.Spin" : "UiLuckyWheel.SpinAds";
        const int before = Winnings();
        TapAndWait(button);
        TapAndWait(button);  // Does nothing while it turns.
        driver.Until("the prize", [] { return Shows("RewardDailyQuest"); });
        const int won = Winnings() - before;
        // A gain of exactly 1 can only be a spell charge, whose piece carries a word; a gain of
        // 100 must stand under a piece reading "100".
        EXPECT_EQ(UnderPointer(), won == 1 ? "Spell" : std::to_string(won));
        TapAnywhere();
        EXPECT_EQ(Reads("UiLuckyWheel.coin"), std::to_string(GameSave::PlayerCoin));
    }
    EXPECT_EQ(GameSave::numberLuckyWheel, 0);
}

TEST_F(WheelTest, AKillWhileItTurnsKeepsThePrizeAndASkippedAdDoesNotSpin) {
    OpenWheel();
    TapAndWait("UiLuckyWheel.Spin");
    driver.Kill();
    OpenWheel();
    const int won = Winnings();
    // The prize is already in the save when the wheel begins to turn, and so is the loss of the
    // free spin.
    EXPECT_GT(won, 0);
    EXPECT_FALSE(Shows("UiLuckyWheel.Spin"));

    driver.Services().ads = ServiceScript::Ads::Skip;
    TapAndWait("UiLuckyWheel.SpinAds", 6);
    EXPECT_EQ(Reads("UiLuckyWheel.txt"), "Video Is Not Available");
    EXPECT_EQ(Winnings(), won);
}

class FreeGemsTest : public MenuTest {
protected:
    void ClaimStep(int step) {
        TapAndWait("FreeGemPopup.freeGemBtn", 0.1f);
        TapAndWait("FreeGemPopup.clickBtnFreeGem[" + std::to_string(step) + "]");
    }

    // Brackets the end of the wait: for 117 the button must be closed after 112 seconds and open
    // after 118.
    void ExpectWaitOf(float seconds) {
        driver.Wait(seconds - 5);
        EXPECT_FALSE(Ready("FreeGemPopup.freeGemBtn"));
        driver.Wait(6);
        EXPECT_TRUE(Ready("FreeGemPopup.freeGemBtn"));
    }
};

TEST_F(FreeGemsTest, TheWaitRunsOnAcrossScreensAndLaunches) {
    GoHome();
    EXPECT_EQ(Reads("FreeGemPopup.gemRewardTxt"), "+10 GEMS");
    ClaimStep(0);
    EXPECT_EQ(Reads("FreeGemPopup.timerTxt"), "04:58");
    driver.Wait(60);
    TapAndWait("UIHome.battlePassBtn", 60);
    TapAndWait("Ui_BattlePass.back", 60);
    driver.Quit();
    GoHome();
    // Of the 300 seconds, three minutes passed on the screens and 1.2 went after the claim and
    // again in GoHome, which leaves about 117.6.
    ExpectWaitOf(117);
    ClaimStep(1);
    EXPECT_EQ(GameSave::PlayerGem, 25);
}

TEST_F(FreeGemsTest, ASkippedAdPaysNothingAndStartsTheWaitAgain) {
    driver.Save().Set("KEY_CURRENT_FREE_GEM_DONE", 1);
    // A full 300 seconds lets the second step be taken at once.
    driver.Save().Set("KEY_CURRENT_FREE_GEM_SECOND_DONE", 300.f);
    driver.Services().ads = ServiceScript::Ads::Skip;
    GoHome();
    ClaimStep(1);
    EXPECT_TRUE(Shows("FreeGemPopup.internetPopup"));
    KillAndReturn();
    EXPECT_EQ(Reads("FreeGemPopup.timerTxt"), "04:58");
    EXPECT_EQ(GameSave::PlayerGem, 0);
}

TEST_F(FreeGemsTest, AfterTheLastStepTheOfferIsGoneUntilMidnight) {
    driver.Save().Set("KEY_CURRENT_FREE_GEM_DONE", 4);
    driver.Save().Set("KEY_CURRENT_FREE_GEM_SECOND_DONE", 1800.f);
    GoHome();
    driver.Tap("FreeGemPopup.freeGemBtn");
    driver.SetClock({2026, 3, 1, 21, 15, 29});
    driver.Wait(0.5f);
    // From 21:15:29 to midnight is 2:44:31; half a second later 2:44:30.5 is left, and the
    // fraction is dropped.
    EXPECT_EQ(Reads("CountdownTimer.txtResetFreeGem"), "Time Reset :    2:44:30");
    TapAndWait("FreeGemPopup.clickBtnFreeGem[4]");
    EXPECT_EQ(GameSave::PlayerGem, 50);
    EXPECT_FALSE(Shows("UIHome.freeGem"));

    KillAndReturn();
    EXPECT_FALSE(Shows("UIHome.freeGem"));
    // Midnight itself already counts as the new day, and the offer begins again at its first step.
    KillAndReturn(DateTime(2026, 3, 2));
    EXPECT_EQ(Reads("FreeGemPopup.gemRewardTxt"), "+10 GEMS");
}

}  // namespace
}  // namespace tusk
