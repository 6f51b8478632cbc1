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

bool RewardPopup::IsFirstClear() {
    return GameSave::PlayerLevel == CurrentLevel() + 1 && GameManager::Instance().isFirstTimeWin;
}

void RewardPopup::Offer(int coins) {
    reward = coins;
    goldTxt->text = std::to_string(coins);
    adsVideoRewardBtn->onClick.Connect(this, [this] {
        AdsHelper::__ShowVideoRewardedAd(this, placement, [this](bool earned) { OnVideoRewardDone(earned); });
    });
}

Routine RewardPopup::ShowLater(Ref<Button> button) {
    co_await WaitSeconds(kButtonDelay);
    button->SetActive(true);
}

void RewardPopup::OnVideoRewardDone(bool earned) {
    if (!earned) return BattleHud::Existing()->ShowAdNotice();
    SaveMissionDailyQuest::Instance().upmissionads();
    Collect(NextScreen(), 2);
}

void RewardPopup::Collect(std::string nextScreen, int multiReward) {
    if (std::exchange(isCollected, true)) return;
    for (Button* button : GetObject().GetAllInChildren<Button>()) button->interactable = false;
    StartRoutine(CoinFlyAnim(std::move(nextScreen), multiReward));
}

Routine RewardPopup::CoinFlyAnim(std::string nextScreen, int multiReward) {
    const int amount = reward * multiReward;
    goldTxt->text = std::to_string(amount);
    Bump(*goldTxt->GetObject().Parent());
    PlaySound(&MusicDB::SoundRewarn);
    ScatterCoins();
    co_await WaitSeconds(0.5f);
    GatherCoins(amount);
    co_await WaitSeconds(3.5f);
    Pay(amount);
    co_await WaitSeconds(1);

    const bool watchedAd = multiReward > 1;
    if (!watchedAd) GameManager::ViewInterAds("EndLevel");
    OnLeave();
    BattleHud::LeaveFor(nextScreen);
    SetActive(false);
}

// All that the battle pays and marks is stored at once, as the coins land: a kill before leaves the
// battle to be won again, and one after leaves nothing to pay. The flight and the wait only show it.
void RewardPopup::Pay(int amount) {
    GameSave::Atomically([&] {
        GameSave::PlayerCoin += amount;
        RecordOutcome();
    });
    GameTracking::Log_Earn_Coin(amount, placement);
    BattleHud::Existing()->UpdateCoinInfo();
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

// The purse counts up with each coin that lands, a moment before the save does.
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
