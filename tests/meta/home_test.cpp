/*
 * Checks what the home screen shows, locks or opens for a given save, clock and remote
 * configuration. Tests mostly write keys before the launch and then read the buttons, and relaunch
 * to see what has been remembered. The rating tests fight no battle: they set the outcome in the
 * running game and load Home again, which decides on the prompt as it comes up. A prompt can then
 * be refused, answered with five stars or turned into feedback.
 */
#include "battle/game_manager.h"
#include "menu_test.h"

namespace tusk {
namespace {

class HomeTest : public MenuTest {
protected:
    // The first GoHome makes sure the game is running before its state is touched. Both values
    // must be set before Home is loaded again, and the last GoHome gives the prompt time to
    // appear.
    void ReturnFromBattle(bool won) {
        GoHome();
        GameSave::IsCanShowRatingPopup = true;
        GameManager::Instance().isWinning = won;
        driver.Game().LoadScreen("Home");
        GoHome();
    }
};

TEST_F(HomeTest, ANewPlayerIsOfferedOnlyTheTutorial) {
    // Undoes what the fixture's constructor wrote, which is the save of an experienced player.
    for (const char* key : {"KEY_FIRST_START_GAME", "KEY_TUTORIAL", "KEY_LEVEL"}) driver.Save().Delete(key);
    GoHome();
    for (const std::string hidden : {"menuBoard", "freeGem", "coinInfo", "LuckyWheel", "shopGemBtn2",
                                     "starterPackBtn", "battlePassBtn", "hackLv"}) {
        EXPECT_FALSE(Shows("UIHome." + hidden)) << hidden;
    }
    EXPECT_FALSE(Ready("BgStartGame.DailyQuest"));

    // A leftover from an earlier battle, which starting the tutorial must set back to 0.
    GameManager::Instance().dataInGame->currentLevelPlaying = 7;
    driver.Tap("UIHome.mapBtn");
    EXPECT_EQ(Screen(), "Tutorial");
    EXPECT_EQ(GameManager::Instance().dataInGame->currentLevelPlaying, 0);
}

TEST_F(HomeTest, TheRemoteTutorialSettingIsCopiedOnlyOnce) {
    Set("KEY_TUTORIAL", 0);
    // At 0 the setting has not been copied yet. The first launch copies true, and the false that
    // follows comes too late to matter.
    Set("KEY_IS_CHECK_TUTORIAL_CONFIG", 0);
    SetRemoteConfig(R"({"IsDoneTutorial": true})");
    GoHome();
    EXPECT_TRUE(GameSave::IsDoneTutorial);
    EXPECT_FALSE(Shows("BgStartGame.lockDailyQuest"));

    SetRemoteConfig(R"({"IsDoneTutorial": false})");
    KillAndReturn();
    EXPECT_TRUE(GameSave::IsDoneTutorial);
}

TEST_F(HomeTest, NoticesComeOneAVisitAndUnlockTheirButtonsOnceClosed) {
    Set("KEY_FIRST_SHOW_TECHNOLOGY_NOTI", 0);
    Set("KEY_FIRST_SHOW_UPGRADE_NOTI", 0);
    // Counts as having taken today's login gift.
    Set("KEY_dailyStart", DateTime(2026, 3, 1).ToSavedText());
    GoHome();
    EXPECT_TRUE(Shows("PopupNotification.techImg"));
    TapAndWait("PopupNotification.closeBtn", 0.4f);
    EXPECT_FALSE(Ready("UIHome.technologyBtn"));
    // The button is still locked 0.4 seconds after the tap and open at 0.6, so closing takes
    // effect in between.
    driver.Wait(0.2f);
    EXPECT_TRUE(Ready("UIHome.technologyBtn"));
    // Its own notice has not been shown yet; that waits for the next visit.
    EXPECT_FALSE(Ready("UIHome.upgradeCharacterBtn"));

    KillAndReturn();
    EXPECT_TRUE(Shows("PopupNotification.upgradeImg"));
    TapAndWait("PopupNotification.closeBtn");
    EXPECT_TRUE(Ready("UIHome.upgradeCharacterBtn"));
    EXPECT_TRUE(Ready("UIHome.technologyBtn"));
}

TEST_F(HomeTest, NightFallsAtFourAndTheLoginBadgeIgnoresTheYear) {
    // The same day and month a year earlier: enough for the badge to stay away on 1 March 2026,
    // but not on the day after.
    Set("KEY_dailyStart", DateTime(2025, 3, 1, 12).ToSavedText());
    KillAndReturn(DateTime(2026, 3, 1, 15, 59));
    EXPECT_FALSE(Shows("BgStartGame._bgNights"));
    EXPECT_FALSE(Shows("BgStartGame.NotificationDailyLogin"));

    KillAndReturn(DateTime(2026, 3, 2, 16));
    EXPECT_TRUE(Shows("BgStartGame._bgNights"));
    EXPECT_FALSE(Shows("BgStartGame._bgMorning"));
    EXPECT_TRUE(Shows("BgStartGame.NotificationDailyLogin"));
}

TEST_F(HomeTest, TheDevelopersLevelFieldTakesOnlyWholeNumbers) {
    GoHome();
    Use<Input>().devMode = true;
    // The level of 4 comes from the fixture, so the two refused texts are seen to leave it alone.
    for (const auto& [typed, level] : {std::pair{"12x", 4}, {"1.5", 4}, {"23", 23}}) {
        driver.Game().LoadScreen("Home");
        GoHome();
        driver.Tap("UIHome.hackLv");
        driver.Type(typed);
        driver.Tap("UIHome.applyBtn");
        EXPECT_EQ(GameSave::PlayerLevel, level) << typed;
    }
}

TEST_F(HomeTest, FiveStarsLeadToTheStoreAndEndThePrompt) {
    ReturnFromBattle(false);
    EXPECT_FALSE(Shows("RatingPopup"));

    ReturnFromBattle(true);
    // Stars count from 0, so this is the third: it lights up and the fourth stays dark, and index
    // 4 below gives all five.
    driver.Tap("RatingStarBtn[2]");
    EXPECT_TRUE(Shows("RatingStarBtn[2].starImg"));
    EXPECT_FALSE(Shows("RatingStarBtn[3].starImg"));
    driver.Tap("RatingStarBtn[4]");
    driver.Tap("RatingPopup.rateBtn");
    EXPECT_EQ(driver.Services().openedLinks.size(), 1);

    ReturnFromBattle(true);
    EXPECT_FALSE(Shows("RatingPopup"));
}

TEST_F(HomeTest, APromptThatIsPutOffWaitsForTheNextWin) {
    ReturnFromBattle(true);
    driver.Tap("RatingPopup.laterBtns[0]");
    // Loading Home without a new win does not bring the prompt back; only ReturnFromBattle raises
    // IsCanShowRatingPopup again.
    driver.Game().LoadScreen("Home");
    GoHome();
    EXPECT_FALSE(Shows("RatingPopup"));

    ReturnFromBattle(true);
    EXPECT_TRUE(Shows("RatingPopup"));
}

TEST_F(HomeTest, FewerStarsAskForFeedback) {
    ReturnFromBattle(true);
    // No star has been tapped, which counts as fewer than five and opens the feedback form instead
    // of the store.
    driver.Tap("RatingPopup.rateBtn");
    driver.Tap("FeedbackPopup.feedbackArea");
    driver.Type("More mammoths");
    driver.Tap("FeedbackPopup.sendBtn");
    // The message travels as an analytics event, and must be sent exactly once.
    EXPECT_EQ(Reported("More mammoths"), 1);
    EXPECT_TRUE(GameSave::IsRatingDone);
    EXPECT_TRUE(driver.Services().openedLinks.empty());
    EXPECT_FALSE(Shows("UIHome.uiRating"));
}

}  // namespace
}  // namespace tusk
