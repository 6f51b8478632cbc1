#include "battle/game_manager.h"
#include "meta/battle_pass/gifts.h"
#include "meta/menu_test.h"

namespace tusk {
namespace {

class BattlePassTest : public MenuTest {
protected:
    void OpenPass() {
        GoHome();
        driver.Tap("UIHome.battlePassBtn");
        driver.UntilScreen("BattlePass");
        driver.Wait(0.5f);
    }

    void ClaimRow(int level) {
        TapAndWait("LevelBattlePass[" + std::to_string(level - 1) + "].btnReceiveGift");
        TapAnywhere();
    }

    /// Coins, gems and spells.
    using Wealth = std::array<int, 3>;

    static Wealth Owned() { return {GameSave::PlayerCoin, GameSave::PlayerGem, SpellsOwned()}; }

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
        driver.Game();
        driver.Kill();
        for (size_t i = 0; i < goals.size(); ++i) {
            driver.Save().Set("KEY_MaxDayMission" + std::to_string(i + 1),
                              R"({"mission":[{)" + goals[i] + "}]}");
        }
        driver.Game();
    }
};

TEST_F(BattlePassTest, EveryGiftIsPaidExactlyOnceAndLaterWinsOpenMore) {
    driver.Save().Set("KEY_LEVEL", 1);
    OpenPass();
    EXPECT_FALSE(Ready("LevelBattlePass[1].btnReceiveGift"));
    ClaimRow(1);
    ClaimRow(1);
    EXPECT_EQ(Owned(), GiftsThrough(1, 0));

    driver.Kill();
    driver.Save().Set("KEY_LEVEL", 8);
    OpenPass();
    TapAndWait("LevelBattlePass[2].btnReceiveGift");
    EXPECT_EQ(Owned(), GiftsThrough(8, 0));
    EXPECT_EQ(Reads("Ui_BattlePass.txtCommonSpell"), "2");
    EXPECT_FALSE(Shows("Ui_BattlePass.txtEpicSpell"));
    EXPECT_FALSE(GameSave::checkPassLevelBattlePassFree);

    driver.Kill();
    driver.Save().Set("KEY_LEVEL", 61);
    driver.Save().Set("KEY_BUYBATTLEPASS", 1);
    OpenPass();
    ClaimRow(60);
    ClaimRow(60);
    EXPECT_EQ(Owned(), GiftsThrough(60, 60));
    EXPECT_EQ(GameSave::PlayerLevel, 61);
}

TEST_F(BattlePassTest, ThePremiumTrackOpensOnlyWhenTheStoreConfirms) {
    OpenPass();
    ClaimRow(4);
    driver.Services().store = ServiceScript::Purchases::Cancel;
    TapAndWait("Ui_BattlePass.btnBuy");
    EXPECT_FALSE(GameSave::checkBuyBattlePass);

    driver.Services().store = ServiceScript::Purchases::Accept;
    TapAndWait("Ui_BattlePass.btnBuy");
    EXPECT_FALSE(Shows("Ui_BattlePass.btnBuy"));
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

TEST_F(BattlePassTest, AMissionPaysOnceAndAFullBarRaisesTheRank) {
    SetDayMissions({R"("win":true,"quantity":2,"_pointMission":200)",
                    R"("win":true,"quantity":1,"_pointMission":150)",
                    R"("win":true,"quantity":1,"_pointMission":1)"});
    Quests().upmissionwin();
    Quests().upmissionwin();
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
    EXPECT_EQ(GameSave::PlayerLevel, 4);
}

TEST_F(BattlePassTest, MissionsAreDrawnEachDayAndEachCalendarWeek) {
    struct Case {
        DateTime when;
        bool newDay, newWeek;
    };
    const std::array cases{Case{{2026, 3, 1, 23}, false, false}, Case{{2026, 3, 2}, true, true},
                           Case{{2026, 3, 3}, true, false},      Case{{2026, 3, 8}, true, false},
                           Case{{2026, 3, 15}, true, true},      Case{{2025, 3, 15}, true, true}};
    for (const bool relaunch : {true, false}) {
        driver.Kill();
        driver.SetClock({2026, 3, 1, 12});
        driver.Game();
        for (const Case& next : cases) {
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
    SetDayMissions({R"("quantity":0)", "oops", R"("quantity":77)"});
    EXPECT_EQ(std::ranges::count_if(log.warnings, [](auto& line) { return line.starts_with("the mission"); }),
              2);
    EXPECT_GT(Quests().battlePass.Slot(Mission::Day, 1).record.numberMission, 0);
    EXPECT_EQ(Quests().battlePass.Slot(Mission::Day, 3).Goal().quantity, 77);
}

}  // namespace
}  // namespace tusk
