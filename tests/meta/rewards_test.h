/// The fixture of the tests of what comes round daily: the real game, on the save of a player who is past
/// the tutorial and has seen every notice. The clock starts on Sunday, 1 March 2026.
#pragma once

#include <gtest/gtest.h>

#include "foundation/game_save.h"
#include "meta/quests/daily_quests.h"
#include "platform/preferences.h"
#include "playtest/driver.h"
#include "support/world_test.h"

namespace tusk {

class RewardsTest : public testing::Test {
protected:
    RewardsTest() {
        for (const char* key : {"KEY_TUTORIAL", "KEY_IS_CHECK_TUTORIAL_CONFIG", "KEY_FIRST_START_GAME",
                                "KEY_FIRST_SHOW_TECHNOLOGY_NOTI", "KEY_FIRST_SHOW_UPGRADE_NOTI"}) {
            driver.Save().Set(key, 1);
        }
        driver.Save().Set("KEY_LEVEL", 4);
    }

    /// Launches the game if need be, and puts the login calendar away.
    void GoHome() {
        driver.UntilScreen("Home");
        driver.Wait(1.2f);
        if (Shows("DailyLogin.back")) driver.Tap("DailyLogin.back");
    }

    void KillAndReturn(std::optional<DateTime> when = std::nullopt) {
        driver.Kill();
        if (when) driver.SetClock(*when);
        GoHome();
    }

    void TapAndWait(const std::string& target, float seconds = 1.2f) {
        driver.Tap(target);
        driver.Wait(seconds);
    }

    void TapAnywhere() { driver.Tap(Vec2{960, 12}); }

    static bool Shows(const std::string& target) {
        const Object* object = FindTarget(target);
        return object && IsVisible(*object);
    }
    bool Ready(const std::string& target) { return IsReady(driver.Find(target)); }
    std::string Reads(const std::string& target) { return TextOf(driver.Find(target)); }

    static SaveMissionDailyQuest& Quests() { return SaveMissionDailyQuest::Instance(); }

    static int SpellsOwned() {
        int total = 0;
        for (int i = 0; i < kSpellCount; ++i) total += GameSave::Spell(static_cast<SpellType>(i)).Charges;
        return total;
    }

    Driver driver{TestContent()};
};

}  // namespace tusk
