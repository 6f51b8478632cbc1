/*
 * Keeps the running state of a battle: who is on the field, the size of each army in spawn value,
 * which auras are on, and the talents equipped. OnCreate copies talents and aura settings out of
 * the save and the tables. Units then come in through Enlist and AddSpawnValue and leave through
 * Discharge. Auras do not follow the lists by themselves: CheckClassBuff has to be called after a
 * change. The talent getters all sum one field over a class's equipped cards.
 */
#include "battle/data_in_game.h"

#include "battle/game_manager.h"
#include "battle/units/unit.h"
#include "foundation/game_save.h"
#include "services/cloud/firebase_remote.h"

namespace tusk {
namespace {

// Throws if the talent table has no entry for the class.
const CharacterBonusTypeData& CardsOf(ClassType classType) {
    return *GameManager::Instance().characterBonusData.GetCharacterBonusDataByType(classType);
}

}  // namespace

TUSK_COMPONENT(DataInGame);

void DataInGame::OnCreate() {
    LoadUpgradeEquippedData();
    LoadClassBuffData();
}

// The unit's army, class and summon mark must be set before this, as they choose its lists. An
// enemy Warrior enters three, an enemy Miner two, and an enemy summon just listEnemyUnit. Spawn
// value is added separately.
void DataInGame::Enlist(Unit& unit) {
    if (unit.army == Army::Player) {
        listPlayerUnit.emplace_back(unit);
        return;
    }
    listEnemyUnit.emplace_back(unit);
    if (unit.isSummonedUnit) return;
    listEnemyWithoutSummon.emplace_back(unit);
    if (unit.classType != ClassType::Miner) listEnemyWithoutMiner.emplace_back(unit);
}

void DataInGame::AddSpawnValue(Unit& unit, int value) {
    // The unit remembers its share, so that Discharge can take back the same amount.
    unit.spawnValue += value;
    TotalOf(unit.army) += value;
}

void DataInGame::Discharge(Unit& unit) {
    // Erasing from a list that lacks the unit does nothing, so there is no need to know which ones
    // it entered.
    for (Units* list : {&listPlayerUnit, &listEnemyUnit, &listEnemyWithoutMiner, &listEnemyWithoutSummon}) {
        std::erase(*list, &unit);
    }
    // The outcome empties the totals, possibly before a black hole has finished with its catch.
    int& total = TotalOf(unit.army);
    // The share is zeroed as it is taken, so a second call subtracts nothing. With a total already
    // emptied to 0 and a share of 3, the result stays 0 instead of -3.
    total = std::max(0, total - std::exchange(unit.spawnValue, 0));
}

void DataInGame::ClearData() {
    totalSpawnValuePlayer = totalSpawnValueEnemy = 0;
    listPlayerUnit = listEnemyUnit = listEnemyWithoutMiner = listEnemyWithoutSummon = {};
    // The activation counts and multipliers stay, so the auras need no reloading. Icons are not
    // touched here.
    for (Buff& buff : buffs) buff.isOn = false;
}

void DataInGame::LoadClassBuffData() {
    for (const ClassType classType : kTrainableClasses) {
        const ClassBuff& row = *GameManager::Instance().classBuffData.GetClassBuffByType(classType);
        Buff& buff = buffs[BuffIndex(classType)];
        buff.activation = row.activation;
        buff.multiplier = row.multiplier;
    }
}

// An aura that is off gives 0, so callers need no test of their own.
float DataInGame::BuffStrength(ClassType classType) const {
    const Buff& buff = buffs.at(BuffIndex(classType));
    return buff.isOn ? buff.multiplier : 0;
}

void DataInGame::CheckClassBuff(ClassType classType) {
    CheckClassBuff(buffs.at(BuffIndex(classType)).activation, classType);
}

// Counts afresh from the player's list, leaving out summons. With a condition of 5, four Warriors
// and a summoned one leave the aura off.
void DataInGame::CheckClassBuff(int condition, ClassType classType) {
    const auto counts = [classType](const Ref<Unit>& unit) {
        return unit->classType == classType && !unit->isSummonedUnit;
    };
    const bool isOn = std::ranges::count_if(listPlayerUnit, counts) >= condition;
    buffs.at(BuffIndex(classType)).isOn = isOn;
    // The flag is set before this, so the aura works without a screen to show it.
    if (const auto& screen = GameManager::Instance().screen) {
        isOn ? screen->ActiveBuffIcon(classType) : screen->DeActiveBuffIcon(classType);
    }
}

// Takes a copy, so a change to the equipped cards in the save shows up here after the next call.
void DataInGame::LoadUpgradeEquippedData() {
    for (const ClassType classType : kUpgradableClasses) {
        equipped[static_cast<size_t>(classType)] = GameSave::Class(classType).UpgradeEquipped.Get();
    }
}

const std::vector<int>& DataInGame::UpgradeEquipped(ClassType classType) const {
    return equipped.at(static_cast<size_t>(classType));
}

// Bonuses add up rather than multiply: cards of 0.1 and 0.15 give 0.25, and no cards give 0. The
// overload for int keeps whole-number bonuses whole.
float DataInGame::TalentSum(ClassType classType, float BonusData::*bonus) const {
    return CardsOf(classType).Sum(UpgradeEquipped(classType), bonus);
}

int DataInGame::TalentSum(ClassType classType, int BonusData::*bonus) const {
    return CardsOf(classType).Sum(UpgradeEquipped(classType), bonus);
}

float DataInGame::ReduceGoldCostFromCharacterUpgrade(ClassType classType) const {
    return TalentSum(classType, &BonusData::reduceGoldCost);
}

float DataInGame::BlockDmgFromCharacterUpgrade(ClassType classType) const {
    return TalentSum(classType, &BonusData::blockDmg);
}

int DataInGame::BonusStartUnitFromCharacterUpgrade(ClassType classType) const {
    return TalentSum(classType, &BonusData::bonusStartUnit);
}

// Bonuses for summons are on the Mage's cards, so the class is fixed and the caller passes none.
float DataInGame::BonusSumUnitAsFromCharacterUpgrade() const {
    return TalentSum(ClassType::Mage, &BonusData::sumUnitAs);
}

float DataInGame::BonusSumUnitMsFromCharacterUpgrade() const {
    return TalentSum(ClassType::Mage, &BonusData::sumUnitMs);
}

float DataInGame::BonusSumUnitBlockDmgFromCharacterUpgrade() const {
    return TalentSum(ClassType::Mage, &BonusData::sumUnitBlockDmg);
}

int DataInGame::BonusGoldFromCharacterUpgrade() const {
    return TalentSum(ClassType::HomeBase, &BonusData::bonusGold);
}

GameConstant::FirebaseConfigDelta DataInGame::DeltaConfig() {
    using namespace GameConstant::LevelDesign;
    return GameConstant::FirebaseConfigDelta::FromJson(
        VxFirebaseRemote::GetStringValue(LEVEL_DESIGN_DATA_CONFIG, LEVEL_DESIGN_DATA_DEFAULT));
}

void DataInGame::LoadDataConfig() {
    // Copied out, because DeltaConfig returns a temporary. The deltas go after those already in
    // the list, which is not cleared first.
    const auto deltas = DeltaConfig().Delta;
    listDeltaConfig.insert(listDeltaConfig.end(), deltas.begin(), deltas.end());
}

}  // namespace tusk
