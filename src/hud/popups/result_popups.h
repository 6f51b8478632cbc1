/// The popups that end a battle. The battle screen switches one of them on, once.
#pragma once

#include "engine/draw/image.h"
#include "hud/popups/reward_popup.h"

namespace tusk {

// The victory side. To the shared coins and ad it adds the spell of a first clear and one of two
// exits: homeBtn in the first game, continueBtn in the others.
class UIWinPopup final : public RewardPopup {
public:
    UIWinPopup() : RewardPopup("WinLevel") {}

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OfferFirstGameReward();
    void ShowSpellReward();

    std::string NextScreen() const override;
    void OnLeave() override;

    Ref<Button> continueBtn, homeBtn;
    Ref<Object> spellReward, newSpellTag;
    Ref<Image> iconSpell;
    Ref<Text> spellNameTxt;
};

class UILosePopup final : public RewardPopup {
public:
    UILosePopup() : RewardPopup("LoseLevel") {}

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    // Both homeBtn and the doubling ad lead here; restartBtn passes its own screen to Collect.
    std::string NextScreen() const override { return "Home"; }
    void OnLeave() override;

    Ref<Button> homeBtn, restartBtn;
};

}  // namespace tusk
