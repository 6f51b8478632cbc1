/// What a quest, a calendar day, a spin, a level of the pass or the starter pack pays.
#pragma once

#include <vector>

#include "engine/content/fields.h"
#include "foundation/game_types.h"

namespace tusk {

struct Prize {
    void Describe(Fields& fields);

    /// Call it inside GameSave::Atomically, together with whatever marks it as claimed.
    void Grant() const;

    int coins = 0;
    int gems = 0;
    std::vector<SpellType> spells{};  ///< One charge of each.
};

}  // namespace tusk
