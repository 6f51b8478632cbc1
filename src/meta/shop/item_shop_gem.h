/// One card of the shop, which makes it from a row of tables/shop.
#pragma once

#include "battle/data/shop_tables.h"
#include "engine/ui/layout.h"
#include "meta/common/menu.h"
#include "platform/store.h"

namespace tusk {

class UIShopGem;

/// What the store is asked for, for a row that has a price.
Product ProductOf(const ItemShopData& row);

class ItemShopGem final : public Component {
public:
    void Describe(Fields& fields) override;

    void InitData(UIShopGem& owner, int rowIndex, const ItemShopData& row);

private:
    void OnEnable() override;
    /// Any other card may change the gems that this one is paid with.
    void OnLateFrame() override { ShowCost(); }

    void ShowCost() const;
    void ShowBadge();

    void Buy();
    void ShowStoreAnswer(bool bought, int gems);
    void ExchangeCoins();
    Routine FlyCoins();

    Ref<Button> buyBtn;
    Ref<Image> iconImg;
    Ref<Object> saleImg, coinReward;
    Ref<Text> nameTxt, costTxt, rewardTxt, rewardBonusTxt;
    Ref<Row> setup;  ///< Holds the reward and its bonus.
    Template coinPrefab;

    Ref<UIShopGem> shop;
    const ItemShopData* data = nullptr;
    int id = 0;
};

}  // namespace tusk
