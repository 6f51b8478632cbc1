/*
 * Works out what a battle pays and writes it to the save at once, returning a record for the
 * popups to show. PayVictory() and PayDefeat() add coins on every call, so each outcome must be
 * paid once; PayDoubling() guards itself. A victory then updates progress through MarkVictory(),
 * which changes flags that the reward was worked out from.
 */
#include "hud/popups/battle_reward.h"

#include "battle/game_manager.h"
#include "engine/core/random.h"
#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "meta/map/info_map_level_popup.h"
#include "meta/quests/daily_quests.h"

namespace tusk {
namespace {

constexpr int kFirstGameReward = 1000;

bool IsNewestLevel() {
    // True when the saved level is one past the level played: 6 saved while playing 5. Replaying
    // level 3 then gives false.
    return GameSave::PlayerLevel == CurrentLevel() + 1;
}

bool IsFirstClear() {
    return IsNewestLevel() && GameManager::Instance().isFirstTimeWin;
}

SpellType DrawSpell(int level) {
    const GameManager& manager = GameManager::Instance();
    return DrawSpell(*manager.randomSpellRewardData.GetLevelSpellRewardDataByLevel(level),
                     Use<Random>().Unit());
}

/// What follows a win besides its coins and spell: the guide's progress, or the wheel, the rating
/// prompt and the day's quest.
void MarkVictory(const BattleReward& reward) {
    if (GameSave::IsDoneTutorial) {
        if (reward.isFirstGame) GameSave::numberLuckyWheel += 1;
        if (GameManager::RatingLevelRequire() <= GameSave::PlayerLevel) GameSave::IsCanShowRatingPopup = true;
        SaveMissionDailyQuest::Instance().upmissionwin();
    } else {
        // The win that completes the tutorial still takes this branch, so it earns no quest
        // progress or rating prompt.
        if (GameSave::PlayerLevel > kLastGuidedLevel) GameSave::IsDoneTutorial = true;
        GameSave::FirstStartGame = true;
    }
}

}  // namespace

SpellType DrawSpell(const LevelSpellRewardData& row, double roll) {
    double total = 0;
    for (const SpellPercent& chance : row.spellPercents) total += chance.percent;
    double reached = 0;
    for (const SpellPercent& chance : row.spellPercents) {
        reached += chance.percent;
        // Scaling the roll by the total means the chances needn't add up to 100. With 30 and 20, a
        // roll of 0.7 becomes 35, passes the first and picks the second. An empty row falls
        // through to the default below.
        if (roll * total <= reached) return chance.spellType;
    }
    return SpellType::DoubleExploitSpeed;
}

BattleReward BattleReward::PayVictory() {
    // Both flags are read before anything is saved, as MarkVictory() can set FirstStartGame, which
    // would end the first game too early.
    BattleReward reward{.isFirstGame = !GameSave::FirstStartGame, .isFirstClear = IsFirstClear()};
    if (reward.isFirstGame) {
        reward.coins = kFirstGameReward;
    } else {
        reward.coins = LevelCoinReward(CurrentLevel(), reward.isFirstClear);
        if (reward.isFirstClear) reward.spell = DrawSpell(CurrentLevel());
    }
    GameSave::PlayerCoin += reward.coins;
    if (IsNewestLevel()) {
        // This must be read before the charge is added, or no spell would ever count as new.
        reward.isNewSpell = GameSave::Spell(reward.spell).Charges == 0;
        GameSave::Spell(reward.spell).Charges += 1;
    }
    MarkVictory(reward);
    return reward;
}

BattleReward BattleReward::PayDefeat() {
    const GameManager& manager = GameManager::Instance();
    const auto base = static_cast<float>(manager.enemyBehaviorData.baseLoseLevelReward);
    // Anything but a first clear passes on half the base. The base is a float, so 25 gives 12.5
    // rather than 12.
    const BattleReward reward{.coins = manager.CoinReward(CurrentLevel(), IsFirstClear() ? base : base / 2)};
    GameSave::PlayerCoin += reward.coins;
    return reward;
}

void BattleReward::PayDoubling() {
    // The exchange marks the reward as doubled and tells whether it already was, so a second call
    // pays nothing. `coins` itself keeps the single amount.
    if (std::exchange(isDoubled, true)) return;
    GameSave::PlayerCoin += coins;
}

}  // namespace tusk
