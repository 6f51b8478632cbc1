/// The "Tutorial" screen, which hosts the very first game and levels 1 and 2. It is a battle screen with
/// simpler rules, and with the stage on which a Guide plays that battle's script.
#pragma once

#include "hud/battle_hud.h"
#include "hud/tutorial/close_coutter.h"
#include "hud/tutorial/guide_hand.h"

namespace tusk {

class Guide;

class UITutorial final : public BattleHud {
public:
    void Describe(Fields& fields) override;

    bool IsTutorial() const override { return true; }
    void Deploy(ClassType type) override;
    /// A guided battle has no bosses.
    void ShowWarningPopup() override {}

    /// Brings the swipe hint, which the first game shows over the field, down onto the spell strip.
    void MoveSwipeHintToSpellBar(std::string text) const;

    Ref<GuideHand> pointer;
    Ref<Object> tutPopup;
    Ref<Text> textTutorial;
    Ref<Object> sliderPointer, sliderPointerLeft;  ///< The swipe hints.
    Ref<Object> highlightAliveTut, panelSpell;     ///< Glows round the army's counter and the spell bar.
    Ref<Object> iconBook;
    Ref<CloseCoutter> Couter;

private:
    /// One class's card, which the scene places, and the parts of it that scripts may look at.
    struct CardParts {
        Ref<ClassButton> card;
        Ref<Object> slider, costTxt, countTxt;
    };

    void OnStart() override;
    void OnFrame() override;
    void OnDecided() override;

    void SetUpCards();
    void OnClickCard(ClassButton& card) const;
    void StartFirstGame();
    void OnClickStartBtn();

    std::array<CardParts, kTrainableClasses.size()> cardParts;
    Ref<Text> txtSliderPointer;
    Ref<Object> paneltut;  ///< Darkens the screen's edges while time stands still.
    Ref<Guide> guide;
};

}  // namespace tusk
