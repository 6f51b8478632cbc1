/*
 * Adds a prize's coins, gems and spell charges to the saved balances; a spell listed twice gains
 * two charges.
 */
#include "meta/rewards/prize.h"

#include "foundation/game_save.h"

namespace tusk {

void Prize::Describe(Fields& fields) {
    fields("coins", coins)("gems", gems)("spells", spells);
}

void Prize::Grant() const {
    if (coins > 0) GameSave::PlayerCoin += coins;
    if (gems > 0) GameSave::PlayerGem += gems;
    for (const SpellType spell : spells) GameSave::Spell(spell).Charges += 1;
}

}  // namespace tusk
