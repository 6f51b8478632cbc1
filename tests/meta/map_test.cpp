/*
 * Walks from the map through a level's popup into battle, and checks the side paths: boss
 * speeches, the chest and the class pages. Each test sets the level reached or another saved
 * value, opens the map from Home and judges by what is on screen. Home is the only way in, so a
 * test that opens the map twice goes back there first or kills the game. Rewards are compared with
 * the game's own tables, which keeps the tests valid when the amounts are retuned.
 */
#include <fmt/core.h>

#include "battle/game_manager.h"
#include "menu_test.h"
#include "meta/map/info_map_level_popup.h"

namespace tusk {
namespace {

using MapTest = MenuTest;

// Levels count from 1 and buttons from 0: Level(10, ".bossLevel") gives
// "MapLevelButton[9].bossLevel".
std::string Level(int level, const char* field = "") {
    return fmt::format("MapLevelButton[{}]{}", level - 1, field);
}

TEST_F(MapTest, ItOpensAtTheCurrentLevelAndEveryLevelReachedCanBeTapped) {
    // The first level, one in the middle, and the value past the end that a save holds once the
    // last level is won. In that last case no level equals reached, so no popup offers the spell.
    for (const int reached : {1, 37, kLastLevel + 1}) {
        Set("KEY_LEVEL", reached);
        Open("mapBtn");
        // Asked before any level is tapped, so the map must have come to this button by itself.
        EXPECT_TRUE(Ready(Level(std::min(reached, kLastLevel))));
        for (int level = 1; level <= kLastLevel; ++level) {
            driver.Tap(Level(level));
            // An assertion that stops the test, because the lines below need the popup to be open
            // when it should be.
            ASSERT_EQ(Shows("InfoMapLevelPopup"), level <= reached) << level;
            if (level > reached) continue;
            EXPECT_EQ(Reads("InfoMapLevelPopup.lvTxt"), fmt::format("Level {}", level));
            EXPECT_EQ(Shows("InfoMapLevelPopup.spellReward"), level == reached);
            driver.Tap("InfoMapLevelPopup.backBtn");
        }
        driver.Tap("UIMapOverview.backBtn");
    }
}

TEST_F(MapTest, ABossSpeaksWhileItsButtonIsHeld) {
    Open("mapBtn");
    EXPECT_FALSE(driver.Find(Level(9, ".bossLevel")).IsActive());
    // Held down, not tapped, since the speech lasts only until the release. Level 10 lies beyond
    // the fixture's level 4, so a boss speaks before it is reached.
    driver.Press(driver.Reach(driver.Find(Level(10))));
    EXPECT_TRUE(Shows(Level(10, ".notPassedBossLvImg")));
    EXPECT_THAT(Reads("UIMapOverview.storyPopup"), testing::StartsWith("Behold the fury"));
    driver.Release();
    EXPECT_FALSE(Shows("UIMapOverview.storyPopup"));
}

TEST_F(MapTest, TheRewardShownFollowsTheFirstWinAndTheTechnology) {
    Set("KEY_LEVEL", 1);
    Open("mapBtn");
    const EnemyBehaviorData& table = GameManager::Instance().enemyBehaviorData;
    // With a multiplier of 1 the bare base amounts can be compared.
    ASSERT_EQ(table.GetEnemyBehaviorByLevel(1)->levelRewardMulti, 1);
    driver.Tap(Level(1));
    EXPECT_EQ(Reads("InfoMapLevelPopup.coinAmountTxt"), std::to_string(table.baseWinLevelReward));
    EXPECT_EQ(LevelCoinReward(1, false), table.baseLoseLevelReward);

    GameSave::Tech(TechType::LevelReward) = 5;
    ASSERT_EQ(GameManager::Instance().technologyData.Bonus(TechType::LevelReward), 0.25f);
    // A bonus of 0.25 makes 5/4 of the base. The product comes first, because 5 / 4 alone is 1 in
    // whole numbers.
    EXPECT_EQ(LevelCoinReward(1, false), table.baseLoseLevelReward * 5 / 4);
}

TEST_F(MapTest, OnlyTheFirstTwoLevelsAreGuidedAndOnlyUntilTheTutorialIsDone) {
    for (const auto& [level, done, screen] : {std::tuple{2, 0, "Tutorial"}, {3, 0, "Game"}, {2, 1, "Game"}}) {
        Set("KEY_TUTORIAL", done);
        Open("mapBtn");
        driver.Tap(Level(level));
        driver.Tap("InfoMapLevelPopup.normalPlayBtn");
        EXPECT_EQ(Screen(), screen);
        EXPECT_EQ(GameManager::Instance().dataInGame->currentLevelPlaying, level);
        // Leaves the battle, so the next case launches with its own tutorial setting.
        driver.Kill();
    }
}

TEST_F(MapTest, TheChestNeedsTwoWinsAndAWholeAd) {
    Set("KEY_SELECT_MAP_CHEST", 1);
    Open("mapBtn");
    EXPECT_FALSE(Shows("LoadPlay.closeChestBtn"));
    driver.Tap("UIMapOverview.backBtn");

    GameSave::SelectMapChest = 2;
    Open("mapBtn");
    driver.Services().ads = ServiceScript::Ads::Skip;
    TapAndWait("LoadPlay.closeChestBtn");
    driver.Tap("ClosePanel");
    // A skipped ad costs nothing here: both wins stay counted and the chest can be tried again.
    EXPECT_EQ(GameSave::SelectMapChest, 2);

    driver.Services().ads = ServiceScript::Ads::Complete;
    TapAndWait("LoadPlay.closeChestBtn");
    driver.Tap("LoadPlay.closeRewardPopupBtn");
    EXPECT_EQ(GameSave::SelectMapChest, 0);
    EXPECT_EQ(SpellsOwned(), 1);
    EXPECT_FALSE(Shows("LoadPlay.closeChestBtn"));
}

TEST_F(MapTest, ClassInformationGoesBackToWhereItWasOpened) {
    Open("mapBtn");
    driver.Tap(Level(4));
    driver.Tap("InfoMapLevelPopup.classs");
    TapAndWait("ClassInformationButton[3]");
    EXPECT_TRUE(Shows("ClassPage[3].healthTxt"));
    EXPECT_FALSE(Shows("ClassInformationButton[3].unselectedImg"));
    driver.Tap("UIClassInformation.backBtn");
    EXPECT_EQ(Screen(), "MapSelect");

    driver.Tap("UIMapOverview.backBtn");
    Open("classInformationBtn");
    EXPECT_TRUE(Shows("ClassPage[0].healthTxt"));
    // A drag of 400 to the left turns from page 0 to page 1, and the row of buttons must follow.
    driver.Drag({1200, 500}, {-400, 0});
    EXPECT_TRUE(Shows("ClassInformationButton[0].unselectedImg"));
    EXPECT_FALSE(Shows("ClassInformationButton[1].unselectedImg"));
    driver.Tap("UIClassInformation.backBtn");
    EXPECT_EQ(Screen(), "Home");
}

}  // namespace
}  // namespace tusk
