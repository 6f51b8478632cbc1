/*
 * Runs the shop panel with its tabs, the popup that answers a purchase, and the starter pack's
 * popup. UIShopGem makes a card for each Gem or Coin row on creation, and goes to the gem tab
 * whenever it is enabled. Tab buttons and page changes of the scroll view both end in
 * ShowSelection, which keeps the highlight and the page in step. Buying the starter pack only sets
 * a saved flag that swaps the buy button for the collect button; collecting then hands over to
 * Home.
 */
#include "meta/shop/ui_shop_gem.h"

#include "battle/game_manager.h"
#include "engine/ui/scroll_view.h"
#include "foundation/game_save.h"
#include "meta/home/popup_notification.h"
#include "meta/home/ui_home.h"
#include "meta/shop/item_shop_gem.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(PurchaseGemPopup);
TUSK_COMPONENT(UIShopGem);
TUSK_COMPONENT(TabSelectButton);
TUSK_COMPONENT(StarterPackPopup);

namespace {

// The table must hold a StarterPack row, since the result is dereferenced without a test.
const ItemShopData& StarterPack() {
    return *GameManager::Instance().shopGemData.GetItemShopDataByType(ItemShopType::StarterPack);
}

}  // namespace

void PurchaseGemPopup::Describe(Fields& fields) {
    fields("uiHome", uiHome)("btn", btn)("notificationTxt", notificationTxt)("gemTxt", gemTxt);
    fields("failTxt", failTxt)("gemInfo", gemInfo);
}

void PurchaseGemPopup::OnCreate() {
    btn->onClick.Connect(this, [this] {
        // Home's gem balance is brought up to date on dismissal, after a success and a
        // cancellation alike.
        uiHome->UpdateGem();
        SetActive(false);
    });
}

void PurchaseGemPopup::ShowReward(int reward) {
    gemTxt->text = std::to_string(reward);
    Show(true);
}

void PurchaseGemPopup::ShowFailure() {
    Show(false);
}

void PurchaseGemPopup::Show(bool bought) {
    notificationTxt->text = bought ? "SUCCESS" : "CANCELLED";
    gemInfo->SetActive(bought);
    failTxt->SetActive(!bought);
    SetActive(true);
}

void UIShopGem::Describe(Fields& fields) {
    fields("uiHome", uiHome)("itemGem", itemGem)("itemCoin", itemCoin)("scrollSnap", scrollSnap);
    fields("tabGemView", tabGemView)("tabCoinView", tabCoinView)("tabButtons", tabButtons);
    fields("coinFlyTarget", coinFlyTarget)("purchaseGemPopup", purchaseGemPopup);
    fields("starterPackPopup", starterPackPopup)("exitBtn", exitBtn);
}

void UIShopGem::OnCreate() {
    BuildItems();
    exitBtn->onClick.Connect(this, [this] { SetActive(false); });
    scrollSnap->onPageChanged.Connect(this, [this](int page) {
        for (const auto& tab : tabButtons) tab->ShowSelection(page);
    });
}

void UIShopGem::SelectTab(int index, bool animated) {
    // The highlight moves at once instead of waiting for the scroll view to report the page. This
    // needs each tab's id to equal its page number.
    for (const auto& tab : tabButtons) tab->ShowSelection(index);
    scrollSnap->GoToPage(index, animated);
}

void UIShopGem::BuildItems() {
    // Every card keeps a pointer to its row, so this vector must not be resized or replaced while
    // cards exist.
    const std::vector<ItemShopData>& rows = GameManager::Instance().shopGemData.itemShopData;
    // The id counts all rows, also those that get no card. If row 0 is of another type, a Gem row
    // after it still gets id 1, as the first-purchase flags expect.
    for (int id = 0; id < std::ssize(rows); ++id) {
        const auto add = [&](const Template& item, Object& view) {
            Instantiate(item, &view).Get<ItemShopGem>()->InitData(*this, id, rows[id]);
        };
        if (rows[id].itemShopType == ItemShopType::Gem) add(itemGem, *tabGemView);
        if (rows[id].itemShopType == ItemShopType::Coin) add(itemCoin, *tabCoinView);
    }
}

void TabSelectButton::Describe(Fields& fields) {
    fields("id", id)("tabBtn", tabBtn)("selectImg", selectImg)("uiShopGem", uiShopGem);
}

void TabSelectButton::OnCreate() {
    tabBtn->onClick.Connect(this, [this] { uiShopGem->SelectTab(id); });
}

void TabSelectButton::ShowSelection(int selectedId) {
    constexpr float kSelectedScale = 1.1f;
    selectImg->SetActive(id == selectedId);
    GetObject().scale = Vec2(id == selectedId ? kSelectedScale : 1);
}

void StarterPackPopup::Describe(Fields& fields) {
    fields("uiHome", uiHome)("buyBtn", buyBtn)("collectBtn", collectBtn)("exitBtn", exitBtn);
    fields("priceTxt", priceTxt);
}

void StarterPackPopup::OnCreate() {
    priceTxt->text = StarterPack().price;
    buyBtn->onClick.Connect(this, [this] { Buy(); });
    collectBtn->onClick.Connect(this, [this] { Collect(); });
    exitBtn->onClick.Connect(this, [this] { SetActive(false); });
}

void StarterPackPopup::ShowButtons() {
    buyBtn->SetActive(!GameSave::IsBuyStarterPack);
    collectBtn->SetActive(GameSave::IsBuyStarterPack);
}

void StarterPackPopup::Buy() {
    // What was paid for is kept even if the screen has been left by then.
    Use<Store>().Purchase(Owner::Forever(), ProductOf(StarterPack()), [self = Ref(this)](bool bought) {
        if (!bought) return;
        // Saved before the popup is touched: if it is gone by now, the collect button appears the
        // next time it opens.
        GameSave::IsBuyStarterPack = true;
        GameTracking::LogEvent("STARTER_PACK");
        PlaySound(&MusicDB::buy);
        if (self) self->ShowButtons();
    });
}

void StarterPackPopup::Collect() {
    // Nothing is added to the save here; the notice that Home shows takes over from this point.
    SetActive(false);
    uiHome->OfferStarterPack(false);
    uiHome->notificationPopup->Show(Notice::StarterPack);
}

}  // namespace tusk
