/// How a defending army stands.
#pragma once

#include "battle/data_in_game.h"

namespace tusk {

/// Gives a post to every unit of the groups 0 to 9 that is not attacking. Each group starts a new rank,
/// and the ranks step from the pivot towards smaller x, for the enemy too.
void LineUp(const DataInGame::Units& units, Vec2 pivot);

}  // namespace tusk
