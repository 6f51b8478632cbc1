/// The hub between battles. The Home screen owns it, and it keeps no state of its own: what it offers
/// is worked out from the save each time it opens.
#pragma once

#include "meta/common/menu.h"

namespace tusk {

class PopupNotification;
class RatingPopup;
class TextField;
class UIShopGem;

class UIHome final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateCoin() { coinTxt->Refresh(); }
    void UpdateGem() { gemTxt->Refresh(); }

    /// Shows or hides both ways to the starter pack.
    void OfferStarterPack(bool offered);

    Ref<PopupNotification> notificationPopup;

private:
    void OnCreate() override;
    void OnEnable() override;

    void GoToBattle();
    void ApplyDeveloperLevel();

    void ShowButtonStatus();
    void ShowUnlockNotice();
    void OfferRating();

    Ref<Button> mapBtn, settingBtn, shopSpellBtn, technologyBtn, upgradeCharacterBtn, classInformationBtn;
    Ref<Button> shopGemBtn, shopGemBtn2, coinBtn, gemBtn, starterPackBtn, starterPackBtn1;
    Ref<Button> LuckyWheel, battlePassBtn, applyBtn;
    Ref<Balance> coinTxt, gemTxt;
    Ref<TextField> hackLv;
    Ref<Object> menuBoard, freeGem, coinInfo, developerTools;
    Ref<Object> settingPopup, luckywhell, starterPackPopup, uiRating;
    Ref<RatingPopup> ratingPopup;
    Ref<UIShopGem> shopGemPopup;
};

}  // namespace tusk
