/// A player without a plan: it taps, drags and holds whatever there is, moves the clock, changes how ads
/// end, and kills the game. After each action it checks that no harm was done.
#pragma once

#include <map>

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace tusk {

/// Writes the save of a player who has finished the tutorial and reached that level, with that many coins
/// and gems.
void SeedSave(Preferences& save, int level, int wealth);

class Monkey {
public:
    Monkey(Driver& driver, Random& random);

    /// Throws a PlayError for a logged error, a negative balance, or a screen that it cannot leave. A
    /// balance that a damaged save held below zero may stay there, but no new one may.
    void Act();

    /// The same, but only ever a tap on a button.
    void TapOnce();

    /// Whether its last action took it to another screen.
    bool HasJustArrived() const { return actionsOnScreen == 0; }

    /// The screen, and the popup on top of it if one is open.
    std::string Where();

private:
    struct Action {
        int weight;
        void (Monkey::*perform)();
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
    void KillMidway();

    Vec2 AnyPoint();
    Vec2 AnyButton();
    void CheckForHarm();

    Driver& driver;
    Random& random;
    std::string screen;
    int actionsOnScreen = 0;
    std::map<std::string, int> startingBalances;
};

}  // namespace tusk
