/*
 * Fills one spell card from its data, shows its charges, greys it when they run out, and shows the
 * description while it is held. UiSpellManager creates the card, calls InitData and connects the
 * tap; casting, spending and the cooldown's countdown are done there.
 */
#include "hud/spells/spell_button.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "foundation/game_save.h"
#include "hud/spells/ui_spell_manager.h"
#include "hud/tutorial/guide_hand.h"

namespace tusk {
namespace {

constexpr float kDescriptionRise = 197.5f;

}  // namespace

TUSK_COMPONENT(SpellButton);

void SpellButton::Describe(Fields& fields) {
    fields("spellType", spellType)("button", button)("iconImg", iconImg)("sliderCountdown", sliderCountdown);
    fields("amountInfo", amountInfo)("amountTxt", amountTxt)("poiter", poiter);
}

void SpellButton::Restyle(Painter& painter) const {
    if (isSpent) painter.grey = true;
}

void SpellButton::InitData(const SpellData& data, bool isFree) {
    spellType = data.spellType;
    iconImg->picture = data.icon;
    sliderCountdown->SetMax(data.cooldown);
    // Must come before UpdateAmountSpell, which reads this switch to tell a free card from a paid
    // one.
    amountInfo->SetActive(!isFree);
    UpdateAmountSpell();
    button->onPress.Connect(this, [this] { HoldButton(); });
    button->onRelease.Connect(this, [] { UiSpellManager::Instance().HideDescription(); });
}

void SpellButton::UpdateAmountSpell() {
    const int charges = GameSave::Spell(spellType).Charges;
    amountTxt->text = std::to_string(charges);
    // At 0 charges a paid card turns grey, while a free one, whose count is hidden, keeps its
    // colours.
    isSpent = amountInfo->IsActiveSelf() && charges <= 0;
}

// The description fades in after a moment, so a plain tap does not flash it.
void SpellButton::HoldButton() const {
    const SpellData& data = *GameManager::Instance().spellSupport.GetSpellDataByType(spellType);
    UiSpellManager::Instance().ShowDescription(
        fmt::format("<color=#ffd84eff>{}</color>\n{}", data.spellName, data.description),
        GetObject().WorldPosition() + Vec2{0, kDescriptionRise});
}

}  // namespace tusk
