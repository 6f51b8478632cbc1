#include "hud/popups/result_popups.h"

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "engine/core/random.h"
#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "meta/map/info_map_level_popup.h"
#include "meta/quests/daily_quests.h"

namespace tusk {
namespace {

constexpr int kFirstGameReward = 1000;
/// Up to here each win unlocks something on the home screen, so that is where it leads.
constexpr int kLastLevelViaHome = 3;

}  // namespace

SpellType DrawSpell(const LevelSpellRewardData& row, double roll) {
    double total = 0;
    for (const SpellPercent& chance : row.spellPercents) total += chance.percent;
    double reached = 0;
    for (const SpellPercent& chance : row.spellPercents) {
        reached += chance.percent;
        if (roll * total <= reached) return chance.spellType;
    }
    return SpellType::DoubleExploitSpeed;
}

TUSK_COMPONENT(UIWinPopup);

void UIWinPopup::Describe(Fields& fields) {
    RewardPopup::Describe(fields);
    fields("continueBtn", continueBtn)("homeBtn", homeBtn);
    fields("spellReward", spellReward)("iconSpell", iconSpell)("spellNameTxt", spellNameTxt);
    fields("newSpellTag", newSpellTag);
}

void UIWinPopup::OnCreate() {
    GameManager::Instance().isWinning = true;
    if (!GameSave::FirstStartGame) return OfferFirstGameReward();

    Offer(LevelCoinReward(CurrentLevel(), IsFirstClear()));
    if (IsFirstClear()) RandomSpellReward();
    adsVideoRewardBtn->SetActive(true);
    continueBtn->onClick.Connect(this, [this] { Collect(NextScreen()); });
    StartRoutine(ShowLater(continueBtn));
}

void UIWinPopup::OfferFirstGameReward() {
    isFirstGame = true;
    Offer(kFirstGameReward);
    homeBtn->SetActive(true);
    homeBtn->onClick.Connect(this, [this] { Collect(NextScreen()); });
}

void UIWinPopup::RandomSpellReward() {
    const GameManager& manager = GameManager::Instance();
    spellType = DrawSpell(*manager.randomSpellRewardData.GetLevelSpellRewardDataByLevel(CurrentLevel()),
                          Use<Random>().Unit());
    const SpellData& spell = *manager.spellSupport.GetSpellDataByType(spellType);
    iconSpell->picture = spell.icon;
    spellNameTxt->text = spell.spellName;
    newSpellTag->SetActive(BattleHud::Existing()->HadNoCharge(spellType));
    spellReward->SetActive(true);
}

// A replay of the newest cleared level draws nothing, and so gives the first spell.
void UIWinPopup::RecordOutcome() {
    if (GameSave::PlayerLevel == CurrentLevel() + 1) GameSave::Spell(spellType).Charges += 1;
    if (GameSave::IsDoneTutorial) {
        if (isFirstGame) GameSave::numberLuckyWheel += 1;
        if (GameManager::RatingLevelRequire() <= GameSave::PlayerLevel) GameSave::IsCanShowRatingPopup = true;
        SaveMissionDailyQuest::Instance().upmissionwin();
    } else {
        if (GameSave::PlayerLevel > kLastGuidedLevel) GameSave::IsDoneTutorial = true;
        GameSave::FirstStartGame = true;
    }
}

std::string UIWinPopup::NextScreen() const {
    return GameSave::IsDoneTutorial && GameSave::PlayerLevel > kLastLevelViaHome ? "MapSelect" : "Home";
}

void UIWinPopup::OnLeave() {
    GameManager::Instance().isFirstTimeWin = false;
    EnemyAIController::Instance().OnEndLevelWin();
}

TUSK_COMPONENT(UILosePopup);

void UILosePopup::Describe(Fields& fields) {
    RewardPopup::Describe(fields);
    fields("homeBtn", homeBtn)("restartBtn", restartBtn);
}

void UILosePopup::OnCreate() {
    const auto base = static_cast<float>(GameManager::Instance().enemyBehaviorData.baseLoseLevelReward);
    Offer(GameManager::Instance().CoinReward(CurrentLevel(), IsFirstClear() ? base : base / 2));
    homeBtn->onClick.Connect(this, [this] { Collect(NextScreen()); });
    restartBtn->onClick.Connect(this, [this] { Collect(World::Current().ScreenName()); });
    StartRoutine(ShowLater(homeBtn));
}

void UILosePopup::OnLeave() {
    EnemyAIController::Instance().OnEndLevelLose();
}

}  // namespace tusk
