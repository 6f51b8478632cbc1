/*
 * Fills one shop card from its table row and carries out its purchase. A Coin row is paid with
 * gems on the spot, while other rows go to the store, whose answer arrives in a callback that
 * grants first and then updates the card if it still exists. The row's index is also the key to
 * the first-purchase flags, so the order of the table matters. InitData must run before the price
 * is refreshed each frame, because the refresh reads the row through a pointer.
 */
#include "meta/shop/item_shop_gem.h"

#include "battle/game_manager.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "meta/home/ui_home.h"
#include "meta/quests/daily_quests.h"
#include "meta/shop/ui_shop_gem.h"
#include "services/game_tracking.h"

namespace tusk {

TUSK_COMPONENT(ItemShopGem);

namespace {

constexpr int kFlyingCoins = 20;
constexpr int kScatter = 100;
constexpr float kScatterSeconds = 1;
constexpr float kTumbleSeconds = 10;
constexpr float kFlightDelay = 0.5f;
constexpr float kFlightStagger = 0.05f;
constexpr float kCoinFlightSeconds = 2;

/// The reward and its bonus stand in boxes of one width, which overlap the more the fewer the digits.
float RewardSpacing(int reward) {
    // Rewards of 500, 5000 and 10000 give -100, -55 and -30.
    if (reward < 1000) return -100;
    return reward > 9999 ? -30 : -55;
}

/// Whether the doubled first purchase is still open; only the rows 1 to 6 have one.
bool IsFirstTime(int id) {
    // Row 1 reads flag 0. The range is tested first, so row 0 and rows past the array never index
    // it.
    return id >= 1 && id <= std::ssize(GameSave::IsFirstTimeBuyGem) && GameSave::IsFirstTimeBuyGem[id - 1];
}

/// Grants a row that was paid for with money, and says how many gems that came to.
int GrantPurchase(int id, const ItemShopData& row) {
    // The zero makes ShowStoreAnswer skip the gem popup, as there is no amount to show.
    if (row.itemShopType == ItemShopType::NoAds) {
        GameSave::NoAds = true;
        return 0;
    }
    // Worked out before the flag is cleared below: a row of 100 gems pays 200 the first time and
    // 100 after that.
    const int gems = row.reward * (IsFirstTime(id) ? 2 : 1);
    GameSave::Atomically([&] {
        GameSave::PlayerGem += gems;
        if (IsFirstTime(id)) GameSave::IsFirstTimeBuyGem[id - 1] = false;
    });
    GameTracking::Log_Earn_Gem(gems, "ShopGem");
    return gems;
}

}  // namespace

Product ProductOf(const ItemShopData& row) {
    // The name is both the store's id and the title, so renaming a row also changes which product
    // is asked for.
    return {.id = row.name, .title = row.name, .price = row.price, .picture = row.icon};
}

void ItemShopGem::Describe(Fields& fields) {
    fields("buyBtn", buyBtn)("iconImg", iconImg)("saleImg", saleImg)("nameTxt", nameTxt)("costTxt", costTxt);
    fields("rewardTxt", rewardTxt)("rewardBonusTxt", rewardBonusTxt)("setup", setup);
    fields("coinReward", coinReward)("coinPrefab", coinPrefab);
}

void ItemShopGem::InitData(UIShopGem& owner, int rowIndex, const ItemShopData& row) {
    shop = owner;
    id = rowIndex;
    data = &row;
    iconImg->picture = row.icon;
    nameTxt->text = row.name;
    rewardTxt->text = std::to_string(row.reward);
    rewardBonusTxt->text = "+ " + rewardTxt->text;
    setup->spacing.x = RewardSpacing(row.reward);
    buyBtn->onClick.Connect(this, [this] { Buy(); });
    ShowCost();
    ShowBadge();
}

void ItemShopGem::OnEnable() {
    // Closing the shop cuts a flight short, and leaves its coins behind.
    coinReward->DestroyChildren();
}

void ItemShopGem::ShowCost() const {
    if (data->itemShopType == ItemShopType::Coin) {
        ShowPrice(*costTxt, data->gemCost, GameSave::PlayerGem);
    } else {
        costTxt->text = data->price;
    }
}

void ItemShopGem::ShowBadge() {
    const bool onSale =
        data->itemShopType == ItemShopType::Gem && (IsFirstTime(id) || GameManager::IsBonusGemBuy());
    saleImg->SetActive(onSale);
    rewardBonusTxt->SetActive(onSale);
}

void ItemShopGem::Buy() {
    if (data->itemShopType == ItemShopType::Coin) return ExchangeCoins();
    // What was paid for is granted even if the screen has been left by then.
    Use<Store>().Purchase(Owner::Forever(), ProductOf(*data),
                          [self = Ref(this), id = id, row = data](bool bought) {
                              // The grant works from the id and row captured at the tap, so it
                              // needs nothing from the card.
                              const int gems = bought ? GrantPurchase(id, *row) : 0;
                              if (self) self->ShowStoreAnswer(bought, gems);
                          });
}

void ItemShopGem::ShowStoreAnswer(bool bought, int gems) {
    if (!bought) return shop->purchaseGemPopup->ShowFailure();
    PlaySound(&MusicDB::buy);
    // The grant may just have used up the first purchase, so the badge is worked out again.
    ShowBadge();
    if (gems > 0) shop->purchaseGemPopup->ShowReward(gems);
}

void ItemShopGem::ExchangeCoins() {
    // With 50 gems a price of 50 goes through, and one of 51 does nothing.
    if (GameSave::PlayerGem < data->gemCost) return;
    GameSave::Atomically([this] {
        GameSave::PlayerGem -= data->gemCost;
        SaveMissionDailyQuest::Instance().upmissionBuyGem(data->gemCost);
        GameSave::PlayerCoin += data->reward;
    });
    GameTracking::Log_Earn_Coin(data->reward, "ShopExchange");
    shop->uiHome->UpdateGem();
    PlaySound(&MusicDB::buy);
    StartRoutine(FlyCoins());
}

Routine ItemShopGem::FlyCoins() {
    Random random(Time().frame);
    std::vector<Ref<Object>> coins;
    for (int i = 0; i < kFlyingCoins; ++i) {
        Object& coin = Instantiate(coinPrefab, coinReward.Get());
        const Vec2 spot{random.Int(-kScatter, kScatter), random.Int(-kScatter, kScatter)};
        tween::MoveLocal(coin, spot, kScatterSeconds).Eased(Ease::OutCubic);
        tween::Rotate(coin, random.Float(-180, 180), kTumbleSeconds).Eased(Ease::Linear);
        coins.emplace_back(coin);
    }
    // The first coins set off half a second in, before their one-second scatter has run out.
    co_await WaitSeconds(kFlightDelay);

    const Vec2 target = shop->coinFlyTarget->WorldRect().Centre();
    // Each coin starts 0.05 seconds after the one before, so the twentieth leaves 0.95 seconds
    // behind the first, and each destroys itself on landing.
    for (float delay = 0; const Ref<Object>& coin : coins) {
        tween::Move(*coin, target, kCoinFlightSeconds).Eased(Ease::InCubic).After(delay).OnComplete([coin] {
            coin->Destroy();
        });
        delay += kFlightStagger;
    }
    co_await WaitSeconds(kCoinFlightSeconds);
    // The coins were saved before the flight began; the shown balance waits until the first of
    // them is due to land.
    shop->uiHome->UpdateCoin();
    PlaySound(&MusicDB::upGold);
}

}  // namespace tusk
