/// A player without a plan: it taps, drags and holds whatever there is, moves the clock, changes how ads
/// end, and kills the game. After each action it checks that no harm was done.
#pragma once

#include "monkey/common.h"
#include "monkey/outcome.h"

namespace tusk {

class Monkey {
public:
    Monkey(Driver& driver, Random& random);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    /// Throws a PlayError for a logged error, a negative balance, a screen that it cannot leave, or a
    /// kill that could have stored only a part of what a tap led to or of a battle's outcome. A balance
    /// that a damaged save held below zero may stay there, but no new one may.
    void Act();

    /// The same, but only ever a tap on a button.
    void TapOnce();

    /// Strikes a tower down, as a battle that has run its course would, so that battles end often.
    void Topple();

    /// Draws how ads and purchases end from now on.
    void ChangeServices();

    /// Whether its last action took it to another screen.
    bool HasJustArrived() const { return actionsOnScreen == 0; }

    /// The screen, and the popup on top of it if one is open.
    std::string Where();

    OutcomeWatch& Outcome() { return outcome; }
    Tally& Counts() { return tally; }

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
    void StrikeDown();
    void WithoutATap(const std::string& opening, const std::function<void()>& act);
    void MoveClock();
    void End();
    void KillLater();
    Moment MomentOf(const std::string& where, double tappedAt);

    Vec2 AnyPoint();
    Vec2 AnyButton();
    void CheckForHarm();

    Driver& driver;
    Random& random;
    std::string screen;
    int actionsOnScreen = 0;
    std::map<std::string, int> startingBalances;
    OutcomeWatch outcome;
    Tally tally;
};

/// Plays from Home, one save after another, until it has made that many actions at least, and prints
/// the counts.
void PlayAtRandom(Content& content, std::uint64_t seed, int actions);

}  // namespace tusk
