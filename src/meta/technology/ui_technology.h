/// The screen that sells technology levels: a random one for coins or an ad, and a chosen one for an ad.
/// An upgrade is saved, with its payment, before the roulette that reveals it begins to turn.
#pragma once

#include "meta/technology/tech_widgets.h"

namespace tusk {

class UITechnology final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void BuildCells();
    void ShowDescription(int row);
    void Highlight(int row);
    void Refresh();
    void ShowAdCounters();
    void ShowButtons();

    void BuyWithCoins();
    void BuyWithRandomAd();
    void OpenSelection();
    void Choose(int row);
    void BuyChosenWithAd();
    /// Keeps the buttons off while the ad plays.
    void WatchAd(const char* placement, std::function<void()> onEarned);

    /// `pay` is saved together with the upgrade.
    void UpgradeAtRandom(const std::function<void()>& pay);
    Routine Roulette(std::vector<int> draws);
    void Reveal(int row);

    void BeginGuide();
    void TakeGuidedUpgrade();

    Template techItem, techSelectedBtn;
    Ref<Object> techView, techSelectedBtnView;
    Ref<Button> backBtn, upgradeCoinBtn, upgradeAdsRandomTechBtn, upgradeAdsSelectTechBtn, exitBtn, selectBtn;
    Ref<Balance> coinText;
    Ref<Text> costText, upgradeAdsRandomTechTxt, upgradeAdsSelectTechTxt, descriptionTxt, tutTxt;
    Ref<Object> coinImg, freeTag, upgradeEff, descriptionPopup, popupSelectedTech, internetPopup, tutPopup;
    Ref<GuideMark> pointer;
    std::array<Ref<GuideMark>, 2> focusTut;  ///< For the coin button and the back button.

    // Both in the order of the table's rows, by which this class knows a technology.
    std::vector<Ref<TechItem>> techItems;
    std::vector<Ref<TechSelectedButton>> techSelectedButtons;
    int chosenRow = 0;
    bool busy = false;  ///< An ad is playing, or an upgrade has yet to be revealed.
};

}  // namespace tusk
