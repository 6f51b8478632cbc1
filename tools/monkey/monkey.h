/// A player without a plan: it taps, drags and holds whatever there is, moves the clock, changes how ads
/// end, and kills the game. After each action it checks that no harm was done.
#pragma once

#include <map>

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace tusk {

class BattleHud;
class RewardPopup;

/// Writes the save of a player who has finished the tutorial and reached that level, with that many coins
/// and gems.
void SeedSave(Preferences& save, int level, int wealth);

/// When a write came: so long after a tap, or into the flight of coins of a popup that ends a battle.
struct Moment {
    std::string what;
    double seconds;
};

/// What the monkey did and met, for its report.
struct Tally {
    /// By the screen and popup that they were made on.
    std::map<std::string, int> actions;
    /// The popups that end a battle, met, and collected with the ad or without it.
    std::map<std::string, int> popups;
    /// Kills at a write, by when it came, in half seconds.
    std::map<std::pair<std::string, int>, int> kills;

    void Add(const Tally& other);
    void Print() const;
};

class Monkey {
public:
    Monkey(Driver& driver, Random& random);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Throws a PlayError for a logged error, a negative balance, a screen that it cannot leave, or a
    /// kill that could have stored only a part of what a tap led to. A balance that a damaged save held
    /// below zero may stay there, but no new one may.
    void Act();

    /// The same, but only ever a tap on a button.
    void TapOnce();

    /// Starts a battle, at the newest level of the save or at one already won, strikes one of its towers
    /// down and waits for the outcome's popup. How its ads end is drawn anew.
    void StartBattleAtItsEnd();

    /// Whether the popup of a battle's outcome is open, or an ad that followed it.
    bool IsAtOutcome();

    /// Whether its last action took it to another screen.
    bool HasJustArrived() const { return actionsOnScreen == 0; }

    /// The screen, and the popup on top of it if one is open.
    std::string Where();

    const Tally& Counts() const { return tally; }

private:
    struct Action {
        int weight;
        void (Monkey::*perform)();
    };

    /// The popup of the battle's outcome on screen, and what it offered when it was first seen.
    struct PopupMet {
        const RewardPopup* popup = nullptr;
        std::string kind;
        Ref<Object> goldTxt, coins;
        std::string offer;
        std::optional<double> flightStart;  ///< In the battle's time.
    };

    void TapButton();
    void TapTwice();
    void TapAnywhere();
    void Hold();
    void Drag();
    void Type();
    void Pause();
    void LongPause();
    void Watch();
    void MoveClock();
    void ChangeServices();
    void End();
    void Topple();
    const BattleHud& EnterBattle();
    bool ChooseHowAdsEnd();
    void KillLater();
    Moment MomentOf(const std::string& where, double tappedAt);

    Vec2 AnyPoint();
    Vec2 AnyButton();
    BattleHud* Battle();
    const RewardPopup* OpenPopup();
    void NotePopup();
    void CheckForHarm();

    Driver& driver;
    Random& random;
    std::string screen;
    int actionsOnScreen = 0;
    std::map<std::string, int> startingBalances;
    Ref<BattleHud> popupsOf;
    std::vector<Ref<RewardPopup>> popups;
    PopupMet popupMet;
    Tally tally;
};

}  // namespace tusk
