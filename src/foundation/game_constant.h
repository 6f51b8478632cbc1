/// The texts and numbers that several parts of the game must spell alike.
#pragma once

#include <array>
#include <string_view>

namespace tusk::GameConstant {

// Broadcasts on the EventBus: the player's orders, the enemy's, and how a battle ends.
inline constexpr std::string_view StatusAttack = "StatusAttack";
inline constexpr std::string_view StatusDefend = "StatusDefend";
inline constexpr std::string_view StatusGoHome = "StatusGoHome";
inline constexpr std::string_view EnemyAttack = "EnemyAttack";
inline constexpr std::string_view EnemyDefend = "EnemyDefend";
inline constexpr std::string_view EnemyGoHome = "EnemyGoHome";
inline constexpr std::string_view WinGame = "WinGame";
inline constexpr std::string_view LoseGame = "LoseGame";
inline constexpr std::string_view TutorialDone = "TutorialDone";

namespace GameScene {
/// The screen that PanelLoading goes through. The game has none.
inline constexpr std::string_view LOADING = "";
}  // namespace GameScene

namespace GameLayer {
inline constexpr int TARGET = 10;
}  // namespace GameLayer

// The keys of the remote configuration, with their defaults.

namespace Ads {
/// Read as a number, the level from which interstitials show; read as text, their timing.
inline constexpr std::string_view INTER_ADS_CONFIG = "InterAdsLevelRequire";
inline constexpr double INTER_ADS_LEVEL_REQUIRE = 1;
inline constexpr std::string_view INTER_ADS_DEFAULT =
    R"({"InterTime1":45,  "InterTime2":35,  "InterTime3":35})";
inline constexpr std::string_view REWARD_ADS_CONFIG = "RewardedAdsConfig";
inline constexpr std::string_view REWARD_ADS_DEFAULT = R"({"DelayRebirth":0 })";
inline constexpr std::string_view BONUS_BUY_GEM_WEEKEND = "BonusGemBuyOnTheWeekend";
}  // namespace Ads

namespace AbTesting {
inline constexpr std::string_view IS_DONE_TUTORIAL = "IsDoneTutorial";
}  // namespace AbTesting

namespace Rating {
inline constexpr std::string_view RATING_LEVEL_CONFIG = "RatingLevelConfig";
inline constexpr double RATING_LEVEL_REQUIRE = 4;
}  // namespace Rating

namespace LevelDesign {
inline constexpr std::string_view LEVEL_DESIGN_DATA_CONFIG = "LevelDesignConfigData";
inline constexpr std::string_view LEVEL_DESIGN_DATA_DEFAULT =
    R"({"Delta0":1,  "Delta1":1,  "Delta2":1,  "Delta3":1,  "Delta4":1,  "Delta5":1,  "Delta6":1,  )"
    R"("Delta7":1,  "Delta8":1,  "Delta9":1,  "Delta10":1,  "Delta11":1,  "Delta12":1,  "Delta13":1,  )"
    R"("Delta14":1,  "Delta15":1,  "Delta16":1,  "Delta17":1,  "Delta18":1,  "Delta19":1,  "Delta20":1})";
}  // namespace LevelDesign

/// The difficulty factors, "Delta0" to "Delta20".
struct FirebaseConfigDelta {
    /// A missing field stays 0. Text that is not an object of numbers gives the default, with a warning.
    static FirebaseConfigDelta FromJson(std::string_view text);

    std::array<float, 21> Delta{};
};

// The game takes nothing from the two ad records.
struct FirebaseConfigIntern {
    static FirebaseConfigIntern FromJson(std::string_view /*text*/) { return {}; }
};
struct FirebaseConfigReward {
    static FirebaseConfigReward FromJson(std::string_view /*text*/) { return {}; }
};

}  // namespace tusk::GameConstant
