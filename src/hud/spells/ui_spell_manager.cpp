/*
 * Builds the bar, one card for each row of spell data, and takes a tap from test to effect. Cast
 * asks CanCast, spends a charge unless the bar is free, starts the cooldown and hands the spell to
 * the stage. The slider itself is the cooldown's state: while its value is above zero CanCast
 * refuses, and CountSlider brings it down.
 */
#include "hud/spells/ui_spell_manager.h"

#include "battle/game_manager.h"
#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "hud/controls/widgets.h"
#include "hud/tutorial/guide_hand.h"
#include "meta/common/menu.h"
#include "meta/quests/daily_quests.h"
#include "services/game_tracking.h"

namespace tusk {
namespace {

/// A step takes at least a frame, so a cooldown lasts longer than its number says, at either speed.
constexpr float kCooldownStep = 0.01f;

}  // namespace

TUSK_COMPONENT(UiSpellManager);

void UiSpellManager::Describe(Fields& fields) {
    fields("spellButton", spellButton)("spellView", spellView);
    fields("descriptionSpellPopup", descriptionSpellPopup)("descriptionSpellTxt", descriptionSpellTxt);
    fields("agent", agent)("poiter", poiter)("paneltut", paneltut)("txtTut", txtTut);
    stage.Describe(fields);
}

// To be called once for a bar: each call adds a full set of cards and connects the buttons again.
void UiSpellManager::LoadSpellButton(bool free) {
    isFree = free;
    for (const SpellData& data : GameManager::Instance().spellSupport.spellData) {
        const SpellType type = data.spellType;
        SpellButton& card = *Instantiate(spellButton, spellView.Get()).Get<SpellButton>();
        card.InitData(data, free);
        card.button->onClick.Connect(this, [this, type] { Cast(type); });
        // A hidden card still joins the list, so ButtonOf finds it.
        if (free && (SummonsBoss(type) || type == SpellType::BonusGold)) card.SetActive(false);
        spellButtons.emplace_back(card);
    }
    agent->onClick.Connect(this, [this] { poiter->Hide(); });
}

// Throws if the cards have not been loaded, or have none of that type.
SpellButton& UiSpellManager::ButtonOf(SpellType type) const {
    for (const Ref<SpellButton>& card : spellButtons) {
        if (card->spellType == type) return *card;
    }
    throw std::out_of_range("the bar has no such spell");
}

bool UiSpellManager::CanCast(SpellType type) const {
    if (!Get<BattleHud>()->IsUnderway() || ButtonOf(type).IsCoolingDown()) return false;
    // OpenBlackHole looks for the nearest enemy and needs at least one.
    if (type == SpellType::BlackHold && GameManager::Instance().dataInGame->listEnemyUnit.empty())
        return false;
    return isFree || GameSave::Spell(type).Charges > 0;
}

void UiSpellManager::Cast(SpellType type) {
    if (!CanCast(type)) return;
    SpellButton& card = ButtonOf(type);
    if (!isFree) SpendCharge(card);
    StartRoutine(CountSlider(card.sliderCountdown));
    stage.Perform(type, *Get<BattleHud>());
}

void UiSpellManager::SpendCharge(SpellButton& card) const {
    const SpellType type = card.spellType;
    GameSave::Spell(type).Charges -= 1;
    // Follows the subtraction, so that the card shows the new count and greys at zero.
    card.UpdateAmountSpell();
    GameTracking::Log_Spell_Used(CurrentLevel(), ReportedName(type));
    if (!SummonsBoss(type)) SaveMissionDailyQuest::Instance().upmissionSpell(type);
}

Routine UiSpellManager::CountSlider(Ref<Bar> slider) {
    slider->SetValue(slider->Max());
    slider->SetActive(true);
    while (slider->Value() > 0) {
        co_await WaitSeconds(kCooldownStep);
        // A cooldown of 10 takes 1000 steps; at 60 frames a second, with one step a frame, that is
        // nearly 17 seconds.
        slider->SetValue(slider->Value() - kCooldownStep);
    }
    slider->SetActive(false);
    Bump(*slider->GetObject().Parent());
}

void UiSpellManager::ShowDescription(std::string text, Vec2 at) const {
    descriptionSpellTxt->text = std::move(text);
    PlaceWithinParent(*descriptionSpellPopup, at);
    descriptionSpellPopup->SetActive(true);
}

}  // namespace tusk
