/// The design tables that describe units. The Content owns them, and the game reaches them through
/// the GameManager. Every lookup gives the first row that matches.
#pragma once

#include "battle/data/enums.h"
#include "battle/data/rows.h"
#include "engine/content/template.h"
#include "engine/draw/picture.h"

namespace tusk {

struct BaseStats {
    void Describe(Fields& fields);

    ClassType id{};
    float timeSpawn = 0;  ///< Seconds of training.
    int spawnValue = 0;   ///< What it adds to the size of its army.
    float goldCost = 0;
    float baseHp = 0;
    float damage = 0;  ///< For a miner, the gold of one stroke.
    float moveSpeed = 0;
    float moveAnimSpeed = 0;
    float attackSpeed = 0;  ///< The speed of the attack clip.
    float countDownSkill = 0;
    float criticalRate = 0;
    float criticalDamage = 0;
    float mineBagSize = 0;
};

/// tables/units.
struct CharacterBaseData {
    Found<BaseStats> GetBaseStatsById(ClassType id) const { return FindRow(baseStats, &BaseStats::id, id); }

    std::vector<BaseStats> baseStats;
};
void ReadValue(const Data& data, CharacterBaseData& table);

/// What one class level multiplies by.
struct ClassData {
    void Describe(Fields& fields);

    ClassType id{};
    int level = 0;
    float hpUpMulti = 0;
    float atkUpMulti = 0;
};

/// tables/class-levels.
struct CharacterUpgradeData {
    /// The row `nextLv` levels above the class's saved one. Bosses and the wolf stay at level 1.
    Found<ClassData> GetCharacterClassUpgradeById(ClassType id, int nextLv = 0) const;
    Found<ClassData> AtLevel(ClassType id, int level) const;

    std::vector<ClassData> classData;
};
void ReadValue(const Data& data, CharacterUpgradeData& table);

/// The aura that enough units of one class give to the field.
struct ClassBuff {
    void Describe(Fields& fields);

    ClassType classType{};
    std::string description;
    int activation = 0;
    float multiplier = 0;
    Picture image;
};

/// tables/auras.
struct ClassBuffData {
    void Describe(Fields& fields);
    Found<ClassBuff> GetClassBuffByType(ClassType type) const {
        return FindRow(classBuff, &ClassBuff::classType, type);
    }

    std::vector<ClassBuff> classBuff;
};

/// A talent card. Bonuses are fractions, except for the two whole numbers.
struct BonusData {
    void Describe(Fields& fields);

    UpgradeType type{};
    int id = 0;  ///< Its position among its class's cards.
    std::string name;
    int levelBonus = 0;  ///< The class level that unlocks it.
    int gemCost = 0;
    bool normalBonus = false;  ///< These three are the designer's marks, which no rule reads.
    bool specialBonus = false;
    bool summonedBonus = false;
    float bonusHp = 0;
    float bonusAtk = 0;
    float bonusAs = 0;
    float bonusMs = 0;
    float blockDmg = 0;
    float reduceGoldCost = 0;
    int bonusStartUnit = 0;  ///< For the Mage, more summons at a time.
    int bonusGold = 0;
    float sumUnitAs = 0;  ///< These three go to the Mage's summons.
    float sumUnitMs = 0;
    float sumUnitBlockDmg = 0;
    Picture iconUpgrade;
    std::vector<Picture> iconIndex;  ///< One for each description.
    std::vector<std::string> descriptions;
};

struct CharacterBonusTypeData {
    void Describe(Fields& fields);

    /// One bonus over those cards. An id counts as often as it is listed, and an unknown one not at all.
    template <class T>
    T Sum(const std::vector<int>& cardIds, T BonusData::*bonus) const {
        T sum = 0;
        for (const int id : cardIds) {
            for (const BonusData& card : bonusData) {
                if (card.id == id) sum += card.*bonus;
            }
        }
        return sum;
    }

    ClassType classType{};
    std::vector<BonusData> bonusData;
};

/// tables/talents.
struct CharacterBonusData {
    void Describe(Fields& fields);
    Found<CharacterBonusTypeData> GetCharacterBonusDataByType(ClassType type) const {
        return FindRow(characterBonusTypeData, &CharacterBonusTypeData::classType, type);
    }

    int deltaCostUpgrade = 0;  ///< Leaving class level L costs L times as many coins.
    std::vector<CharacterBonusTypeData> characterBonusTypeData;
};

/// A class's template for each army.
struct Prefabs {
    void Describe(Fields& fields);
    const Template& For(Army army) const { return army == Army::Player ? prefabPlayer : prefabEnemy; }

    ClassType classType{};
    Template prefabPlayer;
    Template prefabEnemy;
    Picture icon;
};

/// tables/unit-templates.
struct CharacterPrefabData {
    Found<Prefabs> GetPrefabByType(ClassType type) const {
        return FindRow(listPrefabs, &Prefabs::classType, type);
    }
    Found<Prefabs> GetPrefabById(int id) const { return GetPrefabByType(static_cast<ClassType>(id)); }

    std::vector<Prefabs> listPrefabs;
};
void ReadValue(const Data& data, CharacterPrefabData& table);

struct RarityTypeData {
    void Describe(Fields& fields);

    RarityType rarityType{};
    float rarityBuff = 0;     ///< Multiplies a player unit's health and attack.
    std::string description;  ///< These three are the designer's notes, which no rule reads.
    int auraUnlock = 0;
    int piecesUpgraded = 0;
};

/// tables/rarities.
struct RarityData {
    void Describe(Fields& fields);
    Found<RarityTypeData> GetRarityDataByType(RarityType type) const {
        return FindRow(rarityTypeData, &RarityTypeData::rarityType, type);
    }

    std::vector<RarityTypeData> rarityTypeData;
};

}  // namespace tusk
