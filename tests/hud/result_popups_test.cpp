/*
 * Checks how a battle is paid out: the rewards of a win, a defeat and a replay, the spell drawn,
 * the ad that doubles the coins, the daily quests and the analytics log. A test fells a tower,
 * waits for a button of the result popup, taps, and compares the save with rewards worked out from
 * the game's own level data. One long test records the saved progress at every write after the
 * fall, to show that no write holds half an outcome. The rewards depend on the current level, so a
 * battle has to be open before they are asked for.
 */
#include "hud/popups/result_popups.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <fstream>
#include <numeric>

#include "hud/hud_test.h"
#include "meta/quests/daily_quests.h"
#include "platform/preferences.h"
#include "services/ads/ads_helper.h"

namespace tusk {
namespace {

class ResultTest : public HudTest {
protected:
    void Finish(Army loser, const std::string& button) {
        Topple(loser);
        // The popup opens some time after the fall, so the caller can read and tap it only from
        // here on.
        driver.UntilReady(button);
    }

    static int Reward(float base) {
        // The fraction is cut off, not rounded: a base of 50 at a multiplier of 1.25 gives 62.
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

/// What an outcome can pay and mark, as the save holds it.
struct Progress {
    static Progress Saved() {
        // Designated initialisers have to follow the order in which the fields are declared below.
        // The charges are left out here and filled by the loop.
        Progress saved{.level = GameSave::PlayerLevel,
                       .chests = GameSave::SelectMapChest,
                       .losses = GameSave::TotalLosePerLevel,
                       .coins = GameSave::PlayerCoin,
                       .gems = GameSave::PlayerGem,
                       .firstGameDone = GameSave::FirstStartGame,
                       .tutorialDone = GameSave::IsDoneTutorial,
                       .mayAskForRating = GameSave::IsCanShowRatingPopup,
                       .luckyWheel = GameSave::numberLuckyWheel,
                       .quests = Use<Preferences>().GetString("listMission")};
        for (int type = 0; type < kSpellCount; ++type)
            saved.charges[type] = GameSave::Spell(static_cast<SpellType>(type)).Charges;
        return saved;
    }

    // Compares field by field, so a field added here is checked by the tests below as well.
    bool operator==(const Progress&) const = default;

    // GoogleTest finds this by its name and prints it when a comparison fails. The quests appear
    // as a hash, which is enough to see whether two texts differ.
    friend void PrintTo(const Progress& p, std::ostream* out) {
        *out << fmt::format(
            "level {}, chests {}, losses {}, coins {}, gems {}, charges {}, first game {}, tutorial {}, "
            "rating {}, wheel {}, quests {}",
            p.level, p.chests, p.losses, p.coins, p.gems, p.charges, p.firstGameDone, p.tutorialDone,
            p.mayAskForRating, p.luckyWheel, std::hash<std::string>()(p.quests));
    }

    int level = 0, chests = 0, losses = 0;
    int coins = 0, gems = 0;
    std::array<int, kSpellCount> charges{};
    bool firstGameDone = false, tutorialDone = false, mayAskForRating = false;
    int luckyWheel = 0;
    std::string quests;
};

TEST(DrawSpell, GoesByWeightAndGivesABoundaryToTheEarlier) {
    using enum SpellType;
    // The weights add up to 4, so RainArrow holds rolls up to 0.25, BonusGold up to 0.5 and
    // BlackHold the rest. A roll of 0.25 lands on the border and stays with RainArrow, while 0.26
    // comes to 1.04 and passes to BonusGold.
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
    // The bonus is cut to whole coins by itself before it is added: 10 per cent of 55 gives 5, so
    // the total is 60.
    const int reward = plain + static_cast<int>(Manager().technologyData.Bonus(TechType::LevelReward) *
                                                static_cast<float>(plain));
    Finish(Army::Enemy, "UIWinPopup.adsVideoRewardBtn");
    EXPECT_EQ(Says("UIWinPopup.goldTxt"), std::to_string(reward));
    EXPECT_TRUE(Shows("UIWinPopup.spellReward"));
    // Continue appears about 3 seconds after the ad button: still hidden at 2.8, and ready to be
    // tapped after 0.3 more.
    driver.Wait(2.8f);
    EXPECT_FALSE(Shows("UIWinPopup.continueBtn"));
    driver.Wait(0.3f);

    // The ad's answer is still on its way when Continue pays.
    Tap("UIWinPopup.adsVideoRewardBtn");
    Tap("UIWinPopup.continueBtn", 2);
    Tap("UIWinPopup.adsVideoRewardBtn");
    driver.UntilScreen("MapSelect");
    // Exactly one reward, though Continue and the ad button were tapped twice each: neither the
    // repeated taps nor the late answer of the ad adds to it.
    EXPECT_EQ(GameSave::PlayerCoin, reward);
    EXPECT_EQ(AllCharges(), 1);
    EXPECT_TRUE(GameSave::IsCanShowRatingPopup);
    EXPECT_FALSE(Manager().isFirstTimeWin);
}

// What the player held as the battle began decides, so that a reward stored before the popup opens
// is still news.
TEST_F(ResultTest, OnlyASpellThatThePlayerHadNoChargeOfIsMarkedNew) {
    for (const int held : {1, 0}) {
        SCOPED_TRACE(held);
        StartQuietBattle(3);
        // Each kind gets the same number of charges, since which one the reward will be is not
        // known beforehand.
        for (int type = 0; type < kSpellCount; ++type)
            GameSave::Spell(static_cast<SpellType>(type)).Charges = held;
        Finish(Army::Enemy, "UIWinPopup.adsVideoRewardBtn");
        ASSERT_TRUE(Shows("UIWinPopup.spellReward"));
        EXPECT_EQ(IsVisible(*driver.Find("UIWinPopup.spellReward").Find("card/tag")), held == 0);
    }
}

TEST_F(ResultTest, AReplayPaysLessAndOnlyTheNewestGivesASpell) {
    // Both passes replay level 5. A player at level 9 is well past it, while one at 6 has it as
    // the newest level cleared and still gets a spell.
    for (const auto& [playerLevel, charges] : {std::pair{9, 0}, {6, 1}}) {
        GameSave::PlayerCoin = 0;
        StartQuietBattle(5);
        // Set after the start, because opening the battle makes level 5 the player's newest.
        GameSave::PlayerLevel = playerLevel;
        Tap("UiInGameManager.timeSpeedGame");
        Finish(Army::Enemy, "UIWinPopup.adsVideoRewardBtn");
        // The popup shows no spell in either case, even where a charge is given.
        EXPECT_FALSE(Shows("UIWinPopup.spellReward"));
        Tap("UIWinPopup.adsVideoRewardBtn");
        driver.UntilScreen("MapSelect");
        // A replay is paid from the base of a defeat, not of a win, and the ad then doubles it.
        EXPECT_EQ(GameSave::PlayerCoin, 2 * Reward(LoseBase()));
        EXPECT_EQ(GameSave::Spell(SpellType::DoubleExploitSpeed).Charges, charges);
        // The double speed chosen in the battle must not carry over to the map.
        EXPECT_EQ(Time().scale, 1);
    }
}

TEST_F(ResultTest, ABattleCountsForTheDailyQuests) {
    // One goal for each way of counting: a game played, a Warrior trained, a spell cast, an ad
    // watched and a win.
    std::vector<DailyMission> goals{{.playGame = true},
                                    {.classtype = Warrior, .Create = true},
                                    {.useSpell = SpellType::RainArrow, .Spell = true},
                                    {.ads = true},
                                    {.win = true}};
    std::vector<Quest>& quests = SaveMissionDailyQuest::Instance()._mission;
    // Copies an existing quest into each place, so that the loop has to replace nothing but the
    // mission.
    quests.assign(goals.size(), quests.front());
    for (size_t i = 0; i < goals.size(); ++i) {
        // High enough that one count does not complete the quest.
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
    // Exactly 1 each: the battle below counts for every goal, and for none of them twice.
    for (size_t i = 0; i < goals.size(); ++i) EXPECT_EQ(quests[i].dailymission[0].currentCoutMission, 1) << i;
}

TEST_F(ResultTest, ABattleIsReportedAsItWasPlayed) {
    GameSave::Spell(SpellType::GiantHealing).Charges = 1;
    StartQuietBattle(5);
    Tap("UiInGameManager.spellBoardBtn");
    // There is one charge for two taps, so the spell should be reported a single time.
    Tap("SpellButton[4]", 2);
    Tap("UiInGameManager.pauseBtn");
    // Restarting gives up a battle under way, so the log is expected to hold a loss after the
    // restart and before the win.
    Tap("UIPauseGame.restartBtn");
    Tap("UiInGameManager.startBtn");
    Finish(Army::Enemy, "UIWinPopup.adsVideoRewardBtn");
    Tap("UIWinPopup.adsVideoRewardBtn");
    driver.UntilScreen("MapSelect");

    std::ifstream file(saveFolder.path + "/analytics.jsonl");
    std::string log;
    // The log is text without a null character, so reading up to one takes in the whole file.
    std::getline(file, log, '\0');
    const std::string doubled = "\"amount\":" + std::to_string(2 * Reward(WinBase()));
    size_t at = 0;
    for (const std::string& next :
         std::vector<std::string>{"\"GiantHeal\"", "mission_play_restart", "mission_lose_count",
                                  "mission_win_count", "show_rewarded_ads_WinLevel", doubled}) {
        // Each search begins where the last one ended, so an event that was logged too early is
        // not found.
        at = log.find(next, at);
        ASSERT_NE(at, log.npos) << next << " is missing or out of turn in\n" << log;
        // The last occurrence must also be the first one found, so the event was logged just once.
        EXPECT_EQ(log.rfind(next), at) << next;
    }
    EXPECT_EQ(log.find("show_interstitial"), log.npos) << "one ad is enough";
}

// The outcome is stored the moment that a tower falls, with all that the popup offers: a kill at any
// write from then to the next screen, whether the popup was tapped or not, keeps the whole of it, and
// the ad's share once the ad is over. Never the level without its reward, nor a part of either.
TEST_F(ResultTest, ABattleIsThePlayersTheMomentItIsDecided) {
    enum class Way { NoTap, Collect, Restart, Ad };
    struct Case {
        const char* what;
        int level;
        std::string screen;
        Army loser;
        int levelAfter;
        int charges;          ///< The spell charges given.
        int playerLevel = 0;  ///< When above the level's own, the battle is a replay.
        bool guideSkipped = false;
    };
    const Case cases[] = {
        {"the first game", 0, "Tutorial", Army::Enemy, 1, 1},
        {"the first game, the guide skipped", 0, "Tutorial", Army::Enemy, 1, 1, 0, true},
        {"guided level 1", 1, "Tutorial", Army::Enemy, 2, 1},
        {"guided level 2", 2, "Tutorial", Army::Enemy, 3, 1},
        {"a first clear", 5, "Game", Army::Enemy, 6, 1},
        {"a replay of the newest", 5, "Game", Army::Enemy, 6, 1, 6},
        {"an old replay", 5, "Game", Army::Enemy, 9, 0, 9},
        {"a defeat", 5, "Game", Army::Player, 5, 0},
    };
    const auto buttonOf = [](const Case& test, Way way) -> std::string {
        const std::string popup = test.loser == Army::Enemy ? "UIWinPopup." : "UILosePopup.";
        if (way == Way::Ad) return popup + "adsVideoRewardBtn";
        if (way == Way::Restart) return popup + "restartBtn";
        const bool isFirstGame = test.level == 0;
        // The popup of the very first game leads home, as a defeat does. Other wins go on with
        // Continue.
        return popup + (test.loser == Army::Player || isFirstGame ? "homeBtn" : "continueBtn");
    };
    for (const Case& test : cases) {
        std::vector ways{Way::NoTap, Way::Collect};
        // The first game is played without the ad way, and Restart is tried only where the battle
        // was lost.
        if (test.level > 0) ways.push_back(Way::Ad);
        if (test.loser == Army::Player) ways.push_back(Way::Restart);
        for (const Way way : ways) {
            SCOPED_TRACE(fmt::format("{}, {}", test.what, static_cast<int>(way)));
            std::vector<Quest>& quests = SaveMissionDailyQuest::Instance()._mission;
            quests.resize(1);
            quests[0].dailymission = {{.coutMax = 9, .win = true}};
            // Stored before the snapshot, so that the quest text compared later starts from this
            // known mission.
            SaveMissionDailyQuest::Instance().Store();

            if (test.screen == "Game") {
                StartQuietBattle(test.level);
            } else {
                Open(test.level, test.screen);
                // Open has just marked the tutorial as not done, so the skipped guide has to be
                // set after it.
                GameSave::IsDoneTutorial = test.guideSkipped;
                if (test.level > 0) Tap("UITutorial.startGameBtn");
            }
            if (test.playerLevel) GameSave::PlayerLevel = test.playerLevel;
            const Progress before = Progress::Saved();
            std::vector<Progress> stored;
            // Takes a snapshot at each write, as a game killed right there would find it on its
            // next start. The callback refers to a list of this pass, so it is taken off below.
            driver.Save().onStored = [&stored] { stored.push_back(Progress::Saved()); };

            Topple(test.loser);
            driver.UntilReady(buttonOf(test, Way::Collect));
            // The last battle's interstitial may still be on.
            driver.Until("an ad", [] { return AdsHelper::__IsVideoRewardedAdReady(); });
            const std::string popup = test.loser == Army::Enemy ? "UIWinPopup" : "UILosePopup";
            // Read before any ad, so this is the plain reward.
            const int offered = std::stoi(Says(popup + ".goldTxt"));
            const Progress decided = Progress::Saved();
            EXPECT_EQ(decided.level, test.levelAfter);
            EXPECT_EQ(decided.coins, before.coins + offered);
            EXPECT_EQ(std::reduce(decided.charges.begin(), decided.charges.end()),
                      std::reduce(before.charges.begin(), before.charges.end()) + test.charges);
            ASSERT_FALSE(stored.empty()) << "nothing was stored at the fall";
            // Each write since the fall must already hold the full outcome: a level raised in one
            // write and the coins added in the next would fail here.
            for (const Progress& atTheKill : stored) EXPECT_EQ(atTheKill, decided);

            // The purse shows what it held before, and counts up to what the save holds as the coins land.
            const std::string purse =
                std::string(test.screen == "Game" ? "UiInGameManager" : "UITutorial") + ".coinTxt";
            EXPECT_EQ(Says(purse), std::to_string(before.coins));
            stored.clear();
            // This reference turns null when the battle is gone, which marks the change of screen
            // and keeps the purse from being read after that.
            const Ref<BattleHud> battle = Hud();
            int mostShown = 0;
            if (way == Way::NoTap) {
                driver.Wait(10);
            } else {
                Tap(buttonOf(test, way));
                driver.Until("the next screen", [&] {
                    if (battle) mostShown = std::max(mostShown, std::stoi(Says(purse)));
                    return !battle;
                });
            }
            driver.Save().onStored = nullptr;

            // Only the ad adds to it: its share of coins, with its own count for the day's quests.
            Progress expected = decided;
            if (way == Way::Ad) {
                expected.coins += offered;
                // Taken over as saved, because the ad's own step in the quests is not worked out
                // here. The coins and the rest are still compared strictly.
                expected.quests = Progress::Saved().quests;
            }
            EXPECT_EQ(Progress::Saved(), expected);
            if (way != Way::NoTap) {
                // The counting has to reach the final sum before the screen goes, or the player
                // would never see the whole reward arrive.
                EXPECT_EQ(mostShown, expected.coins);
            }
            for (const Progress& atTheKill : stored) {
                // After the tap a write may hold the state before the ad or the one after it, but
                // nothing between. With 50 offered and an empty purse, 50 and 100 are right and 75
                // is not.
                if (atTheKill != decided) {
                    EXPECT_EQ(atTheKill, expected);
                }
            }
        }
    }
}

TEST_F(ResultTest, ADefeatPaysOnceAndRestartsTheLevel) {
    StartQuietBattle();
    Finish(Army::Player, "UILosePopup.homeBtn");
    const Ref<BattleHud> lostBattle = Hud();
    // Three ways out tapped in a row: the first one decides, and the others must neither pay again
    // nor lead elsewhere.
    for (const char* button : {"restartBtn", "homeBtn", "adsVideoRewardBtn"})
        Tap(std::string("UILosePopup.") + button);
    driver.Until("the next screen", [&] { return !lostBattle; });
    driver.UntilReady("UiInGameManager.startBtn");
    // A defeat brings half the base that a replay is paid from.
    EXPECT_EQ(GameSave::PlayerCoin, Reward(LoseBase() / 2));
    EXPECT_EQ(CurrentLevel(), 5);
}

TEST_F(ResultTest, OnceATowerFallsNothingPausesTrainsOrEarns) {
    StartQuietBattle();
    Tap("ClassButton[1]");
    Tap("UiInGameManager.adsBonusBtn");
    // The tower falls with a Warrior in training and the ad bonus on its way, so both have to be
    // dropped.
    Topple(Army::Enemy);
    Tap("UiInGameManager.pauseBtn");
    driver.UntilReady("UIWinPopup.adsVideoRewardBtn");
    const int gold = Gold();
    driver.UntilReady("UIWinPopup.continueBtn");
    // Continue follows the ad button by about 3 seconds, in which a running battle would have
    // earned gold.
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Fielded(Warrior), 0);
}

TEST_F(ResultTest, ASkippedAdShowsTheNoticeOfEitherScreen) {
    driver.Services().ads = ServiceScript::Ads::Skip;
    for (const std::string screen : {"Game", "Tutorial"}) {
        GameSave::PlayerCoin = 0;
        Open(screen == "Game" ? 5 : 2, screen);
        // The start button has a different path on each screen, so it is set off through the
        // shared battle screen object.
        Hud().startBtn->onClick.Emit();
        Finish(Army::Enemy, "UIWinPopup.continueBtn");
        Tap("UIWinPopup.adsVideoRewardBtn");
        driver.UntilText("Video Is Not Available");
        EXPECT_TRUE(CanTap("UIWinPopup.continueBtn"));
        EXPECT_EQ(std::to_string(GameSave::PlayerCoin), Says("UIWinPopup.goldTxt"))
            << "the reward, not doubled";
    }
}

}  // namespace
}  // namespace tusk
