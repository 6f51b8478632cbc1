/// Everything that merely mirrors between the two armies, so that one piece of code can serve both.
#pragma once

#include "battle/data/enums.h"
#include "engine/core/math.h"
#include "foundation/game_constant.h"

namespace tusk {

/// Feet stand between these two heights.
inline constexpr float kLaneFront = -8.1f;
inline constexpr float kLaneBack = 3.9f;

struct Side {
    /// For Attack, Defender or GoHome.
    constexpr std::string_view BroadcastOf(Status order) const {
        return order == Status::Attack ? attackOrder : order == Status::Defender ? defendOrder : goHomeOrder;
    }

    float forward;         ///< The sign of x that it marches towards.
    std::string_view tag;  ///< Of its units and arrows.
    std::string_view layer, arrowLayer;
    std::string_view towerTag, houseTag, finishTag, mineTag;
    std::string_view attackOrder, defendOrder, goHomeOrder;  ///< Its broadcasts.
    Color healthColor;
};

inline constexpr Side kPlayerSide{
    .forward = 1,
    .tag = "Player",
    .layer = "Player",
    .arrowLayer = "ArrowPlayer",
    .towerTag = "statue",
    .houseTag = "House",
    .finishTag = "Finish",
    .mineTag = "Gold",
    .attackOrder = GameConstant::StatusAttack,
    .defendOrder = GameConstant::StatusDefend,
    .goHomeOrder = GameConstant::StatusGoHome,
    .healthColor = Color::FromHex(0x5fe04aff),
};

inline constexpr Side kEnemySide{
    .forward = -1,
    .tag = "Enemy",
    .layer = "Enemy",
    .arrowLayer = "ArrowEnemy",
    .towerTag = "statueEnemy",
    .houseTag = "HouseEnemy",
    .finishTag = "FinishEnemy",
    .mineTag = "GoldEnemy",
    .attackOrder = GameConstant::EnemyAttack,
    .defendOrder = GameConstant::EnemyDefend,
    .goHomeOrder = GameConstant::EnemyGoHome,
    .healthColor = Color::FromHex(0xf0444aff),
};

constexpr const Side& SideOf(Army army) {
    return army == Army::Player ? kPlayerSide : kEnemySide;
}

}  // namespace tusk
