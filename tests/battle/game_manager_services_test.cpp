/*
 * Checks two duties of GameManager outside the battle: restoring the daily allowances and deciding
 * when an interstitial is shown. Both work on saved values, which the tests set before each call.
 */
#include <gmock/gmock.h>

#include "battle/game_manager.h"
#include "foundation/game_save.h"
#include "support/game_test.h"

namespace tusk {
namespace {

using GameManagerServicesTest = GameTest;

TEST_F(GameManagerServicesTest, AllowancesAreRestoredOnAnyOtherCalendarDay) {
    const SavedInt& spellAds = *GameSave::Spell(SpellType::MageBoss).CurrentAdsLimitPerDay;
    // Only the date counts: 1 January comes a day later, 31 December 2027 shares the day and month
    // but not the year, and 30 December 2026 is a clock set back.
    const std::pair<DateTime, bool> cases[] = {{{2026, 12, 31, 23, 59}, false},
                                               {{2027, 1, 1, 0, 1}, true},
                                               {{2027, 12, 31, 12}, true},
                                               {{2026, 12, 30, 12}, true}};
    for (const auto& [now, restored] : cases) {
        // Reset for each case, because the call overwrites the date and may overwrite the counts.
        GameSave::OfflineTime.Set({2026, 12, 31, 0, 1});
        spellAds = 0;
        GameSave::TechAdsRandomUpgradePerDay = 1;
        GameSave::CurrentFreeGemDone = 2;
        Use<Calendar>().Set(now);

        GameManager::Instance().CheckUpdateDailyAdsReward();
        EXPECT_EQ(spellAds.Get(), restored ? 5 : 0) << now.ToIso();
        EXPECT_EQ(GameSave::TechAdsRandomUpgradePerDay.Get(), restored ? 3 : 1);
        EXPECT_EQ(GameSave::CurrentFreeGemDone.Get(), restored ? 0 : 2);
        EXPECT_EQ(GameSave::OfflineTime.Get()->DayNumber(), now.DayNumber());
    }
}

TEST_F(GameManagerServicesTest, InterstitialsWaitForTheRemoteLevelAndStopOnceBoughtOff) {
    StartServices(R"({"InterAdsLevelRequire": 1.5})");
    // Gives the running total, so a second 1 means that nothing was added.
    const auto adsShownAfterALevel = [this] {
        GameManager::Instance().ViewInterAds("EndLevel");
        RunSeconds(1);
        return Reported("attribution").size();
    };
    // The starting level is below 1.5; level 2 is the first whole level above it.
    EXPECT_EQ(adsShownAfterALevel(), 0);
    GameSave::PlayerLevel = 2;
    EXPECT_EQ(adsShownAfterALevel(), 1);
    AppManager::Instance().OnNoAdsDone(true);
    EXPECT_EQ(adsShownAfterALevel(), 1);
    EXPECT_THAT(Reported(), testing::Contains(testing::HasSubstr("show_interstitial_ads_EndLevel")).Times(1));
}

}  // namespace
}  // namespace tusk
