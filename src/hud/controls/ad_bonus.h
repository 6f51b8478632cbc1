/// The offer of troops and gold for watching an ad, once a battle. The "Game" screen owns it.
#pragma once

#include "engine/draw/image.h"
#include "engine/draw/text.h"
#include "engine/ui/button.h"

namespace tusk {

class BattleHud;

class AdBonus {
public:
    void Describe(Fields& fields);

    /// Dresses the button for the level being played, and wires it.
    void Prepare(BattleHud& hud) const;

    /// Shows the button, on the levels that have a bonus.
    void Offer() const;
    void Withdraw() const { adsBonusBtn->SetActive(false); }

private:
    void OnVideoRewardDone(BattleHud& hud, bool earned) const;

    Ref<Button> adsBonusBtn;
    Ref<Image> adsPortrait;
    Ref<Text> txtAgentAdsBonus, txtGoldAdsBonus;
    std::array<Picture, 4> imgAds;  ///< One for each band of levels.
};

}  // namespace tusk
