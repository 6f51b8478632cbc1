/// The fixture of the tests of the screens between battles: the real game, played by taps, on the save of
/// a player who is past the tutorial and has seen every notice and guide. The clock starts at noon on
/// Sunday, 1 March 2026.
#pragma once

#include <gmock/gmock.h>

#include <fstream>

#include "foundation/game_save.h"
#include "meta/quests/daily_quests.h"
#include "platform/preferences.h"
#include "playtest/driver.h"
#include "support/world_test.h"

namespace tusk {

class MenuTest : public testing::Test {
protected:
    MenuTest() {
        for (const char* key :
             {"KEY_TUTORIAL", "KEY_IS_CHECK_TUTORIAL_CONFIG", "KEY_FIRST_START_GAME", "KEY_UNLOCK_TECHNOLOGY",
              "KEY_FIRST_SHOW_TECHNOLOGY_NOTI", "KEY_UNLOCK_CHARACTER_UPGRADE", "KEY_FIRST_SHOW_UPGRADE_NOTI",
              "KEY_BUY_TUTORIAL_TECHNOLOGY", "KEY_BUY_TUTORIAL_SPELL"}) {
            Set(key, 1);
        }
        Set("KEY_LEVEL", 4);
        SetRemoteConfig("{}");
    }

    void Set(const std::string& key, Preferences::Value value) { driver.Save().Set(key, std::move(value)); }
    void SetRemoteConfig(const std::string& json) {
        std::ofstream(folder.path + "/remote-config.json") << json;
    }

    /// Launches the game if need be, and puts the login calendar away unless something lies over it.
    void GoHome() {
        driver.UntilScreen("Home");
        driver.Wait(1.2f);
        if (Ready("DailyLogin.back")) driver.Tap("DailyLogin.back");
    }

    void KillAndReturn(std::optional<DateTime> when = std::nullopt) {
        driver.Kill();
        if (when) driver.SetClock(*when);
        GoHome();
    }

    /// Goes Home, and taps one of its buttons.
    void Open(const std::string& button) {
        GoHome();
        TapAndWait("UIHome." + button);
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
    std::string Screen() { return driver.Game().ScreenName(); }

    static SaveMissionDailyQuest& Quests() { return SaveMissionDailyQuest::Instance(); }

    static int SpellsOwned() {
        int total = 0;
        for (int i = 0; i < kSpellCount; ++i) total += GameSave::Spell(static_cast<SpellType>(i)).Charges;
        return total;
    }

    /// How many of the analytics events so far contain that text.
    int Reported(const std::string& text) const {
        std::ifstream file(folder.path + "/analytics.jsonl");
        int count = 0;
        for (std::string line; std::getline(file, line);) count += line.find(text) != line.npos;
        return count;
    }

    TempFolder folder;
    Driver driver{TestContent(), {.saveFolder = folder.path}};
};

}  // namespace tusk
