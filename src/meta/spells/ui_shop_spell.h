/// The screen that sells spell charges, for gems or for ads watched. On the first visit a guide leads
/// the player to one that is free.
#pragma once

#include "battle/data/shop_tables.h"
#include "engine/draw/image.h"
#include "meta/common/menu.h"

namespace tusk {

class Bar;

/// A spell's cell, with the charges owned. The shop makes one for every row.
class ItemSpell final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const SpellData& spell, bool selected);

    Ref<Button> btn;

private:
    Ref<Image> iconImg;
    Ref<Object> selectedImg, lockImg;
    Ref<Text> amountTxt;
};

class UIShopSpell final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;

    void OnCellTapped(const SpellData& spell);
    void ShowSpell(const SpellData& spell);
    void ShowCells();
    void ShowAdProgress();
    void Celebrate(SpellType gained);

    void Buy();
    void WatchAd();
    void OnAdEnded(const SpellData& spell, bool earned);
    void Collect();

    void BeginGuide();
    void GuideToBuyButton();
    void TakeGuidedSpell();

    Template itemSpell;
    Ref<Object> spellView, gainEff, internetPopup;
    Ref<Button> buyBtn, adsRewardBtn, collectBtn, backBtn;
    Ref<Image> spellIconImg;
    Ref<Text> spellNameTxt, descriptionTxt, ownedTxt, spellCostTxt, spellCurrentPieceTxt, spellAdsCostTxt,
        tutTxt;
    Ref<Balance> gemInfoTxt;
    Ref<Bar> spellSlider;
    Ref<Object> popupTut, lineTut;
    Ref<GuideMark> pointerTut;
    std::array<Ref<GuideMark>, 3> focusImg;  ///< For the first cell, the description and the back button.

    std::vector<Ref<ItemSpell>> itemSpells;  ///< By SpellType, as the table is.
    const SpellData* spellData = nullptr;    ///< The one that is shown.
    bool watchingAd = false;
};

}  // namespace tusk
