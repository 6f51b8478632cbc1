/// All of the player's progress, one property for each key of the preference store:
///
///     if (GameSave::IsDoneTutorial) GameSave::PlayerCoin += reward;
///     GameSave::Atomically([&] {
///         if (GameSave::PlayerGem.Spend(price)) GameSave::Spell(type).Charges += 1;
///     });
#pragma once

#include <array>
#include <functional>

#include "foundation/game_save_key.h"
#include "foundation/game_types.h"
#include "foundation/saved.h"

namespace tusk::GameSave {

using namespace GameSaveKey;

/// Saves several changes as one, so that a kill between them can neither lose a reward nor pay it twice.
void Atomically(const std::function<void()>& changes);

// Currencies and the campaign

inline constexpr SavedInt PlayerCoin{KEY_COIN};
inline constexpr SavedInt PlayerGem{KEY_GEM};
/// The highest level unlocked.
inline constexpr SavedInt PlayerLevel{.key = KEY_LEVEL, .fallback = 1, .min = 1};
/// Wins towards the map's chest.
inline constexpr SavedInt SelectMapChest{KEY_SELECT_MAP_CHEST};
inline constexpr SavedInt TotalLosePerLevel{KEY_TOTAL_LOSE_PER_LEVEL};
inline constexpr SavedBool IsDoneTutorial{KEY_TUTORIAL};
/// The remote tutorial setting has been copied into IsDoneTutorial.
inline constexpr SavedBool IsCheckTutorialConfig{KEY_IS_CHECK_TUTORIAL_CONFIG};
/// The first victory has been collected.
inline constexpr SavedBool FirstStartGame{KEY_FIRST_START_GAME};

// Unlocks, their notices, and the rating prompt

inline constexpr SavedBool IsUnlockTechnology{KEY_UNLOCK_TECHNOLOGY};
inline constexpr SavedBool IsFirstShowTechnology{KEY_FIRST_SHOW_TECHNOLOGY_NOTI};
inline constexpr SavedBool IsUnlockCharacterUpgrade{KEY_UNLOCK_CHARACTER_UPGRADE};
inline constexpr SavedBool IsFirstShowCharacterUpgrade{KEY_FIRST_SHOW_UPGRADE_NOTI};
inline constexpr SavedBool IsRatingDone{KEY_IS_RATING_DONE};
inline constexpr SavedBool IsCanShowRatingPopup{KEY_IS_CAN_SHOW_RATING_POPUP};

// Class upgrades

struct ClassSave {
    SavedInt Level;
    SavedIds UpgradeUnlocked;  ///< The talents that are owned.
    SavedIds UpgradeEquipped;  ///< Those that apply in battle, in the order equipped.
    SavedBool UnlockedSlot;    ///< The third slot has been bought.
    SavedInt TotalSlots;
};

/// From HomeBase to Giant; any other class throws.
const ClassSave& Class(ClassType type);

// Technology

/// The level bought of one technology.
const SavedInt& Tech(TechType type);

/// Whether the technology item of that id has reached its last level.
bool TechMax_Get(TechType itemType, std::string_view id);
void TechMax_Set(TechType itemType, std::string_view id, bool isMax);

inline constexpr SavedInt TechUpgradeCost{KEY_TECH_UPGRADE_COST, 150};
/// How many upgrades ads may still pay for today.
inline constexpr SavedInt TechAdsRandomUpgradePerDay{KEY_TECH_ADS_RANDOM_UPGRADE_PER_DAY, 3};
inline constexpr SavedInt TechAdsSelectedUpgradePerDay{KEY_TECH_ADS_SELECTED_UPGRADE_PER_DAY, 5};
inline constexpr SavedBool IsBuyTutorialTechnology{KEY_BUY_TUTORIAL_TECHNOLOGY};

// Spells

struct SpellSave {
    SavedInt Charges;
    SavedInt CurrentAdsCount;  ///< Ads watched towards the next charge.
    /// Ads still allowed today; the first five spells have no limit.
    std::optional<SavedInt> CurrentAdsLimitPerDay;
    /// Only BonusGold and EnemyBleed have it, and count their ads here.
    std::optional<SavedInt> CurrentAdsDonePerSpellPerDay;
};

/// Null throws.
const SpellSave& Spell(SpellType type);

inline constexpr SavedBool IsUnlockSkeletonBoss{KEY_UNLOCK_SKELETON_BOSS};
inline constexpr SavedBool IsUnlockRangerBoss{KEY_UNLOCK_RANGER_BOSS};
inline constexpr SavedBool IsUnlockMageBoss{KEY_UNLOCK_MAGE_BOSS};
inline constexpr SavedBool IsBuyTutorialSpell{KEY_BUY_TUTORIAL_SPELL};

// The shop

inline constexpr SavedBool NoAds{KEY_NOADS};
inline constexpr SavedBool IsBuyStarterPack{KEY_BUY_STARTER_PACK};
inline constexpr SavedBool IsCollectStarterPack{KEY_COLLECT_STARTER_PACK};

/// For each gem pack, whether its first-time bonus is still open.
inline constexpr std::array<SavedBool, 6> IsFirstTimeBuyGem{{
    {KEY_FIRST_TIME_BUY_GEM_ONE, true},
    {KEY_FIRST_TIME_BUY_GEM_TWO, true},
    {KEY_FIRST_TIME_BUY_GEM_THREE, true},
    {KEY_FIRST_TIME_BUY_GEM_FOUR, true},
    {KEY_FIRST_TIME_BUY_GEM_FIVE, true},
    {KEY_FIRST_TIME_BUY_GEM_SIX, true},
}};

// The battle pass

/// The pass follows the campaign: the two are one stored value.
inline constexpr const SavedInt& LevelBattlePass = PlayerLevel;
/// The last level whose reward was claimed, and whether another is waiting.
inline constexpr SavedInt LevelBattlePassFree{KEY_LevelBattlePassFree, 1};
inline constexpr SavedInt levelBattlePassPremium{KEY_levelBattlePassPremium, 1};
inline constexpr SavedBool checkPassLevelBattlePassFree{KEY_checkpassLevelbattlePassFree, true};
inline constexpr SavedBool checkPassLevelBattlePassPremium{KEY_checkpassLevelbattlePassPremium};
inline constexpr SavedBool checkBuyBattlePass{KEY_BUYBATTLEPASS};
/// Its missions have been drawn at least once.
inline constexpr SavedBool firstbattlePass{KEY_FIRSTBATTLEPASS};
inline constexpr SavedInt LevelMission{KEY_LevelMission, 1};
inline constexpr SavedInt EXPCurrentLevelMission{KEY_EXPCurrentMission};
inline constexpr SavedInt CurrentExpMission{KEY_currentexpMission};
inline constexpr SavedInt MaxExpMission{KEY_MaxexpMission, 500};

/// One property for each of the four missions of a day or week; the keys count from 1.
template <class Property>
constexpr std::array<Property, 4> FourMissions(const char* stem) {
    return {{{SaveKey(stem, "1")}, {SaveKey(stem, "2")}, {SaveKey(stem, "3")}, {SaveKey(stem, "4")}}};
}

/// Each mission's progress, and its record as JSON.
inline constexpr auto CurrentDayMission = FourMissions<SavedInt>("KEY_CurrentDayMission");
inline constexpr auto CurrentWeekMission = FourMissions<SavedInt>("KEY_CurrentWeekMission");
inline constexpr auto MaxDayMission = FourMissions<SavedText>("KEY_MaxDayMission");
inline constexpr auto MaxWeekMission = FourMissions<SavedText>("KEY_MaxWeekMission");
/// Whether its experience has been paid.
inline constexpr auto PaidDayMission = FourMissions<SavedBool>("KEY_PaidDayMission");
inline constexpr auto PaidWeekMission = FourMissions<SavedBool>("KEY_PaidWeekMission");

// What comes round daily

/// When the ad allowances were last reset, the login gift last claimed, and the quests last reset.
inline constexpr SavedMoment OfflineTime{KEY_OFFLINE_TIME};
inline constexpr SavedMoment OfflineDailyreset{KEY_dailyStart};
inline constexpr SavedMoment OfflineDailyQuestReset{KEY_dailyQuest};
/// The last login day that was claimed, from 0.
inline constexpr SavedInt dailyLogin{.key = KEY_DailyLogin, .fallback = -1, .min = -1};
inline constexpr SavedInt numberLuckyWheel{KEY_NumberLuckyWheel, 1};
/// "1" once today's quest list has been stored.
inline constexpr SavedText DailyQuestMission{KEY_DailyQuest};
inline constexpr SavedInt QuestDone{KEY_QuestDone};
/// The chest for all of today's quests has been claimed.
inline constexpr SavedBool DonerewanDailyQuest{KEY_DonerewanDailyQuest};
inline constexpr SavedInt CurrentFreeGemDone{KEY_CURRENT_FREE_GEM_DONE};
inline constexpr SavedFloat CurrentFreeGemSecondDone{KEY_CURRENT_FREE_GEM_SECOND_DONE};

// The account cache

inline constexpr SavedText Cache_UserName{KEY_USERNAME};
inline constexpr SavedSecret Cache_Password{KEY_PASSWORD};

}  // namespace tusk::GameSave
