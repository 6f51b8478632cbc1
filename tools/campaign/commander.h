/// The bot in battle. It looks at the field a few times a second, and then trains, orders and casts by
/// tapping. Whoever plays a battle owns one for as long as it lasts.
#pragma once

#include <climits>

#include "campaign/situation.h"
#include "playtest/driver.h"

namespace tusk {

class Button;

/// How to fight one battle.
struct Plan {
    bool isIdle = false;
    std::optional<ClassType> onlyClass;  ///< Of fighters; Miners are always trained.
    float respect = 1;                   ///< How much stronger than it looks the enemy is taken to be.
    int spellsToCast = 0;
    int dearestSpell = INT_MAX;  ///< It keeps those that cost more gems than this.
};

struct Outcome {
    bool won = false;
    float seconds = 0;  ///< Of game time.
};

class Commander {
public:
    Commander(Driver& driver, const Plan& plan) : driver(driver), plan(plan) {}

    /// From the start button until a tower falls. One that never does is a PlayError.
    Outcome Fight();

    /// Casts the dearest spell that the moment calls for, if the plan allows another.
    void CastSpell(const Situation& view);

private:
    /// Does what a guided battle asks for, and says whether its guide has the floor.
    bool FollowGuide();

    void GiveOrder(const Situation& view);
    static Status ChooseOrder(const Situation& view);

    void Train(const Situation& view);
    static bool WantsMiner(const Situation& view);
    std::optional<ClassType> ChooseFighter(const Situation& view) const;

    /// Taps a card, after the tab of its board if that is closed.
    bool TapCard(const Button& card, const Button& tab);
    bool TapIfReady(const Object& object);

    Driver& driver;
    Plan plan;
    float lastOrderAt = 0;
    float lastCastAt = 0;
};

}  // namespace tusk
