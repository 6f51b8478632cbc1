/*
 * Turns the live battle into a plain snapshot that the bot can reason about. Look surveys both
 * armies, trims the enemy to what is in view, finds each side's foremost fighter and from those
 * two points cuts out the clash. The Force filters return trimmed copies, so they can be chained
 * and leave the snapshot as it was.
 */
#include "campaign/situation.h"

#include "battle/game_manager.h"
#include "battle/units/home_base.h"
#include "battle/units/unit.h"
#include "engine/ui/bar.h"
#include "hud/battle_hud.h"

namespace tusk {
namespace {

constexpr float kSummonWorth = 40;
constexpr float kBossWorth = 2000;

/// The view stops here, so enemies that appear or shelter behind their tower are not seen.
constexpr float kEdgeOfView = 81;
constexpr float kClashGap = 12;
constexpr float kFrontDepth = 35;

// The order of the tests matters: a summoned unit gets its flat worth even if its class has a card
// price or is a boss.
float PriceOf(const Unit& unit) {
    if (unit.classType == ClassType::Miner) return 0;
    if (unit.isSummonedUnit) return kSummonWorth;
    if (IsBoss(unit.classType)) return kBossWorth;
    return GameManager::Instance().characterBaseData.GetBaseStatsById(unit.classType)->goldCost;
}

Force Survey(Army army, float respect) {
    Force force;
    for (const Ref<Unit>& unit : GameManager::Instance().dataInGame->UnitsOf(army)) {
        force.units.push_back({unit->classType, unit->isSummonedUnit, unit->Position().x,
                               unit->slider->Fraction(), respect * PriceOf(*unit)});
    }
    return force;
}

// Multiplying by `forward` makes "farther ahead" the larger number for either army, and
// multiplying again undoes it. With forward -1, a tower at 70 and a fighter at 30 become -70 and
// -30; the maximum, -30, turns back into 30.
float LeadOf(const Force& force, Army army) {
    const float forward = SideOf(army).forward;
    float lead = GameManager::Instance().TowerOf(army).Position().x * forward;
    for (const Sighting& unit : force.units) {
        if (unit.classType != ClassType::Miner) lead = std::max(lead, unit.x * forward);
    }
    return lead * forward;
}

}  // namespace

Force Force::Between(float left, float right) const {
    Force part = *this;
    std::erase_if(part.units, [&](const Sighting& unit) { return unit.x < left || unit.x > right; });
    return part;
}

Force Force::Of(ClassType type) const {
    Force part = *this;
    std::erase_if(part.units,
                  [type](const Sighting& unit) { return unit.classType != type || unit.isSummon; });
    return part;
}

float Force::Worth() const {
    float sum = 0;
    for (const Sighting& unit : units) sum += unit.Worth();
    return sum;
}

float Force::Wounds() const {
    float sum = 0;
    // A unit priced 200 at a quarter of its health is worth 50 and adds 150 here.
    for (const Sighting& unit : units) sum += unit.price - unit.Worth();
    return sum;
}

Situation Situation::Look(float respect) {
    const GameManager& manager = GameManager::Instance();
    Situation view;
    view.ours = Survey(Army::Player, 1);
    view.theirs = Survey(Army::Enemy, respect).Between(-kEdgeOfView, kEdgeOfView);
    view.ourLead = LeadOf(view.ours, Army::Player);
    view.theirLead = LeadOf(view.theirs, Army::Enemy);
    // Also true once the armies have passed each other, as the gap is then negative. With leads of
    // 0 and 10, our front spans -25 to 45, on both sides of their lead, while theirs spans 10 to
    // 45, from their lead backwards.
    if (view.theirLead - view.ourLead < kClashGap) {
        view.ourFront = view.ours.Between(view.theirLead - kFrontDepth, view.theirLead + kFrontDepth);
        view.theirFront = view.theirs.Between(view.theirLead, view.theirLead + kFrontDepth);
    }
    view.ourTower = manager.statue->slider->Fraction();
    view.theirTower = manager.statueEnemy->slider->Fraction();
    view.gold = static_cast<int>(BattleHud::Existing()->goldInGame);
    view.armyValue = manager.dataInGame->totalSpawnValuePlayer;
    return view;
}

}  // namespace tusk
