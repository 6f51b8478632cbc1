/// What a decided battle pays, with the marks that follow its outcome. All of it is stored at the
/// tower's fall, in the write that decides the battle, so that a game closed on the popup keeps the
/// whole of it and a tap on the popup stores nothing more. The popup shows what was stored; only the
/// ad that doubles the coins adds to it, once.
#pragma once

#include "battle/data/level_tables.h"

namespace tusk {

/// The spell that a roll from 0 to 1 picks by the row's weights. A boundary goes to the earlier one.
SpellType DrawSpell(const LevelSpellRewardData& row, double roll);

struct BattleReward {
    /// Each pays its outcome's reward and marks, and says what it paid. Both are called inside the
    /// write of the tower's fall, after the battle has recorded the outcome (a first clear has raised
    /// the level by then).
    static BattleReward PayVictory();
    static BattleReward PayDefeat();

    /// Stores the doubling ad's share of coins, unless it has been paid already.
    void PayDoubling();

    /// The coins that the save holds of it.
    int Paid() const { return isDoubled ? 2 * coins : coins; }

    int coins = 0;  ///< Before the ad.
    bool isFirstGame = false;
    /// The newest level, cleared for the first time, which gives a drawn spell.
    bool isFirstClear = false;
    /// The charge that was given, if any: a replay of the newest level draws nothing, and so gets the
    /// first spell.
    SpellType spell = SpellType::DoubleExploitSpeed;
    bool isNewSpell = false;  ///< The player had no charge of it.
    bool isDoubled = false;
};

}  // namespace tusk
