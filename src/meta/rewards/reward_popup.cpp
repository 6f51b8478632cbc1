/*
 * Fills the reward popup from a Prize, which is only read here and not granted, and plays a sound
 * whenever the popup is enabled. A separate component hides its object at the next press, telling
 * the opening tap apart by the frame noted on enabling.
 */
#include "meta/rewards/reward_popup.h"

#include "battle/game_manager.h"
#include "engine/core/input.h"

namespace tusk {

TUSK_COMPONENT(HideOnPress);

void HideOnPress::OnFrame() {
    // A quick tap begins in the same frame as its click shows the object.
    if (Use<Input>().WasPointerPressed() && Time().frame != shownInFrame) SetActive(false);
}

TUSK_COMPONENT(SpellPrizeCard);

void SpellPrizeCard::Describe(Fields& fields) {
    fields("icon", icon)("caption", caption);
}

void SpellPrizeCard::Show(SpellType spell) const {
    // The spell needs a row in the spell table, as the result is dereferenced at once.
    const SpellData& data = *GameManager::Instance().spellSupport.GetSpellDataByType(spell);
    icon->picture = data.icon;
    caption->text = data.spellName;
    SetActive(true);
}

TUSK_COMPONENT(RewardDailyQuest);

void RewardDailyQuest::Describe(Fields& fields) {
    fields("Coin", Coin)("Gem", Gem)("Spell", Spell)("cointxt", cointxt)("gemtxt", gemtxt);
    fields("txtcoinIngame", txtcoinIngame)("txtGemIngame", txtGemIngame);
}

void RewardDailyQuest::OnEnable() {
    PlaySound(&MusicDB::SoundRewarn);
}

void RewardDailyQuest::Show(const Prize& prize) const {
    SetActive(false);  // So that it pops in afresh over an earlier prize.
    Coin->SetActive(prize.coins > 0);
    Gem->SetActive(prize.gems > 0);
    cointxt->text = std::to_string(prize.coins);
    gemtxt->text = std::to_string(prize.gems);
    for (size_t i = 0; i < Spell.size(); ++i) {
        // Cards are reused by position: with three cards and one spell, the first shows it and the
        // other two are hidden. Spells beyond the last card are not shown.
        i < prize.spells.size() ? Spell[i]->Show(prize.spells[i]) : Spell[i]->SetActive(false);
    }
    txtcoinIngame->Refresh();
    txtGemIngame->Refresh();
    SetActive(true);
}

}  // namespace tusk
