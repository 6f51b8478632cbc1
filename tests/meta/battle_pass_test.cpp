/*
 * Checks that the battle pass pays its gifts once and that its missions advance by the right
 * deeds, by going through the menus and battles and comparing what the player owns or has counted.
 * State is prepared either in the save while the game is down, to be read at the next launch, or
 * in the running game. StartBattle has to come before Train, Cast, Fell and WinBattle, and
 * OpenTechnology before TapTechnology. Two counts run side by side, the missions of the pass and
 * the quests of the day, and one deed can move the first without the second.
 */
#include <fmt/core.h>

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "battle/units/unit.h"
#include "engine/content/content.h"
#include "engine/content/enum_names.h"
#include "hud/battle_hud.h"
#include "hud/spells/ui_spell_manager.h"
#include "meta/battle_pass/gifts.h"
#include "meta/menu_test.h"
#include "meta/rewards/record_json.h"

namespace tusk {
namespace {

class BattlePassTest : public MenuTest {
protected:
    // Also called straight after driver.Kill(), so going home is what brings the game up again.
    void OpenPass() {
        GoHome();
        driver.Tap("UIHome.battlePassBtn");
        driver.UntilScreen("BattlePass");
        driver.Wait(0.5f);
    }

    // Levels count from 1 and rows from 0, so level 60 is LevelBattlePass[59]. The last tap
    // dismisses what the claim brought up; a test that wants to read it taps the row's button
    // itself.
    void ClaimRow(int level) {
        TapAndWait("LevelBattlePass[" + std::to_string(level - 1) + "].btnReceiveGift");
        TapAnywhere();
    }

    /// Coins, gems and spells.
    using Wealth = std::array<int, 3>;

    static Wealth Owned() { return {GameSave::PlayerCoin, GameSave::PlayerGem, SpellsOwned()}; }

    // Both tracks are added up from level 1, so 0 leaves a track out: (1, 0) is the free gift of
    // level 1 alone. The three kinds of spell go into one sum, to be comparable with Owned().
    static Wealth GiftsThrough(int freeLevel, int premiumLevel) {
        Wealth sum{};
        const auto add = [&sum](const PassGift& gift) {
            sum[0] += gift.coin;
            sum[1] += gift.gem;
            sum[2] += gift.commonSpell + gift.epicSpell + gift.lengedSpell;
        };
        for (int level = 1; level <= freeLevel; ++level) add(PassTrack::Free().GiftAt(level));
        for (int level = 1; level <= premiumLevel; ++level) add(PassTrack::Premium().GiftAt(level));
        return sum;
    }

    /// Puts missions of the test's own in the day's first places.
    void SetDayMissions(const std::vector<std::string>& goals) {
        // The missions are written while the game is down, so that the launch at the end takes
        // them from the save.
        driver.Game();
        driver.Kill();
        for (size_t i = 0; i < goals.size(); ++i) {
            // Each goal is the inside of a JSON object. The goal "win":true,"quantity":9 becomes
            // {"mission":[{"win":true,"quantity":9}]}, and the first goal goes under
            // KEY_MaxDayMission1. Places beyond the given goals are left as they were.
            driver.Save().Set("KEY_MaxDayMission" + std::to_string(i + 1),
                              R"({"mission":[{)" + goals[i] + "}]}");
        }
        driver.Game();
    }

    static int Progress(Mission period, int id) { return Quests().battlePass.Slot(period, id).progress; }
    static int QuestProgress(int numberMission) {
        return Quests().Find(numberMission)->dailymission.front().currentCoutMission;
    }
    /// Makes one of today's quests ask for something else.
    static void SetQuest(int numberMission, DailyMission goal) {
        // Only the quest's first goal is replaced, the same one that QuestProgress reads.
        Quests().Find(numberMission)->dailymission.front() = goal;
        Quests().Store();
    }

    /// A battle of the campaign's fifth level, where every class can be trained, against an enemy who
    /// sends nobody.
    void StartBattle() {
        Open("mapBtn");
        driver.Tap("MapLevelButton[4]");
        TapAndWait("InfoMapLevelPopup.normalPlayBtn");
        driver.UntilReady("UiInGameManager.startBtn");
        driver.Tap("UiInGameManager.startBtn");
        // From here on the foes are those that Fell creates, so no stray kill can advance a
        // mission.
        EnemyAIController::Instance().StandDown();
    }

    // Passes over summoned units and the dead, and returns null when nobody is left.
    static Unit* FirstOf(Army army, ClassType type) {
        for (const Ref<Unit>& unit : GameManager::Instance().dataInGame->UnitsOf(army)) {
            if (unit->classType == type && !unit->isSummonedUnit && !unit->isDead) return unit.Get();
        }
        return nullptr;
    }
    // Unlike FirstOf, this does not look at isDead: a fallen unit counts for as long as it stays
    // in the list.
    static int Fielded(ClassType type) {
        const DataInGame::Units& units = GameManager::Instance().dataInGame->listPlayerUnit;
        return static_cast<int>(std::ranges::count_if(units, [type](const Ref<Unit>& unit) {
            return unit->classType == type && !unit->isSummonedUnit;
        }));
    }

    /// Taps its card with gold enough, and waits until it is on the field.
    void Train(ClassType type) {
        BattleHud& hud = *BattleHud::Existing();
        hud.AddGold(10'000);
        // Counted before the tap, since the wait ends as soon as the number rises above it.
        const int before = Fielded(type);
        if (!Shows("UiInGameManager.classBoard")) driver.Tap("UiInGameManager.classBoardBtn");
        driver.Tap(hud.barracks->Card(type).GetObject());
        driver.Until("the unit is trained", [&] { return Fielded(type) > before; });
    }

    void Cast(SpellType type) {
        // The charge is granted here, so a cast does not depend on the spells the player owns.
        GameSave::Spell(type).Charges = 1;
        if (!Shows("UiInGameManager.spellBoard")) driver.Tap("UiInGameManager.spellBoardBtn");
        driver.Tap(UiSpellManager::Instance().ButtonOf(type).GetObject());
        driver.Wait(0.1f);
    }

    /// One of ours, or a foe put on the field for the purpose.
    static void Fell(Army army, ClassType type) {
        // A unit of ours must have been trained before, while a foe is made on the spot because
        // the enemy sends nobody.
        Unit* unit = army == Army::Player ? FirstOf(army, type)
                                          : &EnemyAIController::Instance().CreateEnemy(type, {}, {20, -2});
        // A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_NE(unit, nullptr);
        unit->TakeDame(1e30f, nullptr);
    }

    void WinBattle() {
        // The damage is far beyond the tower's health, so one blow ends the battle.
        GameManager::Instance().TowerOf(Army::Enemy).TakeDame(1e30f, nullptr);
        driver.UntilReady("UIWinPopup.continueBtn");
        driver.Tap("UIWinPopup.continueBtn");
        driver.Until("the battle is left", [this] { return Screen() != "Game"; });
    }

    void OpenTechnology(int coins) {
        // A won battle can leave the player on the map, so step back from there before opening the
        // menu.
        if (Screen() == "MapSelect") TapAndWait("UIMapOverview.backBtn");
        // The purse is set to this sum, not raised by it, so passing the cost of one upgrade pays
        // for exactly one.
        GameSave::PlayerCoin = coins;
        Open("technologyBtn");
    }
    void TapTechnology(const std::string& field, float wait = 0) {
        TapAndWait("UITechnology." + field, wait);
    }
    // The wait for a level drawn at random, whether paid with coins or by an ad. A level that the
    // player chooses needs only 2 seconds.
    static constexpr float kRouletteSeconds = 7.5f;
};

TEST_F(BattlePassTest, EveryGiftIsPaidExactlyOnceAndLaterWinsOpenMore) {
    driver.Save().Set("KEY_LEVEL", 1);
    OpenPass();
    EXPECT_FALSE(Ready("LevelBattlePass[1].btnReceiveGift"));
    ClaimRow(1);
    // The second claim of the same row must add nothing, as the total is compared with a single
    // payment.
    ClaimRow(1);
    EXPECT_EQ(Owned(), GiftsThrough(1, 0));

    driver.Kill();
    driver.Save().Set("KEY_LEVEL", 8);
    OpenPass();
    // One tap on the row of level 3 has to pay all that is open, levels 2 to 8. Level 1 was paid
    // before the restart and must not be paid again.
    TapAndWait("LevelBattlePass[2].btnReceiveGift");
    EXPECT_EQ(Owned(), GiftsThrough(8, 0));
    EXPECT_EQ(Reads("Ui_BattlePass.txtCommonSpell"), "2");
    EXPECT_FALSE(Shows("Ui_BattlePass.txtEpicSpell"));
    EXPECT_FALSE(GameSave::checkPassLevelBattlePassFree);

    driver.Kill();
    driver.Save().Set("KEY_LEVEL", 61);
    driver.Save().Set("KEY_BUYBATTLEPASS", 1);
    OpenPass();
    // This claim has to bring the free gifts of levels 9 to 60 and, as the premium track is now
    // owned, its gifts from level 1 on. The player's level of 61 must stay as it is.
    ClaimRow(60);
    ClaimRow(60);
    EXPECT_EQ(Owned(), GiftsThrough(60, 60));
    EXPECT_EQ(GameSave::PlayerLevel, 61);
}

TEST_F(BattlePassTest, ThePremiumTrackOpensOnlyWhenTheStoreConfirms) {
    OpenPass();
    ClaimRow(4);
    // A cancelled purchase must leave the premium track closed; only the accepted one below may
    // open it.
    driver.Services().store = ServiceScript::Purchases::Cancel;
    TapAndWait("Ui_BattlePass.btnBuy");
    EXPECT_FALSE(GameSave::checkBuyBattlePass);

    driver.Services().store = ServiceScript::Purchases::Accept;
    TapAndWait("Ui_BattlePass.btnBuy");
    EXPECT_FALSE(Shows("Ui_BattlePass.btnBuy"));
    // The free gifts up to level 4 are already paid. This claim and the one after the restart must
    // together pay the premium gifts of levels 1 to 4 once each.
    ClaimRow(1);
    driver.Kill();
    OpenPass();
    ClaimRow(4);
    EXPECT_EQ(Owned(), GiftsThrough(4, 4));
}

TEST_F(BattlePassTest, AMissionAdvancesOnlyByDeedsOfItsKind) {
    SetDayMissions({R"("Kill":true,"classType":2,"quantity":9)",
                    R"("Create":true,"classType":2,"quantity":9)", R"("win":true,"quantity":9)",
                    R"("spell":2,"quantity":9)"});
    // Each kind of deed is done a different number of times, so a count that went to the wrong
    // mission would show. The Ranger's fall, the BonusGold cast and the ad match none of the four
    // goals and must change nothing.
    Quests().upmissionkill(ClassType::Warrior);
    Quests().upmissionkill(ClassType::Ranger);
    for (int i = 0; i < 2; ++i) Quests().upmissionCreate(ClassType::Warrior);
    for (int i = 0; i < 3; ++i) Quests().upmissionwin();
    Quests().upmissionSpell(SpellType::BonusGold);
    Quests().upmissionads();
    const auto& progress = GameSave::CurrentDayMission;
    EXPECT_EQ((std::array<int, 4>{progress[0], progress[1], progress[2], progress[3]}),
              (std::array{1, 2, 3, 0}));
}

// Whatever the player does passes the missions of another kind by, and advances each of its own by one.
TEST_F(BattlePassTest, EveryMissionOfThePoolAdvancesByItsOwnDeedAlone) {
    struct Act {
        std::string name;
        std::function<bool(const MissionData&)> asks;  ///< Whether a mission asks for it.
        std::function<void()> perform;
    };
    const auto nothing = [](const MissionData&) { return false; };
    // The acts run in this order, and later ones need earlier ones: casting and training need the
    // battle, a unit of ours must be trained before it can fall, and the win leaves the battle for
    // the technology screen.
    std::vector<Act> acts{{"start a battle", nothing, [this] { StartBattle(); }}};
    for (int i = 0; i < kSpellCount; ++i) {
        const auto spell = static_cast<SpellType>(i);
        acts.push_back({fmt::format("cast {}", NameOf(spell)),
                        [spell](const MissionData& goal) { return goal.spell == spell; },
                        [this, spell] { Cast(spell); }});
    }
    for (const ClassType type : kTrainableClasses) {
        acts.push_back({fmt::format("train a {}", NameOf(type)),
                        [type](const MissionData& goal) { return goal.Create && goal.classType == type; },
                        [this, type] { Train(type); }});
    }
    for (const Army army : {Army::Player, Army::Enemy}) {
        for (const ClassType type : kTrainableClasses) {
            // A fall counts in either army, so losing one's own Warrior advances a Warrior kill
            // mission just as felling a foe does.
            acts.push_back({fmt::format("see a {} of army {} fall", NameOf(type), static_cast<int>(army)),
                            [type](const MissionData& goal) { return goal.Kill && goal.classType == type; },
                            [army, type] { Fell(army, type); }});
        }
    }
    // A level taken for an ad is both an upgrade and an ad watched, so missions of either kind
    // must advance, each by one.
    const auto upgradesOrAds = [](const MissionData& goal) { return goal.upgrade || goal.ads; };
    acts.insert(
        acts.end(),
        {{"win the battle", [](const MissionData& goal) { return goal.win; }, [this] { WinBattle(); }},
         {"buy a technology level with coins", [](const MissionData& goal) { return goal.upgrade; },
          [this] {
              OpenTechnology(GameSave::TechUpgradeCost);
              TapTechnology("upgradeCoinBtn", kRouletteSeconds);
          }},
         {"open and close the chosen upgrade", nothing,
          [this] {
              // Looking at the choice and leaving again is no upgrade, so no mission may move.
              TapTechnology("upgradeAdsSelectTechBtn");
              TapTechnology("exitBtn");
          }},
         {"take a chosen technology level for an ad", upgradesOrAds,
          [this] {
              TapTechnology("upgradeAdsSelectTechBtn");
              TapTechnology("selectBtn", 2);
          }},
         {"take a random technology level for an ad", upgradesOrAds,
          [this] { TapTechnology("upgradeAdsRandomTechBtn", kRouletteSeconds); }},
         {"buy a class level", [](const MissionData& goal) { return goal.upcharacter; },
          [this] {
              TapTechnology("backBtn");
              GameSave::PlayerCoin = 100'000;
              Open("upgradeCharacterBtn");
              TapAndWait("UICharacterUpgrade.upgradeLevelBtn");
          }}});

    Set("KEY_LEVEL", 6);
    Set("KEY_IS_RATING_DONE", 1);  // So that Home asks for no stars after the win.
    driver.Game();
    // A copy, because the game it comes from is killed before each round below.
    const std::vector<MissionRecord> pool = Quests().battlePass.dataBattlePass._listMissionBattlePass;
    for (const MissionRecord& row : pool) {
        // Without this check a mission that no act asks for would pass the rounds below unnoticed,
        // since it would be expected to gain 0 and would gain 0.
        EXPECT_TRUE(
            std::ranges::any_of(acts, [&row](const Act& act) { return act.asks(row.mission.front()); }))
            << "nothing that the player does advances mission " << row.numberMission;
    }

    // The eight places take the pool by turns, each with a target out of reach.
    constexpr int kPlaces = 2 * BattlePassMissions::kPerPeriod;
    // The first half of the places are the day's and the rest the week's, with ids from 1. With
    // four to a period, place 5 is the week's mission 2 and is saved under KEY_MaxWeekMission2.
    const auto place = [](int i) {
        const auto period = i < BattlePassMissions::kPerPeriod ? Mission::Day : Mission::Week;
        return std::pair{period, i % BattlePassMissions::kPerPeriod + 1};
    };
    for (size_t first = 0; first < pool.size(); first += kPlaces) {
        // The last round may fill fewer places: a pool of 19 would be taken as 8, 8 and 3. Places
        // left over are not checked.
        const int count = static_cast<int>(std::min<size_t>(kPlaces, pool.size() - first));
        driver.Kill();
        for (int i = 0; i < count; ++i) {
            MissionRecord record = pool[first + i];
            // With a small target a mission could be completed partway through the acts, and its
            // later gains might not show.
            record.mission.front().quantity = 1000;
            const auto [period, id] = place(i);
            driver.Save().Set(fmt::format("KEY_Max{}Mission{}", period == Mission::Day ? "Day" : "Week", id),
                              RecordToJson(record));
        }
        driver.Game();

        for (const Act& act : acts) {
            std::vector<int> before;
            // Progress is compared across a single act, since it adds up from act to act within a
            // round.
            for (int i = 0; i < count; ++i) before.push_back(std::apply(Progress, place(i)));
            act.perform();
            for (int i = 0; i < count; ++i) {
                const MissionRecord& row = pool[first + i];
                EXPECT_EQ(std::apply(Progress, place(i)) - before[i], act.asks(row.mission.front()) ? 1 : 0)
                    << act.name << ", mission " << row.numberMission << ":"
                    << row.mission.front().textMission;
            }
        }
    }
}

TEST_F(BattlePassTest, ATrainedMinerCountsForItsMissionButNotForTheDaysQuest) {
    // The tests that start a battle raise the level first, as StartBattle taps the fifth level of
    // the map.
    Set("KEY_LEVEL", 6);
    SetDayMissions(
        {R"("Create":true,"classType":1,"quantity":9)", R"("Create":true,"classType":2,"quantity":9)"});
    DailyMission miners;
    miners.Create = true;
    miners.classtype = ClassType::Miner;
    miners.coutMax = 9;
    // The targets of 9 are well above the single unit trained, so neither count can stop by being
    // complete.
    SetQuest(5, miners);
    StartBattle();
    Train(ClassType::Miner);
    Train(ClassType::Warrior);
    EXPECT_EQ(Progress(Mission::Day, 1), 1);
    EXPECT_EQ(Progress(Mission::Day, 2), 1);
    // This quest is used as the game provides it. It shows that training does advance quests, so
    // the 0 of the Miners' quest below is particular to Miners.
    EXPECT_EQ(QuestProgress(4), 1) << "the Warriors' quest";
    EXPECT_EQ(QuestProgress(5), 0) << "the Miners' quest";
}

// The day's quest keeps its own count, which opening the chosen upgrade moves.
TEST_F(BattlePassTest, TheTechnologyMissionCountsLevelsBoughtAndNotThePopup) {
    SetDayMissions({R"("upgrade":true,"quantity":9)"});
    DailyMission tech;
    tech.tech = true;
    tech.coutMax = 99;
    SetQuest(7, tech);
    OpenTechnology(GameSave::TechUpgradeCost);
    // Three looks at the popup and no purchase: the quest goes to 3 while the mission stays at 0.
    for (int i = 0; i < 3; ++i) {
        TapTechnology("upgradeAdsSelectTechBtn");
        TapTechnology("exitBtn");
    }
    EXPECT_EQ(Progress(Mission::Day, 1), 0);
    EXPECT_EQ(QuestProgress(7), 3);

    // Buying with coins does the reverse: the mission goes to 1 and the quest stays at 3.
    TapTechnology("upgradeCoinBtn", kRouletteSeconds);
    EXPECT_EQ(Progress(Mission::Day, 1), 1);
    EXPECT_EQ(QuestProgress(7), 3);

    TapTechnology("upgradeAdsSelectTechBtn");
    TapTechnology("selectBtn", 2);
    EXPECT_EQ(Progress(Mission::Day, 1), 2);
    TapTechnology("upgradeAdsRandomTechBtn", kRouletteSeconds);
    EXPECT_EQ(Progress(Mission::Day, 1), 3);
    // The two levels taken for ads add two to the quest, from 3 to 5, and two to the mission, from
    // 1 to 3.
    EXPECT_EQ(QuestProgress(7), 5);
}

TEST_F(BattlePassTest, AMissionPaysOnceAndAFullBarRaisesTheRank) {
    SetDayMissions({R"("win":true,"quantity":2,"_pointMission":200)",
                    R"("win":true,"quantity":1,"_pointMission":150)",
                    R"("win":true,"quantity":1,"_pointMission":1)"});
    // Two wins complete all three missions, as the first asks for two and the others for one.
    Quests().upmissionwin();
    Quests().upmissionwin();
    // The finished mission is tapped twice in each of two launches, four times in all, and the bar
    // must read the same after both. A payment repeated by the second tap or after the restart
    // would move it.
    for (int launch = 0; launch < 2; ++launch) {
        driver.Kill();
        OpenPass();
        TapAndWait("Ui_BattlePass.btnMissionGame");
        TapAndWait("MissionBattlePass[0].btnDone");
        TapAndWait("MissionBattlePass[0].btnDone");
        EXPECT_EQ(Reads("Ui_BattlePass.txtexpMission"), "EXP 400 / 500");
    }
    TapAndWait("MissionBattlePass[1].btnDone");
    TapAndWait("MissionBattlePass[2].btnDone");
    EXPECT_EQ(GameSave::EXPCurrentLevelMission, 500);
    EXPECT_EQ(Reads("Ui_BattlePass.txtlevelMission"), "3");
    // The rank earned by missions and the player's level are separate numbers: the first reads 3
    // here and the second 4.
    EXPECT_EQ(GameSave::PlayerLevel, 4);
}

TEST_F(BattlePassTest, MissionsAreDrawnEachDayAndEachCalendarWeek) {
    struct Case {
        DateTime when;
        bool newDay, newWeek;
    };
    // Each date is judged against the one before it, so the order matters. 1 March 2026 is a
    // Sunday and weeks begin on Monday: the 2nd opens a new week, the 8th still belongs to it, and
    // the 15th lies in the next. The last case goes back exactly one year, to the same day, month
    // and ISO week number, so only a comparison that includes the year sees the change.
    const std::array cases{Case{{2026, 3, 1, 23}, false, false}, Case{{2026, 3, 2}, true, true},
                           Case{{2026, 3, 3}, true, false},      Case{{2026, 3, 8}, true, false},
                           Case{{2026, 3, 15}, true, true},      Case{{2025, 3, 15}, true, true}};
    // Tried with a restart between the dates and with the game left running, where the change has
    // to be noticed without a fresh launch.
    for (const bool relaunch : {true, false}) {
        driver.Kill();
        driver.SetClock({2026, 3, 1, 12});
        driver.Game();
        for (const Case& next : cases) {
            // A progress of 1 serves as a marker: a newly drawn mission starts at 0, and one that
            // was kept still shows 1.
            GameSave::CurrentDayMission[0] = 1;
            GameSave::CurrentWeekMission[0] = 1;
            if (relaunch) driver.Kill();
            driver.SetClock(next.when);
            driver.Game();
            GameManager::CheckUpdateDailyAdsReward();
            EXPECT_EQ(GameSave::CurrentDayMission[0] == 0, next.newDay) << next.when.ToIso();
            EXPECT_EQ(GameSave::CurrentWeekMission[0] == 0, next.newWeek) << next.when.ToIso();
        }
    }
}

TEST_F(BattlePassTest, AnUnreadableMissionIsDrawnAnewAndTheOthersStay) {
    const LogCapture log;
    // The first goal is valid JSON with a quantity of 0, the second does not parse, and the third
    // is sound. The first two must each give one warning.
    SetDayMissions({R"("quantity":0)", "oops", R"("quantity":77)"});
    EXPECT_EQ(std::ranges::count_if(log.warnings, [](auto& line) { return line.starts_with("the mission"); }),
              2);
    // The records written by SetDayMissions carry no numberMission, so a positive number here
    // means that the mission was drawn from the pool.
    EXPECT_GT(Quests().battlePass.Slot(Mission::Day, 1).record.numberMission, 0);
    EXPECT_EQ(Quests().battlePass.Slot(Mission::Day, 3).Goal().quantity, 77);
}

}  // namespace
}  // namespace tusk
