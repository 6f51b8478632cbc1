/*
 * Judges from one snapshot whether a spell would pay off now. It keeps no state and casts nothing,
 * so the same view gives the same answer. Most battle spells wait for a big clash, some with a
 * further condition on our troops, while the economy spells look at gold, Miners and army value
 * instead.
 */
#include "campaign/spell_sense.h"

#include <cmath>

namespace tusk {
namespace {

constexpr float kBigClash = 900;  ///< In enemy worth.
constexpr float kRainFrom = -22;
constexpr float kRainTo = 40;
constexpr float kAtOurTower = -58;
constexpr float kNearOurLine = 10;

}  // namespace

bool IsGoodMomentFor(SpellType spell, const Situation& view) {
    // False while the armies are apart, since the front is then empty. Enemy worth already
    // includes `respect`: at 1.5, troops with 600 of price and health reach the 900.
    const bool isBigClash = view.theirFront.Worth() >= kBigClash;
    switch (spell) {
        case SpellType::DoubleExploitSpeed:
            return view.ours.Of(ClassType::Miner).Count() >= 8 && view.armyValue < 30;
        case SpellType::BonusGold: return view.gold < 200 && view.armyValue < 30;
        case SpellType::DoubleWarriorCriticalRate:
            return isBigClash && view.ourFront.Of(ClassType::Warrior).Count() >= 3;
        case SpellType::IncreaseKnightBlockDamage:
            return isBigClash && view.ourFront.Of(ClassType::Knight).Count() >= 2;
        case SpellType::GiantHealing: return isBigClash && view.ourFront.Of(ClassType::Giant).Wounds() >= 100;
        // Wounds of 0.4 times the remaining worth mean that the army as a whole is down to 1 /
        // 1.4, or about 71%, of its full worth.
        case SpellType::TeamHealing: return isBigClash && view.ours.Wounds() >= 0.4f * view.ours.Worth();
        case SpellType::ImmortalHomeBase: return view.theirs.Between(-INFINITY, kAtOurTower).Count() >= 3;
        case SpellType::RainArrow: return view.theirs.Between(kRainFrom, kRainTo).Worth() >= kBigClash;
        case SpellType::EnemyBleed:
        case SpellType::FreezeEnemy:
        case SpellType::BlackHold: return isBigClash;
        // A boss has a long way to walk.
        default: return view.theirs.Between(-INFINITY, kNearOurLine).Worth() >= kBigClash || isBigClash;
    }
}

}  // namespace tusk
