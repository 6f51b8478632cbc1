/// How screens ask for ads:
///
///     AdsHelper::__ShowVideoRewardedAd(this, "FreeGem", [this](bool earned) { ... });
///
/// Answers come on the main thread, and are dropped if their owner is gone by then.
#pragma once

#include "foundation/game_constant.h"
#include "foundation/singleton.h"
#include "services/ads/ad_client.h"

namespace tusk {

class AdsHelper final : public Singleton<AdsHelper> {
public:
    using Answer = std::function<void(bool)>;

    struct InterstitialCallbacks {
        Owner owner = Owner::Forever();
        std::function<void(InterstitialAdNetwork)> onComplete{};
        std::function<void()> OnStart{};
        Answer OnDone{};  ///< False when nothing was shown.
    };

    /// Reports the request under its placement `id`, and then makes it.
    static bool __ShowVideoRewardedAd(Owner owner, const std::string& id, Answer onCompleted,
                                      RewardedAdNetwork network = AdNetwork::None);
    static bool __ShowInterstitialAd(const std::string& id, InterstitialAdNetwork network = AdNetwork::None);
    static bool __IsVideoRewardedAdReady(RewardedAdNetwork network = AdNetwork::None);

    /// Answers once, never before it returns: true if the reward was earned, and false if the ad was
    /// closed early or could not be shown. It returns false when no ad was loaded. A request made while
    /// an ad is running takes that ad over, and the earlier caller hears nothing.
    bool ShowVideoRewardedAd(Owner owner, Answer onCompleted, RewardedAdNetwork network = AdNetwork::None);

    /// Returns whether one was ready.
    bool ShowInterstitialAd(InterstitialCallbacks callbacks);

    static bool IsVideoRewardedAdReady(RewardedAdNetwork network = AdNetwork::None);
    static bool IsInterstitialAdReady(InterstitialAdNetwork network = AdNetwork::None);

    // No pacing is kept here: GameManager::ViewInterAds decides when an interstitial may show.
    static bool CanShowInterstitial() { return true; }
    static bool CheckAndShowAdsEndGame(const std::string& /*id*/, const InterstitialCallbacks&) {
        return false;
    }

    // The offer wall and its currency.
    static bool __IsTapjoyOfferwallReady() { return TapjoyClient::IsOfferwallReady(); }
    static void __ShowTapJoyOfferwall() { TapjoyClient::ShowOfferwall(); }
    static int __GetTapJoyBallance() { return TapjoyClient::Balance(); }
    static void __UpdateTapJoyBallance() { TapjoyClient::UpdateBalance(); }
    static void __SpentCurrencyBallance() { TapjoyClient::SpendCurrency(TapjoyClient::Balance()); }
    static void __AwardTapJoyCurrency(int amount) { TapjoyClient::AwardCurrency(amount); }

private:
    struct RewardedRequest {
        Owner owner;
        Answer onCompleted;
    };

    void OnCreate() override;
    void OnAppPause(bool paused) override;

    void OnRewardedAdEnded(AdResult result);
    void OnInterstitialAdEnded(AdNetwork network, AdResult result);
    void ReloadSoon();

    std::optional<RewardedRequest> pendingReward;
    InterstitialCallbacks pendingInterstitial;
};

/// A simpler gate for interstitials than GameManager's: after level 4, unless ads were bought off.
class AdsTimerManager final : public Singleton<AdsTimerManager> {
public:
    void ViewInternAds(const std::string& ev);

    static GameConstant::FirebaseConfigIntern ValueIntern();
    static GameConstant::FirebaseConfigReward ValueReward();

    double lastIntern = 0;  ///< In real time since the launch.
};

}  // namespace tusk
