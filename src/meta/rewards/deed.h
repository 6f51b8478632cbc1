/// Something that the player did or saw, which daily quests and battle-pass missions may count.
#pragma once

#include "foundation/game_types.h"

namespace tusk {

struct Deed {
    enum class Kind {
        Kill,
        Create,
        Spell,
        Ad,
        Login,
        BuySpell,
        PlayGame,
        Tech,       ///< At the technology screen's own moments, opening the chosen upgrade among them.
        TechLevel,  ///< A technology gained a level, whatever paid for it.
        Character,
        Win,
        SpendGems,
        DailyQuest
    };

    Kind kind;
    ClassType classType = ClassType::Null;  ///< Of the unit that fell or was trained, Miners too.
    SpellType spell = SpellType::Null;      ///< That was cast.
    int amount = 1;
};

}  // namespace tusk
