#include "hud/popups/reward_popup.h"

#include "battle/game_manager.h"
#include "engine/core/random.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "hud/battle_hud.h"
#include "hud/controls/widgets.h"
#include "meta/common/menu.h"
#include "meta/quests/daily_quests.h"
#include "services/ads/ads_helper.h"
#include "services/game_tracking.h"

namespace tusk {
namespace {

constexpr int kCoinCount = 20;
constexpr int kCoinScatter = 100;
constexpr float kCoinGap = 0.075f;
constexpr float kButtonDelay = 3;

}  // namespace

void RewardPopup::Describe(Fields& fields) {
    fields("goldTxt", goldTxt)("adsVideoRewardBtn", adsVideoRewardBtn);
    fields("coinReward", coinReward)("coinPrefab", coinPrefab)("coinTarget", coinTarget);
}

BattleReward& RewardPopup::Reward() {
    return BattleHud::Existing()->reward;
}

void RewardPopup::Offer() {
    goldTxt->text = std::to_string(Reward().coins);
    adsVideoRewardBtn->onClick.Connect(this, [this] {
        AdsHelper::__ShowVideoRewardedAd(this, placement, [this](bool earned) { OnVideoRewardDone(earned); });
    });
}

Routine RewardPopup::ShowLater(Ref<Button> button) {
    co_await WaitSeconds(kButtonDelay);
    button->SetActive(true);
}

// The ad's count and its share of coins are one write, and the share is paid only while the coins have
// not set off: a kill before the ad ends leaves the reward as it was stored at the fall.
void RewardPopup::OnVideoRewardDone(bool earned) {
    if (!earned) return BattleHud::Existing()->ShowAdNotice();
    GameSave::Atomically([this] {
        SaveMissionDailyQuest::Instance().upmissionads();
        if (!isCollected) Reward().PayDoubling();
    });
    Collect(NextScreen());
}

void RewardPopup::Collect(std::string nextScreen) {
    if (std::exchange(isCollected, true)) return;
    for (Button* button : GetObject().GetAllInChildren<Button>()) button->interactable = false;
    StartRoutine(CoinFlyAnim(std::move(nextScreen)));
}

Routine RewardPopup::CoinFlyAnim(std::string nextScreen) {
    const int amount = Reward().Paid();
    goldTxt->text = std::to_string(amount);
    Bump(*goldTxt->GetObject().Parent());
    PlaySound(&MusicDB::SoundRewarn);
    ScatterCoins();
    co_await WaitSeconds(0.5f);
    GatherCoins(amount);
    co_await WaitSeconds(3.5f);
    Land(amount);
    co_await WaitSeconds(1);

    if (!Reward().isDoubled) GameManager::ViewInterAds("EndLevel");
    OnLeave();
    BattleHud::LeaveFor(nextScreen);
    SetActive(false);
}

// The coins were stored long before: here they are counted as earned, and the purse shows them all.
void RewardPopup::Land(int amount) {
    GameTracking::Log_Earn_Coin(amount, placement);
    BattleHud::Existing()->UpdateCoinInfo(amount);
}

void RewardPopup::ScatterCoins() const {
    Random random(Time().frame);
    coinReward->SetActive(true);
    for (int i = 0; i < kCoinCount; ++i) {
        Object& coin = Instantiate(coinPrefab, coinReward.Get());
        const Vec2 spot{random.Int(-kCoinScatter, kCoinScatter), random.Int(-kCoinScatter, kCoinScatter)};
        tween::MoveLocal(coin, spot, 1).Eased(Ease::OutCubic);
        tween::Rotate(coin, random.Float(-360, 360), 10).Eased(Ease::Linear);
    }
}

// The purse counts up from what it held before the battle paid, with each coin that lands.
void RewardPopup::GatherCoins(int amount) {
    for (int i = 0; i < kCoinCount; ++i) {
        const Ref<Object> coin = coinReward->Child(i);
        const int landed = amount * (i + 1) / kCoinCount;
        tween::Move(*coin, coinTarget->WorldRect().Centre(), 2)
            .Eased(Ease::InCubic)
            .After(kCoinGap * static_cast<float>(i))
            .OnComplete([this, coin, landed] {
                coin->SetActive(false);
                Bump(*coinTarget);
                BattleHud::Existing()->UpdateCoinInfo(landed);
                PlaySound(&MusicDB::upGold);
            });
    }
}

}  // namespace tusk
