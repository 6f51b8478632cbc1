/// What the fourteen spells do. Every spell ends on real time, whatever the battle's speed.
#pragma once

#include "battle/data/enums.h"
#include "engine/content/template.h"
#include "engine/core/component.h"

namespace tusk {

class BattleHud;

/// The effects that spells play over the whole screen, and on each unit that they reach. The spell bar
/// owns it.
struct SpellStage {
    void Describe(Fields& fields);

    /// Plays the spell's sound and applies it. It tests and costs nothing.
    void Perform(SpellType type, BattleHud& hud) const;

    Ref<Object> BonusGoldEffect;
    std::vector<Ref<Object>> effectHeal, effectDownHpEnemy;
    Template healMark, bleedMark;
};

constexpr bool SummonsBoss(SpellType type) {
    return type >= SpellType::SkeletonBoss && type <= SpellType::MageBoss;
}

/// The name that analytics knows the spell by.
std::string_view ReportedName(SpellType type);

}  // namespace tusk
