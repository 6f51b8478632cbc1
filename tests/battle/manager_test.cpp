/*
 * Checks the rules that hold for a battle as a whole: formation posts, who wins, what a win
 * unlocks and what is left when the screen changes, along with view limits, daily allowances,
 * interstitials and the report on quitting. Most tests open a field, act through the manager, the
 * units or the saved values, let simulated time run and then read the screen, the save or the
 * reports. End-of-battle events land in one list that opening a field does not empty, so tests
 * that expect events from several battles clear it first.
 */
#include <gmock/gmock.h>

#include "battle/battle_field.h"
#include "battle/battle_test.h"
#include "battle/gold_map.h"
#include "engine/draw/view.h"

namespace tusk {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class ManagerTest : public BattleTest {
protected:
    ManagerTest() {
        for (const auto event : {GameConstant::WinGame, GameConstant::LoseGame, GameConstant::TutorialDone}) {
            Use<EventBus>().Subscribe(event, Owner::Forever(), [this, event] { heard.push_back(event); });
        }
    }

    std::vector<std::string_view> heard;
};

// Seven knights fill a rank of five and then one of two, 5 behind it. The three warriors, the
// first widened to 2, split into two and one, and the ranger gets a rank of its own at the back.
TEST_F(ManagerTest, AFormationFillsRankAfterRankByGroup) {
    OpenField();
    std::vector<Unit*> army;
    for (int i = 0; i < 7; ++i) army.push_back(&Place(Army::Player, ClassType::Knight, {}));
    for (int i = 0; i < 3; ++i) army.push_back(&Place(Army::Player, ClassType::Warrior, {}));
    army[7]->width = 2;
    army.push_back(&Place(Army::Player, ClassType::Ranger, {}));
    Unit& busy = Place(Army::Player, ClassType::Knight, {});
    // A unit already in a fight must keep its target: the zero written below has to survive
    // SetUpFormation.
    busy.checkAttack = true;
    busy.moveTarget = {};
    Manager().SetUpFormation();

    const Vec2 posts[] = {{0, 2},   {0, -1},       {0, -4},        {0, -7},  {0, -10}, {-5, 1},
                          {-5, -3}, {-10, 1.167f}, {-10, -5.167f}, {-20, 0}, {-30, 0}};
    for (size_t i = 0; i < army.size(); ++i) {
        EXPECT_LT(Distance(army[i]->moveTarget, Manager().PivotOf(Army::Player) + posts[i]), 0.01) << i;
    }
    EXPECT_EQ(busy.moveTarget, Vec2());
}

TEST_F(ManagerTest, WhereAUnitComesFromDecidesWhatItCountsFor) {
    OpenField();
    Unit& startMiner = PlacePlayerUnit(ClassType::Miner, Recruit::Starting);
    PlacePlayerUnit(ClassType::Miner, Recruit::Trained);
    PlacePlayerUnit(ClassType::Knight, Recruit::Starting);
    EXPECT_EQ(PlacePlayerUnit(ClassType::Giant, Recruit::Guided).Position().x, -81);
    EXPECT_EQ(PlacePlayerUnit(ClassType::RangerBoss, Recruit::Bonus).Position(), Vec2(-71, -1));
    Kill(startMiner);
    EXPECT_EQ(screen->shownArmyValue,
              Row(ClassType::Miner).spawnValue + 2 + 4 + Row(ClassType::RangerBoss).spawnValue);
    EXPECT_EQ(screen->trained,
              (std::map<ClassType, int>{
                  {ClassType::Miner, 1}, {ClassType::Knight, 1}, {ClassType::RangerBoss, 1}}));
}

TEST_F(ManagerTest, TheFirstTowerToFallDecidesTheBattle) {
    for (const Army loser : kArmies) {
        heard.clear();
        OpenField();
        Commander().OnStartLevel();
        Unit& winning = Place(Opposite(loser), ClassType::Ranger, {});
        Unit& losing = Place(loser, ClassType::Miner, Ahead(loser, -50));
        const int chests = GameSave::SelectMapChest;
        // The second blow to the same tower and the fall of the other one come too late: the first
        // fall settles the result.
        Kill(Manager().TowerOf(loser));
        Kill(Manager().TowerOf(loser));
        Kill(Manager().TowerOf(Opposite(loser)));

        // With the time scale at zero the end still comes, so its delay, between 1.4 and 1.6
        // seconds, runs on unscaled time.
        Time().scale = 0;
        RunSeconds(1.4f);
        EXPECT_TRUE(heard.empty());
        RunSeconds(0.2f);
        Time().scale = 1;
        const bool won = loser == Army::Enemy;
        EXPECT_EQ(heard, std::vector{won ? GameConstant::WinGame : GameConstant::LoseGame});
        EXPECT_EQ(Manager().status, won ? Status::Win : Status::Lose);
        EXPECT_EQ(Commander().statusEnemy, won ? Status::Lose : Status::Win);
        EXPECT_EQ(GameSave::SelectMapChest, chests + won);
        EXPECT_EQ(GameSave::TotalLosePerLevel, !won);
        EXPECT_TRUE(screen->isStopped);

        // After the end neither a killing blow nor 30 more seconds may change anything: the winner
        // keeps its state and the number of enemies stays the same.
        const size_t enemies = Books().listEnemyUnit.size();
        Kill(winning);
        RunSeconds(30);
        EXPECT_TRUE(winning.state == State::Win && losing.state == State::Lose);
        EXPECT_EQ(Books().listEnemyUnit.size(), enemies);
        EXPECT_EQ(Books().totalSpawnValuePlayer + Books().totalSpawnValueEnemy, 0);
    }
}

TEST_F(ManagerTest, OnlyTheFirstWinOfTheNewestLevelOpensTheNext) {
    StartServices();
    const auto win = [this](int level) {
        OpenField(level);
        Manager().isFirstTimeWin = false;
        Kill(*Manager().statueEnemy);
        // Read without letting time run, so the level must rise the moment the tower falls and not
        // after the end delay.
        return std::pair(GameSave::PlayerLevel.Get(), Manager().isFirstTimeWin);
    };
    EXPECT_EQ(win(1), std::pair(1, false)) << "not before the very first game has been collected";
    GameSave::FirstStartGame = true;
    // Planted to be recognised in the report, which must name mission 1, the level just won, and
    // not the new level 2.
    GameSave::TotalLosePerLevel = 3;
    EXPECT_EQ(win(1), std::pair(2, true));
    EXPECT_TRUE(GameSave::IsUnlockTechnology && !GameSave::IsUnlockCharacterUpgrade);
    EXPECT_THAT(Reported(), Contains(HasSubstr(R"("mission":1,"mission_lose_total":3)")));
    EXPECT_EQ(win(1), std::pair(2, false));
    EXPECT_EQ(win(2), std::pair(3, true));
    EXPECT_TRUE(GameSave::IsUnlockCharacterUpgrade);
}

TEST_F(ManagerTest, TheLoadedScreenAndNotTheSavedFlagMakesABattleGuided) {
    for (const bool guided : {false, true}) {
        heard.clear();
        GameSave::PlayerLevel = guided ? 9 : 2;
        GameSave::IsDoneTutorial = true;
        OpenField(2, guided);
        // The flag contradicts the screen in both runs, with the tutorial done in the guided
        // battle and not done in the ordinary one, so only the screen can decide.
        ASSERT_EQ(GameSave::IsDoneTutorial, guided);
        EXPECT_EQ(Manager().statue->characterStats->maxHp > 1e18f, guided);

        const Unit& ranger = Place(Army::Player, ClassType::Ranger, {});
        Kill(*Manager().statueEnemy);
        // The guided end is announced at once, while an ordinary one is still waiting out its
        // delay and has not been heard yet.
        EXPECT_EQ(heard.size(), guided);
        EXPECT_EQ(screen->towerNotices, guided);
        EXPECT_EQ(ranger.state == State::Win, guided);
        RunSeconds(2);
        EXPECT_EQ(screen->isStopped, !guided);
    }
}

TEST_F(ManagerTest, NothingOfABattleReachesTheNextScreen) {
    // The first run clears the map after the tower falls, the second leaves for the next screen
    // with the end still pending. Neither may let the delayed event through.
    for (const bool isClearedFirst : {true, false}) {
        OpenField(0);
        Commander().OnStartLevel();
        for (const Army army : kArmies) {
            for (const ClassType type : kFighters) Place(army, type, Ahead(army, -8));
        }
        GiveOrder(Army::Player, Status::Attack);
        RunSeconds(isClearedFirst ? 9 : 0.5f);
        Kill(*Manager().statueEnemy);
        if (isClearedFirst) {
            Manager().ReloadMap();
            RunSeconds(2);
        }

        world.LoadScreen("Startup");
        RunSeconds(4);
        EXPECT_TRUE(heard.empty());
        EXPECT_FALSE(Manager().isPlaying || Use<Mixer>().IsPlaying("sfx/boss-march"));
        EXPECT_EQ(CountActive<CharacterMain>() + CountActive<GoldMap>() + Books().listEnemyUnit.size(), 0);
    }
}

TEST_F(ManagerTest, TheViewStopsAtEitherTowerOnAnyScreen) {
    for (const float width : {1440.f, 2520.f}) {
        Use<Display>().size = {width, 1080};
        OpenField();
        const float left = Camera::Main()->VisibleRect().min.x;
        EXPECT_NEAR(left, -81, 0.01);
        // Far beyond the field, so the view has to be held at the right edge, which mirrors the
        // left one: 81 against -81.
        world.Find<FieldDrag>()->LookAt(500);
        RunSeconds(1);
        EXPECT_NEAR(Camera::Main()->VisibleRect().max.x, -left, 0.01);
    }
}

TEST_F(ManagerTest, AllowancesRefillOncePerCalendarDay) {
    Manager();
    const SavedInt& freezeAds = *GameSave::Spell(SpellType::FreezeEnemy).CurrentAdsLimitPerDay;
    // Each visit is compared with the one before it, so the order matters. Just over an hour
    // across midnight refills, nine hours within a day do not; the same date a year later does,
    // and so does a clock set back.
    const std::pair<DateTime, bool> visits[] = {{{2026, 3, 1, 23}, false},
                                                {{2026, 3, 2, 0, 1}, true},
                                                {{2026, 3, 2, 9}, false},
                                                {{2027, 3, 2}, true},
                                                {{2026, 1, 1}, true}};
    for (const auto& [now, refills] : visits) {
        // Set to used-up values before each visit so that a refill shows: both allowances rise
        // from 0, while the gem count falls from 2 to 0.
        freezeAds = 0;
        GameSave::TechAdsRandomUpgradePerDay = 0;
        GameSave::CurrentFreeGemDone = 2;
        Use<Calendar>().Set(now);
        GameManager::CheckUpdateDailyAdsReward();
        EXPECT_EQ(freezeAds, refills ? 5 : 0) << now.ToIso();
        EXPECT_EQ(GameSave::TechAdsRandomUpgradePerDay, refills ? 3 : 0);
        EXPECT_EQ(GameSave::CurrentFreeGemDone, refills ? 0 : 2);
    }
}

TEST_F(ManagerTest, InterstitialsWaitForTheirLevelAndSpareThoseWhoPaid) {
    StartServices(R"({"InterAdsLevelRequire": 1.5})");
    const auto shown = HasSubstr("show_interstitial_ads_EndLevel");
    GameManager::ViewInterAds("EndLevel");
    GameSave::PlayerLevel = 2;
    GameSave::NoAds = true;
    GameManager::ViewInterAds("EndLevel");
    // Covers both calls so far: the first fails on the level, the second, at level 2, on the
    // purchase alone.
    EXPECT_THAT(Reported(), Not(Contains(shown)));
    GameSave::NoAds = false;
    GameManager::ViewInterAds("EndLevel");
    EXPECT_THAT(Reported(), Contains(shown));
}

TEST_F(ManagerTest, QuittingInBattleCountsAsALossAndKeepsTheFreeGemWait) {
    StartServices();
    OpenField(7);
    Manager().isCountdownTime = true;
    RunSeconds(2.5f);
    world.NotifyQuit();
    // The report counts whole seconds, 2 for 2.5, while the saved gem wait keeps the fraction.
    EXPECT_THAT(Reported(),
                Contains(HasSubstr(R"("mission_lose_count","params":{"mission":7,"mission_time":2})")));
    EXPECT_NEAR(GameSave::CurrentFreeGemSecondDone, 2.5, 0.01);
}

}  // namespace
}  // namespace tusk
