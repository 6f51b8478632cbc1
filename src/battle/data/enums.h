/// The words of the battle, beside the classes, spells and technologies of game_types.h.
#pragma once

#include "foundation/game_types.h"

namespace tusk {

inline constexpr int kLastGuidedLevel = 2;
inline constexpr int kLastLevel = 60;
inline constexpr int kTalentsPerClass = 5;

/// The classes that have a level and talents.
inline constexpr std::array kUpgradableClasses{ClassType::HomeBase, ClassType::Miner,  ClassType::Warrior,
                                               ClassType::Ranger,   ClassType::Knight, ClassType::Mage,
                                               ClassType::Giant};

/// The classes that the player trains, each of which has an aura.
inline constexpr std::array kTrainableClasses{ClassType::Miner,  ClassType::Warrior, ClassType::Ranger,
                                              ClassType::Knight, ClassType::Mage,    ClassType::Giant};

constexpr bool IsUpgradable(ClassType type) {
    return type <= ClassType::Giant;
}
constexpr bool IsTrainable(ClassType type) {
    return type >= ClassType::Miner && type <= ClassType::Giant;
}
constexpr bool IsBoss(ClassType type) {
    return type >= ClassType::SkeletonBoss && type <= ClassType::MageBoss;
}

/// The player holds the left of the field and the enemy the right.
enum class Army { Enemy, Player };
constexpr auto NamesOf(Army) {
    return std::array{"Enemy", "Player"};
}
constexpr Army Opposite(Army army) {
    return army == Army::Player ? Army::Enemy : Army::Player;
}

enum class RarityType { Common, Uncommon, Rare, Epic, Legendary };
constexpr auto NamesOf(RarityType) {
    return std::array{"Common", "Uncommon", "Rare", "Epic", "Legendary"};
}

/// The rarity of a talent card.
enum class UpgradeType { Uncommon, Epic, Legendary };
constexpr auto NamesOf(UpgradeType) {
    return std::array{"Uncommon", "Epic", "Legendary"};
}

/// An army's order, and in the end its outcome.
enum class Status { Init, Attack, Defender, GoHome, Win, Lose };
constexpr auto NamesOf(Status) {
    return std::array{"Init", "Attack", "Defender", "GoHome", "Win", "Lose"};
}

}  // namespace tusk
