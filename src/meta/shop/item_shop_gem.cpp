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
constexpr float kFlightSeconds = 2;

/// The reward and its bonus stand in boxes of one width, which overlap the more the fewer the digits.
float RewardSpacing(int reward) {
    if (reward < 1000) return -100;
    return reward > 9999 ? -30 : -55;
}

}  // namespace

Product ProductOf(const ItemShopData& row) {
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
    costTxt->text = row.itemShopType == ItemShopType::Coin ? std::to_string(row.gemCost) : row.price;
    rewardTxt->text = std::to_string(row.reward);
    rewardBonusTxt->text = "+ " + rewardTxt->text;
    setup->spacing.x = RewardSpacing(row.reward);
    buyBtn->onClick.Connect(this, [this] { Buy(); });
    ShowBadge();
}

void ItemShopGem::OnEnable() {
    // Closing the shop cuts a flight short, and leaves its coins behind.
    coinReward->DestroyChildren();
}

const SavedBool* ItemShopGem::FirstTimeFlag() const {
    const auto& flags = GameSave::IsFirstTimeBuyGem;
    return id >= 1 && id <= std::ssize(flags) ? &flags[id - 1] : nullptr;
}

bool ItemShopGem::IsFirstTime() const {
    return FirstTimeFlag() && FirstTimeFlag()->Get();
}

void ItemShopGem::ShowBadge() {
    const bool onSale =
        data->itemShopType == ItemShopType::Gem && (IsFirstTime() || GameManager::IsBonusGemBuy());
    saleImg->SetActive(onSale);
    rewardBonusTxt->SetActive(onSale);
}

void ItemShopGem::Buy() {
    if (data->itemShopType == ItemShopType::Coin) return ExchangeCoins();
    Use<Store>().Purchase(this, ProductOf(*data), [this](bool bought) { OnStoreAnswer(bought); });
}

void ItemShopGem::OnStoreAnswer(bool bought) {
    if (!bought) return shop->purchaseGemPopup->ShowFailure();
    PlaySound(&MusicDB::buy);
    if (data->itemShopType == ItemShopType::NoAds) {
        GameSave::NoAds = true;
    } else {
        GrantGems();
    }
}

void ItemShopGem::GrantGems() {
    const int gems = data->reward * (IsFirstTime() ? 2 : 1);
    GameSave::Atomically([&] {
        GameSave::PlayerGem += gems;
        if (const SavedBool* firstTime = FirstTimeFlag()) *firstTime = false;
    });
    GameTracking::Log_Earn_Gem(gems, "ShopGem");
    ShowBadge();
    shop->purchaseGemPopup->ShowReward(gems);
}

void ItemShopGem::ExchangeCoins() {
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
    co_await WaitSeconds(kFlightDelay);

    const Vec2 target = shop->coinFlyTarget->WorldRect().Centre();
    for (float delay = 0; const Ref<Object>& coin : coins) {
        tween::Move(*coin, target, kFlightSeconds).Eased(Ease::InCubic).After(delay).OnComplete([coin] {
            coin->Destroy();
        });
        delay += kFlightStagger;
    }
    co_await WaitSeconds(kFlightSeconds);
    shop->uiHome->UpdateCoin();
    PlaySound(&MusicDB::upGold);
}

}  // namespace tusk
