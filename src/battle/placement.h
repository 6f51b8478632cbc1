/// The one way that a battle screen puts a unit of the player's on the field:
///
///     PlacePlayerUnit(ClassType::Warrior, Recruit::Trained);
#pragma once

#include "battle/units/unit.h"

namespace tusk {

/// Where a unit comes from, which decides where it appears and what it counts for.
enum class Recruit {
    Trained,   ///< Paid for at its button.
    Bonus,     ///< Granted by an ad, or a boss called by a spell.
    Starting,  ///< There from the start. It lights no aura, and a miner neither counts nor adds to the army.
    Guided,    ///< In a guided battle, where it appears nearer the gate and counts for no quest.
    GuidedStarting,
};

/// Spawns it with fresh stats, books it in, gives it the army's order and refreshes the screen's counter.
/// It tests neither gold nor the army's cap.
Unit& PlacePlayerUnit(ClassType classType, Recruit recruit);
Unit& PlacePlayerUnit(ClassType classType, Recruit recruit, Vec2 position);

}  // namespace tusk
