/// The design tables that describe levels: what the enemy sends, how it behaves, and what a first win
/// gives. The Content owns them, and the game reaches them through the GameManager.
#pragma once

#include "battle/data/enums.h"
#include "battle/data/rows.h"

namespace tusk {

/// One line of a level's timetable: from StartTime on, a unit every DelayTime seconds. The HomeBase
/// row sends nothing, and scales the enemy's tower.
struct WaveInfo {
    void Describe(Fields& fields);

    int Level = 0;
    int Wave = 0;  ///< For the designer: a level's rows all run side by side, whatever their wave.
    ClassType ClassID{};
    float StartTime = 0;
    float DelayTime = 0;
    float HPScale = 1;
    float ATKScale = 1;
    float ASScale = 1;
};

/// tables/waves.
struct DataLevelContainer {
    std::vector<WaveInfo> WavesOf(int level) const;

    std::vector<WaveInfo> listWave;
};
void ReadValue(const Data& data, DataLevelContainer& table);

/// When the enemy changes its order. The limits are sizes of its army, in spawn value.
struct EnemyBehavior {
    void Describe(Fields& fields);

    int level = 0;
    int limitUnitToAtk = 0;
    int limitUnitToSpecialAtk = 0;  ///< Takes its place for the first `specialTurn` attacks.
    int specialTurn = 0;
    int limitUnitToDefend = 0;
    int limitUnitToGoBase = 0;
    int maxUnit = 0;  ///< Of living units, summons aside.
    float levelRewardMulti = 0;
};

/// tables/enemy-behaviour.
struct EnemyBehaviorData {
    Found<EnemyBehavior> GetEnemyBehaviorByLevel(int level) const {
        return FindRow(enemyBehaviorsData, &EnemyBehavior::level, level);
    }

    int baseWinLevelReward = 0;   ///< For the first win of a level.
    int baseLoseLevelReward = 0;  ///< For every other result.
    std::vector<EnemyBehavior> enemyBehaviorsData;
};
void ReadValue(const Data& data, EnemyBehaviorData& table);

struct SpellPercent {
    void Describe(Fields& fields);

    SpellType spellType{};
    float percent = 1;  ///< A weight: only the ratios matter.
};

struct LevelSpellRewardData {
    void Describe(Fields& fields);

    int level = 0;
    std::vector<SpellPercent> spellPercents;
};

/// tables/spell-rewards.
struct RandomSpellRewardData {
    Found<LevelSpellRewardData> GetLevelSpellRewardDataByLevel(int level) const {
        return FindRow(levelSpellRewards, &LevelSpellRewardData::level, level);
    }

    std::vector<LevelSpellRewardData> levelSpellRewards;
};
void ReadValue(const Data& data, RandomSpellRewardData& table);

}  // namespace tusk
