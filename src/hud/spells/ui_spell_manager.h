/// The spell bar of both battle screens: what a cast costs, and its cooldown. What each spell then does
/// is in spell_book.cpp. It goes with its screen.
#pragma once

#include "foundation/singleton.h"
#include "hud/spells/spell_book.h"
#include "hud/spells/spell_button.h"

namespace tusk {

class UiSpellManager final : public Singleton<UiSpellManager> {
public:
    void Describe(Fields& fields) override;

    /// In a guided battle spells are `free`, and those that would do the fighting or the mining for the
    /// player are left out.
    void LoadSpellButton(bool free);

    SpellButton& ButtonOf(SpellType type) const;

    bool CanCast(SpellType type) const;
    /// Does nothing if the cast is refused.
    void Cast(SpellType type);

    /// The popup that explains a spell or an aura, as near that point as the screen allows.
    void ShowDescription(std::string text, Vec2 at) const;
    void HideDescription() const { descriptionSpellPopup->SetActive(false); }

    SpellStage stage;

    // For the guide: the tab that leads back to training, a hand for it, and a note on the bar.
    Ref<Button> agent;
    Ref<GuideHand> poiter;
    Ref<Object> paneltut, txtTut;

private:
    void SpendCharge(SpellButton& button) const;
    Routine CountSlider(Ref<Bar> slider);

    Template spellButton;
    Ref<Object> spellView, descriptionSpellPopup;
    Ref<Text> descriptionSpellTxt;
    std::vector<Ref<SpellButton>> spellButtons;
    bool isFree = false;
};

}  // namespace tusk
