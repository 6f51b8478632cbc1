/// The fixture of the battle screens' tests: the whole game, played through real taps.
#pragma once

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "battle/placement.h"
#include "battle/units/home_base.h"
#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "playtest/driver.h"
#include "support/world_test.h"

namespace tusk {

class HudTest : public testing::Test {
protected:
    using enum ClassType;

    // The whole game is started for each test, which begins once Home is up.
    HudTest() { driver.UntilScreen("Home"); }

    /// Opens a level as the newest one, on the screen that a player would meet it on.
    void Open(int level, const std::string& screen = "Game") {
        // The save and the books are filled in before LeaveFor, so that the new screen opens on
        // them. Level 0 is the very first game, for which the player's level is still 1.
        GameSave::FirstStartGame = level > 0;
        GameSave::IsDoneTutorial = screen == "Game";
        GameSave::PlayerLevel = std::max(level, 1);
        Books().currentLevelPlaying = level;
        BattleHud::LeaveFor(screen);
        driver.Wait(0.1f);
    }

    /// Starts a battle in which the enemy sends nobody.
    void StartQuietBattle(int level = 5) {
        Open(level);
        driver.Tap("UiInGameManager.startBtn");
        // Called once the battle is running, so the enemy is stood down before it sends a wave.
        EnemyAIController::Instance().StandDown();
    }

    // Far more damage than a tower can take, so a single blow fells it.
    void Topple(Army army) { Manager().TowerOf(army).TakeDame(1e30f, nullptr); }

    void Tap(const std::string& target, int times = 1) {
        for (int i = 0; i < times; ++i) driver.Tap(target);
    }
    std::string Says(const std::string& target) { return TextOf(driver.Find(target)); }
    bool Shows(const std::string& target) { return IsVisible(driver.Find(target)); }
    bool CanTap(const std::string& target) { return IsReady(driver.Find(target)); }

    static GameManager& Manager() { return GameManager::Instance(); }
    static DataInGame& Books() { return *Manager().dataInGame; }
    static BattleHud& Hud() { return *BattleHud::Existing(); }
    static const BaseStats& Row(ClassType type) {
        return *Manager().characterBaseData.GetBaseStatsById(type);
    }
    static int Gold() { return RoundToInt(Hud().goldInGame); }
    // Adds the difference: going from 500 to 0 adds -500.
    static void SetGold(int gold) { Hud().AddGold(gold - Gold()); }
    static int Fielded(ClassType type) {
        return static_cast<int>(std::ranges::count_if(Books().listPlayerUnit, [type](const Ref<Unit>& unit) {
            // Summoned units are left out, so the count holds only those trained, placed or
            // granted.
            return unit->classType == type && !unit->isSummonedUnit;
        }));
    }

    // Has to stay above the driver: members are built in this order, and the driver needs the
    // folder's path. The folder also outlives it.
    TempFolder saveFolder;
    Driver driver{TestContent(), {.saveFolder = saveFolder.path}};
};

}  // namespace tusk
