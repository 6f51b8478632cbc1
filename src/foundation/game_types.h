/// The game's three catalogues. They live this low because the save is laid out by them.
#pragma once

#include "engine/content/enum_names.h"

namespace tusk {

// The numeric values matter: 0 to 6 index the class table of the save. A new upgradable class has
// to come before SkeletonBoss, with its row at the same position and the count below raised.
enum class ClassType {
    HomeBase,
    Miner,
    Warrior,
    Ranger,
    Knight,
    Mage,
    Giant,
    SkeletonBoss,
    RangerBoss,
    MageBoss,
    Wolf,
    Null
};

// The parameter only selects the overload. Names stand in enum order, one for each value including
// Null; leaving one out would shift those after it.
constexpr auto NamesOf(ClassType) {
    return std::array{"HomeBase", "Miner",        "Warrior",    "Ranger",   "Knight", "Mage",
                      "Giant",    "SkeletonBoss", "RangerBoss", "MageBoss", "Wolf",   "Null"};
}

/// The classes from HomeBase to Giant, which the player can upgrade.
inline constexpr int kUpgradableClassCount = 7;
// The upper bound given to each class's saved Level.
inline constexpr int kMaxClassLevel = 60;

// Indexes the spell table of the save, so a new spell needs its row at the same position, before
// Null.
enum class SpellType {
    DoubleExploitSpeed,
    DoubleWarriorCriticalRate,
    RainArrow,
    IncreaseKnightBlockDamage,
    GiantHealing,
    ImmortalHomeBase,
    TeamHealing,
    BonusGold,
    EnemyBleed,
    FreezeEnemy,
    BlackHold,
    SkeletonBoss,
    RangerBoss,
    MageBoss,
    Null
};

constexpr auto NamesOf(SpellType) {
    return std::array{"DoubleExploitSpeed",
                      "DoubleWarriorCriticalRate",
                      "RainArrow",
                      "IncreaseKnightBlockDamage",
                      "GiantHealing",
                      "ImmortalHomeBase",
                      "TeamHealing",
                      "BonusGold",
                      "EnemyBleed",
                      "FreezeEnemy",
                      "BlackHold",
                      "SkeletonBoss",
                      "RangerBoss",
                      "MageBoss",
                      "Null"};
}

// Leaves out Null, and so equals its value: MageBoss is 13 and Null 14.
inline constexpr int kSpellCount = 14;

// With no Null here, each value has a row in the save's table.
enum class TechType {
    Attack,
    Health,
    DamageBlock,
    AttackSpeed,
    MineSpeed,
    MinerBag,
    CrystalCost,
    LevelReward,
    CrystalBonus
};

// These spellings also go into the saved keys of finished technology items.
constexpr auto NamesOf(TechType) {
    return std::array{"Attack",   "Health",      "DamageBlock", "AttackSpeed", "MineSpeed",
                      "MinerBag", "CrystalCost", "LevelReward", "CrystalBonus"};
}

inline constexpr int kTechCount = 9;
inline constexpr int kMaxTechLevel = 10;

}  // namespace tusk
