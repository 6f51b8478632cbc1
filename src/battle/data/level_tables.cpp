/*
 * Fills the three level tables from content data, naming the keys that each row's fields are read
 * from. Timetables and enemy behaviour go from sheet to records, then to one record a level, and
 * then into rows. Spell rewards start out as records and skip the first step.
 */
#include "battle/data/level_tables.h"

#include <iterator>

namespace tusk {

void WaveInfo::Describe(Fields& fields) {
    fields("Level", Level)("Wave", Wave)("ClassID", ClassID)("StartTime", StartTime)("DelayTime", DelayTime);
    fields("HPScale", HPScale)("ATKScale", ATKScale)("ASScale", ASScale);
}

std::vector<WaveInfo> DataLevelContainer::WavesOf(int level) const {
    std::vector<WaveInfo> rows;
    // Rows keep their table order, and a level without rows gives an empty vector.
    std::ranges::copy_if(listWave, std::back_inserter(rows),
                         [level](auto& row) { return row.Level == level; });
    return rows;
}

void ReadValue(const Data& data, DataLevelContainer& table) {
    data.AllowOnly({"curves", "listWave"});
    // The sheet comes first, since bands are found by their `levels` column: a line for 3-5
    // becomes three rows, with Level 3, 4 and 5.
    table.listWave = ReadLevels<WaveInfo>(ExpandSheet(data["listWave"]), "Level", data["curves"]);
}

void EnemyBehavior::Describe(Fields& fields) {
    fields("level", level)("limitUnitToAtk", limitUnitToAtk)("limitUnitToSpecialAtk", limitUnitToSpecialAtk);
    fields("specialTurn", specialTurn)("limitUnitToDefend", limitUnitToDefend);
    fields("limitUnitToGoBase", limitUnitToGoBase)("maxUnit", maxUnit)("levelRewardMulti", levelRewardMulti);
}

void ReadValue(const Data& data, EnemyBehaviorData& table) {
    data.AllowOnly({"baseWinLevelReward", "baseLoseLevelReward", "curves", "enemyBehaviorsData"});
    table.baseWinLevelReward = data["baseWinLevelReward"].AsInt();
    table.baseLoseLevelReward = data["baseLoseLevelReward"].AsInt();
    table.enemyBehaviorsData =
        ReadLevels<EnemyBehavior>(ExpandSheet(data["enemyBehaviorsData"]), "level", data["curves"]);
}

void SpellPercent::Describe(Fields& fields) {
    fields("spellType", spellType)("percent", percent);
}

void LevelSpellRewardData::Describe(Fields& fields) {
    fields("level", level)("spellPercents", spellPercents);
}

void ReadValue(const Data& data, RandomSpellRewardData& table) {
    // A list of weights is copied whole to each level of its band; a curve inside it is not read
    // off.
    table.levelSpellRewards = ReadLevels<LevelSpellRewardData>(data, "level");
}

}  // namespace tusk
