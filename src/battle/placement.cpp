/*
 * Puts a player's unit on the field: it picks a point, spawns, enlists, gives a goal and then
 * counts the unit. The Recruit kind decides the place and which of the counts apply. Enlisting
 * comes before the goal, because lining up the defenders reads the army's list and must find the
 * newcomer there.
 */
#include "battle/placement.h"

#include "battle/game_manager.h"
#include "battle/units/home_base.h"

namespace tusk {
namespace {

constexpr float kBehindHouse = 10;
constexpr float kBehindHouseWhenGuided = 5;
constexpr float kBossGateX = -71;

bool IsGuided(Recruit recruit) {
    return recruit == Recruit::Guided || recruit == Recruit::GuidedStarting;
}

bool IsStarting(Recruit recruit) {
    return recruit == Recruit::Starting || recruit == Recruit::GuidedStarting;
}

Vec2 SpawnPoint(ClassType classType, Recruit recruit) {
    switch (classType) {
        case ClassType::SkeletonBoss: return {kBossGateX, 1};
        case ClassType::RangerBoss: return {kBossGateX, -1};
        case ClassType::MageBoss: return {kBossGateX, 0};
        default: break;
    }
    // A trained Giant draws from the first two house points, the other units that get this far
    // from three. The unit then starts 10 behind the point in x, or 5 in a guided battle.
    const int houses = classType == ClassType::Giant && recruit == Recruit::Trained ? 2 : 3;
    const float behind = IsGuided(recruit) ? kBehindHouseWhenGuided : kBehindHouse;
    return GameManager::Instance().RandomHousePoint(Army::Player, houses) - Vec2(behind, 0);
}

/// A miner finds its own way, unless the army is in hiding.
void GiveFirstGoal(Unit& unit, Recruit recruit) {
    GameManager& manager = GameManager::Instance();
    const bool fights = unit.classType != ClassType::Miner;
    unit.checkMove = manager.status != Status::GoHome;
    if (manager.status == Status::GoHome) {
        unit.moveTarget = manager.RandomHousePoint(Army::Player) - Vec2(kBehindHouse, 0);
    } else if (fights && manager.status == Status::Attack) {
        unit.moveTarget = IsGuided(recruit) ? manager.statueEnemy->Position() : unit.ForwardTarget();
    } else if (fights) {
        // The whole army gets its posts anew, since one more unit can shift the ranks. Nothing
        // happens unless the order is Defender, so after a win or a loss the newcomer gets no
        // post.
        manager.SetUpFormation(Army::Player);
    }
}

}  // namespace

Unit& PlacePlayerUnit(ClassType classType, Recruit recruit) {
    return PlacePlayerUnit(classType, recruit, SpawnPoint(classType, recruit));
}

Unit& PlacePlayerUnit(ClassType classType, Recruit recruit, Vec2 position) {
    GameManager& manager = GameManager::Instance();
    DataInGame& data = *manager.dataInGame;
    const bool isMiner = classType == ClassType::Miner;

    Unit& unit = Unit::Spawn(manager.characterPrefabData.GetPrefabByType(classType)->prefabPlayer, position);
    unit.InitData();
    unit.JoinArmyLayer();
    data.Enlist(unit);

    // A Mage starts by summoning. Outside the guided battles its goal comes second, so it sets off meanwhile.
    const bool startsFirst = classType == ClassType::Mage && !IsGuided(recruit);
    if (startsFirst) unit.Init();
    GiveFirstGoal(unit, recruit);
    if (!startsFirst) unit.Init();

    const bool isStartMiner = isMiner && IsStarting(recruit);
    // Miners of the start add nothing to the army's total, but starting fighters do.
    if (!isStartMiner) data.AddSpawnValue(unit, unit.Stats().spawnValue);
    if (IsTrainable(classType) && !IsStarting(recruit)) data.CheckClassBuff(classType);
    if (manager.savedailyquest && !IsGuided(recruit) && !isStartMiner) {
        manager.savedailyquest->upmissionCreate(classType);
    }
    // Comes after the booking, so that the counter can show a total with this unit in it.
    if (manager.screen) manager.screen->UpdateTotalCurrentValueUnit();
    return unit;
}

}  // namespace tusk
