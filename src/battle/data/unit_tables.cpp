/*
 * Reads the tables that describe units, and finds the multipliers of a class at a level. Base
 * stats and templates are written as sheets, class levels as bands with curves, and the others as
 * nested records that their Describe methods take apart. Lookups hand out a Found that points into
 * the table's vector, so a row must not be held across a reload of its table.
 */
#include "battle/data/unit_tables.h"

#include "foundation/game_save.h"

namespace tusk {

// These names must match the sheet's header. The order of the columns is free, since ExpandSheet
// turns each cell into a named entry.
void BaseStats::Describe(Fields& fields) {
    fields("id", id)("timeSpawn", timeSpawn)("spawnValue", spawnValue)("goldCost", goldCost);
    fields("baseHp", baseHp)("damage", damage)("moveSpeed", moveSpeed)("moveAnimSpeed", moveAnimSpeed);
    fields("attackSpeed", attackSpeed)("countDownSkill", countDownSkill)("criticalRate", criticalRate);
    fields("criticalDamage", criticalDamage)("mineBagSize", mineBagSize);
}

void ReadValue(const Data& data, CharacterBaseData& table) {
    table.baseStats = ReadSheet<BaseStats>(data);
}

void ClassData::Describe(Fields& fields) {
    fields("id", id)("level", level)("hpUpMulti", hpUpMulti)("atkUpMulti", atkUpMulti);
}

Found<ClassData> CharacterUpgradeData::GetCharacterClassUpgradeById(ClassType id, int nextLv) const {
    // Null is turned away first, before the save is asked for its level.
    if (id == ClassType::Null) throw std::out_of_range("the Null class has no level");
    // With a saved level of 3 and `nextLv` of 1, this finds the row of level 4. A class that is
    // not upgradable gets level 1 whatever `nextLv` is.
    return AtLevel(id, IsUpgradable(id) ? GameSave::Class(id).Level + nextLv : 1);
}

// Matches on two fields, where FindRow compares one.
Found<ClassData> CharacterUpgradeData::AtLevel(ClassType id, int level) const {
    for (const ClassData& row : classData) {
        if (row.id == id && row.level == level) return &row;
    }
    // No such level, as when asking for the one after the last. Callers can test the Found;
    // following it throws.
    return {};
}

void ReadValue(const Data& data, CharacterUpgradeData& table) {
    data.AllowOnly({"curves", "classData"});
    // The bands are already records, so no sheet is expanded. A band for 1-60 gives sixty rows,
    // each with its multipliers read off at its own level.
    table.classData = ReadLevels<ClassData>(data["classData"], "level", data["curves"]);
}

void ClassBuff::Describe(Fields& fields) {
    fields("classType", classType)("description", description)("activation", activation);
    fields("multiplier", multiplier)("image", image);
}

void ClassBuffData::Describe(Fields& fields) {
    fields("classBuff", classBuff);
}

// The numeric bonuses are plain members because CharacterBonusTypeData::Sum picks one by member
// pointer. A new bonus needs its field, a name here, and a caller that sums it.
void BonusData::Describe(Fields& fields) {
    fields("type", type)("id", id)("name", name)("levelBonus", levelBonus)("gemCost", gemCost);
    fields("normalBonus", normalBonus)("specialBonus", specialBonus)("summonedBonus", summonedBonus);
    fields("bonusHp", bonusHp)("bonusAtk", bonusAtk)("bonusAs", bonusAs)("bonusMs", bonusMs);
    fields("blockDmg", blockDmg)("reduceGoldCost", reduceGoldCost)("bonusStartUnit", bonusStartUnit);
    fields("bonusGold", bonusGold)("sumUnitAs", sumUnitAs)("sumUnitMs", sumUnitMs);
    fields("sumUnitBlockDmg", sumUnitBlockDmg)("iconUpgrade", iconUpgrade)("iconIndex", iconIndex);
    fields("descriptions", descriptions);
}

void CharacterBonusTypeData::Describe(Fields& fields) {
    fields("classType", classType)("bonusData", bonusData);
}

void CharacterBonusData::Describe(Fields& fields) {
    // Each class's cards are read through CharacterBonusTypeData, and each card through BonusData.
    fields("deltaCostUpgrade", deltaCostUpgrade)("characterBonusTypeData", characterBonusTypeData);
}

void Prefabs::Describe(Fields& fields) {
    fields("classType", classType)("prefabPlayer", prefabPlayer)("prefabEnemy", prefabEnemy)("icon", icon);
}

void ReadValue(const Data& data, CharacterPrefabData& table) {
    table.listPrefabs = ReadSheet<Prefabs>(data);
}

void RarityTypeData::Describe(Fields& fields) {
    fields("rarityType", rarityType)("rarityBuff", rarityBuff)("description", description);
    fields("auraUnlock", auraUnlock)("piecesUpgraded", piecesUpgraded);
}

void RarityData::Describe(Fields& fields) {
    fields("rarityTypeData", rarityTypeData);
}

}  // namespace tusk
