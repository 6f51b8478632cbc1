/// All that the bot knows of a battle: who stands where and how full their health bars are, anywhere that a
/// drag of the field would show. It knows nothing of the enemy's stats, order or timetable.
#pragma once

#include <vector>

#include "battle/data/enums.h"

namespace tusk {

/// One unit, as it looks.
struct Sighting {
    ClassType classType;
    bool isSummon;
    float x;
    float health;  ///< From 0 to 1.
    float price;   ///< What it is taken to be worth unhurt. Miners count for nothing in a fight.

    float Worth() const { return price * health; }
};

/// An army, or a part of one.
struct Force {
    Force Between(float left, float right) const;
    Force Of(ClassType type) const;

    int Count() const { return static_cast<int>(units.size()); }
    float Worth() const;
    /// What healing them all would add to their worth.
    float Wounds() const;

    std::vector<Sighting> units;
};

struct Situation {
    /// Units are worth what their training cards ask, and the enemy's `respect` times that.
    static Situation Look(float respect = 1);

    /// Both armies' fighters around the place where they meet; empty while they are apart.
    Force ourFront, theirFront;

    Force ours, theirs;
    float ourLead = 0;    ///< Where the foremost fighter stands, or else the tower.
    float theirLead = 0;  ///< The same for the enemy.
    float ourTower = 0;   ///< The gauges, from 0 to 1.
    float theirTower = 0;
    int gold = 0;
    int armyValue = 0;
};

}  // namespace tusk
