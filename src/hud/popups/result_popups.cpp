/*
 * Fills in the two popups and wires their exits to RewardPopup. OnCreate shows the stored coins
 * through Offer and connects the buttons to Collect; the main button appears after ShowLater's
 * delay, except in the first game, where home shows at once. Collect flies the coins, then calls
 * OnLeave, and only after that changes the screen.
 */
#include "hud/popups/result_popups.h"

#include "battle/ai/enemy_ai_controller.h"
#include "battle/game_manager.h"
#include "foundation/game_save.h"
#include "hud/battle_hud.h"

namespace tusk {
namespace {

/// Up to here each win unlocks something on the home screen, so that is where it leads.
constexpr int kLastLevelViaHome = 3;

}  // namespace

TUSK_COMPONENT(UIWinPopup);

void UIWinPopup::Describe(Fields& fields) {
    RewardPopup::Describe(fields);
    fields("continueBtn", continueBtn)("homeBtn", homeBtn);
    fields("spellReward", spellReward)("iconSpell", iconSpell)("spellNameTxt", spellNameTxt);
    fields("newSpellTag", newSpellTag);
}

void UIWinPopup::OnCreate() {
    GameManager::Instance().isWinning = true;
    // The first game takes its own path: the return skips the spell, the ad button and the
    // continue button.
    if (Reward().isFirstGame) return OfferFirstGameReward();

    Offer();
    if (Reward().isFirstClear) ShowSpellReward();
    adsVideoRewardBtn->SetActive(true);
    continueBtn->onClick.Connect(this, [this] { Collect(NextScreen()); });
    StartRoutine(ShowLater(continueBtn));
}

void UIWinPopup::OfferFirstGameReward() {
    Offer();
    homeBtn->SetActive(true);
    homeBtn->onClick.Connect(this, [this] { Collect(NextScreen()); });
}

void UIWinPopup::ShowSpellReward() {
    const SpellData& spell = *GameManager::Instance().spellSupport.GetSpellDataByType(Reward().spell);
    iconSpell->picture = spell.icon;
    spellNameTxt->text = spell.spellName;
    newSpellTag->SetActive(Reward().isNewSpell);
    spellReward->SetActive(true);
}

std::string UIWinPopup::NextScreen() const {
    // With the tutorial done, a PlayerLevel of 3 still leads to Home, and 4 is the first to lead
    // to MapSelect.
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
    Offer();
    homeBtn->onClick.Connect(this, [this] { Collect(NextScreen()); });
    // Restart names the current screen itself. The doubling ad goes by NextScreen instead, and so
    // leads to Home.
    restartBtn->onClick.Connect(this, [this] { Collect(World::Current().ScreenName()); });
    StartRoutine(ShowLater(homeBtn));
}

void UILosePopup::OnLeave() {
    EnemyAIController::Instance().OnEndLevelLose();
}

}  // namespace tusk
