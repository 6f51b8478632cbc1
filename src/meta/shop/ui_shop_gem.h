/// The shop, a panel of Home: gem packs from the store on one tab, and coins for gems on the other.
#pragma once

#include "engine/content/template.h"
#include "meta/common/menu.h"

namespace tusk {

class ScrollView;
class TabSelectButton;
class UIHome;

/// Thanks the player for a gem pack. The gems are saved before it opens, so that a kill cannot lose them.
class PurchaseGemPopup final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowReward(int reward);
    void ShowFailure();

private:
    void OnCreate() override;
    void Show(bool bought);

    Ref<UIHome> uiHome;
    Ref<Button> btn;
    Ref<Text> notificationTxt, gemTxt;
    Ref<Object> failTxt, gemInfo;
};

class UIShopGem final : public Component {
public:
    static constexpr int kGemTab = 0, kCoinTab = 1;

    void Describe(Fields& fields) override;

    void SelectTab(int index, bool animated = true);

    Ref<UIHome> uiHome;
    Ref<Object> coinFlyTarget;
    Ref<PurchaseGemPopup> purchaseGemPopup;

private:
    void OnCreate() override;
    void OnEnable() override { SelectTab(kGemTab, false); }

    void BuildItems();

    Template itemGem, itemCoin;
    Ref<Object> tabGemView, tabCoinView, starterPackPopup;
    Ref<ScrollView> scrollSnap;
    std::vector<Ref<TabSelectButton>> tabButtons;
    Ref<Button> exitBtn;
};

class TabSelectButton final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowSelection(int selectedId);

private:
    void OnCreate() override;

    int id = 0;  ///< Of its page.
    Ref<Button> tabBtn;
    Ref<Object> selectImg;
    Ref<UIShopGem> uiShopGem;
};

/// The pack is offered, then bought, and then collected through Home's notice, which grants it.
class StarterPackPopup final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ShowButtons(); }

    void ShowButtons();
    void Buy();
    void Collect();

    Ref<UIHome> uiHome;
    Ref<Button> buyBtn, collectBtn, exitBtn;
    Ref<Text> priceTxt;
};

}  // namespace tusk
