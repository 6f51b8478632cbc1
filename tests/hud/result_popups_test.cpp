#include "hud/popups/result_popups.h"

#include <fstream>

#include "hud/hud_test.h"
#include "meta/quests/daily_quests.h"

namespace tusk {
namespace {

class ResultTest : public HudTest {
protected:
    void Finish(Army loser, const std::string& button) {
        Topple(loser);
        driver.UntilReady(button);
    }

    static int Reward(float base) {
        return static_cast<int>(
            base * Manager().enemyBehaviorData.GetEnemyBehaviorByLevel(CurrentLevel())->levelRewardMulti);
    }
    static float WinBase() { return static_cast<float>(Manager().enemyBehaviorData.baseWinLevelReward); }
    static float LoseBase() { return static_cast<float>(Manager().enemyBehaviorData.baseLoseLevelReward); }

    static int AllCharges() {
        int charges = 0;
        for (int type = 0; type < kSpellCount; ++type)
            charges += GameSave::Spell(static_cast<SpellType>(type)).Charges;
        return charges;
    }
};

TEST(DrawSpell, GoesByWeightAndGivesABoundaryToTheEarlier) {
    using enum SpellType;
    const LevelSpellRewardData row{1, {{RainArrow, 1}, {BonusGold, 1}, {BlackHold, 2}}};
    for (const auto& [roll, spell] : {std::pair{0.0, RainArrow},
                                      {0.25, RainArrow},
                                      {0.26, BonusGold},
                                      {0.5, BonusGold},
                                      {0.999, BlackHold}}) {
        EXPECT_EQ(DrawSpell(row, roll), spell) << roll;
    }
}

TEST_F(ResultTest, AFirstWinPaysOnceWhateverIsTapped) {
    GameSave::Tech(TechType::LevelReward) = 4;
    StartQuietBattle(3);
    const int plain = Reward(WinBase());
    const int reward = plain + static_cast<int>(Manager().technologyData.Bonus(TechType::LevelReward) *
                                                static_cast<float>(plain));
    Finish(Army::Enemy, "UIWinPopup.adsVideoRewardBtn");
    EXPECT_EQ(Says("UIWinPopup.goldTxt"), std::to_string(reward));
    EXPECT_TRUE(Shows("UIWinPopup.spellReward"));
    driver.Wait(2.8f);
    EXPECT_FALSE(Shows("UIWinPopup.continueBtn"));
    driver.Wait(0.3f);

    // The ad's answer is still on its way when Continue pays.
    Tap("UIWinPopup.adsVideoRewardBtn");
    Tap("UIWinPopup.continueBtn", 2);
    Tap("UIWinPopup.adsVideoRewardBtn");
    driver.UntilScreen("MapSelect");
    EXPECT_EQ(GameSave::PlayerCoin, reward);
    EXPECT_EQ(AllCharges(), 1);
    EXPECT_TRUE(GameSave::IsCanShowRatingPopup);
    EXPECT_FALSE(Manager().isFirstTimeWin);
}

TEST_F(ResultTest, AReplayPaysLessAndOnlyTheNewestGivesASpell) {
    for (const auto& [playerLevel, charges] : {std::pair{9, 0}, {6, 1}}) {
        GameSave::PlayerCoin = 0;
        StartQuietBattle(5);
        GameSave::PlayerLevel = playerLevel;
        Tap("UiInGameManager.timeSpeedGame");
        Finish(Army::Enemy, "UIWinPopup.adsVideoRewardBtn");
        EXPECT_FALSE(Shows("UIWinPopup.spellReward"));
        Tap("UIWinPopup.adsVideoRewardBtn");
        driver.UntilScreen("MapSelect");
        EXPECT_EQ(GameSave::PlayerCoin, 2 * Reward(LoseBase()));
        EXPECT_EQ(GameSave::Spell(SpellType::DoubleExploitSpeed).Charges, charges);
        EXPECT_EQ(Time().scale, 1);
    }
}

TEST_F(ResultTest, ABattleCountsForTheDailyQuests) {
    std::vector<DailyMission> goals{{.playGame = true},
                                    {.classtype = Warrior, .Create = true},
                                    {.useSpell = SpellType::RainArrow, .Spell = true},
                                    {.ads = true},
                                    {.win = true}};
    std::vector<Quest>& quests = SaveMissionDailyQuest::Instance()._mission;
    quests.assign(goals.size(), quests.front());
    for (size_t i = 0; i < goals.size(); ++i) {
        goals[i].coutMax = 9;
        quests[i].dailymission = {goals[i]};
    }

    GameSave::Spell(SpellType::RainArrow).Charges = 1;
    StartQuietBattle();
    Tap("ClassButton[1]");
    Tap("UiInGameManager.spellBoardBtn");
    Tap("SpellButton[2]");
    driver.Wait(Row(Warrior).timeSpawn + 1);
    Finish(Army::Enemy, "UIWinPopup.adsVideoRewardBtn");
    Tap("UIWinPopup.adsVideoRewardBtn");
    driver.UntilScreen("MapSelect");
    for (size_t i = 0; i < goals.size(); ++i) EXPECT_EQ(quests[i].dailymission[0].currentCoutMission, 1) << i;
}

TEST_F(ResultTest, ABattleIsReportedAsItWasPlayed) {
    GameSave::Spell(SpellType::GiantHealing).Charges = 1;
    StartQuietBattle(5);
    Tap("UiInGameManager.spellBoardBtn");
    Tap("SpellButton[4]", 2);
    Tap("UiInGameManager.pauseBtn");
    Tap("UIPauseGame.restartBtn");
    Tap("UiInGameManager.startBtn");
    Finish(Army::Enemy, "UIWinPopup.adsVideoRewardBtn");
    Tap("UIWinPopup.adsVideoRewardBtn");
    driver.UntilScreen("MapSelect");

    std::ifstream file(saveFolder.path + "/analytics.jsonl");
    std::string log;
    std::getline(file, log, '\0');
    const std::string doubled = "\"amount\":" + std::to_string(2 * Reward(WinBase()));
    size_t at = 0;
    for (const std::string& next :
         std::vector<std::string>{"\"GiantHeal\"", "mission_play_restart", "mission_lose_count",
                                  "mission_win_count", "show_rewarded_ads_WinLevel", doubled}) {
        at = log.find(next, at);
        ASSERT_NE(at, log.npos) << next << " is missing or out of turn in\n" << log;
        EXPECT_EQ(log.rfind(next), at) << next;
    }
    EXPECT_EQ(log.find("show_interstitial"), log.npos) << "one ad is enough";
}

TEST_F(ResultTest, ADefeatPaysOnceAndRestartsTheLevel) {
    StartQuietBattle();
    Finish(Army::Player, "UILosePopup.homeBtn");
    const Ref<BattleHud> lostBattle = Hud();
    for (const char* button : {"restartBtn", "homeBtn", "adsVideoRewardBtn"})
        Tap(std::string("UILosePopup.") + button);
    driver.Until("the next screen", [&] { return !lostBattle; });
    driver.UntilReady("UiInGameManager.startBtn");
    EXPECT_EQ(GameSave::PlayerCoin, Reward(LoseBase() / 2));
    EXPECT_EQ(CurrentLevel(), 5);
}

TEST_F(ResultTest, OnceATowerFallsNothingPausesTrainsOrEarns) {
    StartQuietBattle();
    Tap("ClassButton[1]");
    Tap("UiInGameManager.adsBonusBtn");
    Topple(Army::Enemy);
    Tap("UiInGameManager.pauseBtn");
    driver.UntilReady("UIWinPopup.adsVideoRewardBtn");
    const int gold = Gold();
    driver.UntilReady("UIWinPopup.continueBtn");
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Fielded(Warrior), 0);
}

TEST_F(ResultTest, ASkippedAdShowsTheNoticeOfEitherScreen) {
    driver.Services().ads = ServiceScript::Ads::Skip;
    for (const std::string screen : {"Game", "Tutorial"}) {
        Open(screen == "Game" ? 5 : 2, screen);
        Hud().startBtn->onClick.Emit();
        Finish(Army::Enemy, "UIWinPopup.continueBtn");
        Tap("UIWinPopup.adsVideoRewardBtn");
        driver.UntilText("Video Is Not Available");
        EXPECT_TRUE(CanTap("UIWinPopup.continueBtn"));
        EXPECT_EQ(GameSave::PlayerCoin, 0);
    }
}

}  // namespace
}  // namespace tusk
