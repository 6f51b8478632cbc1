/*
 * Takes requests for full-screen ads from the game, passes them to AdsManager's clients and brings
 * the outcome back to whoever asked. A request that succeeds leaves its callbacks in a pending
 * slot, and the manager's onAdEnded signal later empties that slot and calls them. Rewarded ads
 * and interstitials have separate slots. The timer at the end shows interstitials by player level
 * and reads the ad settings from the remote configuration.
 */
#include "services/ads/ads_helper.h"

#include "engine/content/registry.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "foundation/game_save.h"
#include "services/ads/ads_manager.h"
#include "services/cloud/firebase_remote.h"
#include "services/game_tracking.h"

namespace tusk {
namespace {

constexpr float kReloadDelay = 1;
constexpr int kLastLevelWithoutTimedAds = 4;

/// A service that throws has shown nothing, and the caller must hear that like any other failure.
bool TryShow(AdType type, AdNetwork network) {
    bool shown = false;
    Guarded(nullptr, [&] {
        // None has to become MAX here, since the client made for None is a plain base client and
        // is never ready.
        shown = AdsManager::Instance()
                    .GetWorkableAdClient(network == AdNetwork::None ? AdNetwork::MAX : network)
                    .ShowAd(type);
    });
    return shown;
}

}  // namespace

TUSK_COMPONENT(AdsHelper);

void AdsHelper::OnCreate() {
    Singleton::OnCreate();
    // A duplicate must not connect, or it would handle each ending a second time.
    if (IsDuplicate()) return;
    AdsManager::Instance().onAdEnded.Connect(this, [this](AdNetwork network, AdType type, AdResult result) {
        type == AdType::Rewarded ? OnRewardedAdEnded(result) : OnInterstitialAdEnded(network, result);
    });
}

void AdsHelper::OnAppPause(bool paused) {
    if (!paused && !TapjoyClient::IsOfferwallReady()) TapjoyClient::LoadOfferwall();
}

bool AdsHelper::__ShowVideoRewardedAd(Owner owner, const std::string& id, Answer onCompleted,
                                      RewardedAdNetwork network) {
    // Logged before the attempt, so "show_rewarded_ads_FreeGem" counts requests, including those
    // for which no ad was shown.
    GameTracking::LogEvent("show_rewarded_ads_" + id);
    return Instance().ShowVideoRewardedAd(owner, std::move(onCompleted), network);
}

bool AdsHelper::__ShowInterstitialAd(const std::string& /*id*/, InterstitialAdNetwork /*network*/) {
    return Instance().ShowInterstitialAd({});
}

bool AdsHelper::__IsVideoRewardedAdReady(RewardedAdNetwork network) {
    return IsVideoRewardedAdReady(network);
}

bool AdsHelper::ShowVideoRewardedAd(Owner owner, Answer onCompleted, RewardedAdNetwork network) {
    // While a request is pending the test stops there, so no second ad is started and only the
    // owner and answer are replaced.
    if (pendingReward || TryShow(AdType::Rewarded, network)) {
        pendingReward = {owner, std::move(onCompleted)};
        return true;
    }
    // A delay of zero still goes through the tween system, so the answer comes after this method
    // has returned.
    if (onCompleted) tween::Delay(owner, 0, [onCompleted] { onCompleted(false); });
    return false;
}

void AdsHelper::OnRewardedAdEnded(AdResult result) {
    ReloadSoon();
    // The slot is emptied before the answer runs, so a callback that asks for another ad starts a
    // new one and does not take over the one just ended.
    const std::optional<RewardedRequest> request = std::exchange(pendingReward, std::nullopt);
    if (request && request->owner.IsAlive() && request->onCompleted)
        request->onCompleted(result == AdResult::Completed);
}

bool AdsHelper::ShowInterstitialAd(InterstitialCallbacks callbacks) {
    if (!TryShow(AdType::Interstitial, AdNetwork::None)) {
        if (callbacks.OnDone) callbacks.OnDone(false);
        return false;
    }
    // Stored before OnStart runs, so the callbacks are in place whatever OnStart does.
    pendingInterstitial = callbacks;
    if (callbacks.OnStart) callbacks.OnStart();
    ReloadSoon();
    return true;
}

// The slot is reset to empty callbacks, so an ending without a request calls nothing. On success
// OnDone(true) comes first and then onComplete with the network; after a failed display only
// OnDone(false) is called.
void AdsHelper::OnInterstitialAdEnded(AdNetwork network, AdResult result) {
    const InterstitialCallbacks callbacks = std::exchange(pendingInterstitial, {});
    if (!callbacks.owner.IsAlive()) return;
    const bool shown = result == AdResult::Completed;
    if (callbacks.OnDone) callbacks.OnDone(shown);
    if (shown && callbacks.onComplete) callbacks.onComplete(network);
}

void AdsHelper::ReloadSoon() {
    // Waits a second and then asks for whatever is not ready, rather than waiting for the next
    // periodic pass of AdsManager.
    tween::Delay(this, kReloadDelay, [] {
        LogInfo("ForceLoadAllAds");
        AdsManager::Instance().ForceLoadAllAds();
    });
}

bool AdsHelper::IsVideoRewardedAdReady(RewardedAdNetwork network) {
    return AdsManager::Instance().IsAdReady(AdType::Rewarded, network);
}

bool AdsHelper::IsInterstitialAdReady(InterstitialAdNetwork network) {
    return AdsManager::Instance().IsAdReady(AdType::Interstitial, network);
}

TUSK_COMPONENT(AdsTimerManager);

void AdsTimerManager::ViewInternAds(const std::string& ev) {
    // The limit is inclusive: level 4 sees no ad here, and level 5 is the first that can.
    if (GameSave::NoAds || GameSave::PlayerLevel <= kLastLevelWithoutTimedAds) return;
    AdsHelper::__ShowInterstitialAd(ev);
    lastIntern = Time().realNow;
}

// The text is fetched and parsed on each call, so a caller sees the value that is current then.
// ValueReward works the same way.
GameConstant::FirebaseConfigIntern AdsTimerManager::ValueIntern() {
    using namespace GameConstant;
    return FirebaseConfigIntern::FromJson(
        VxFirebaseRemote::GetStringValue(Ads::INTER_ADS_CONFIG, Ads::INTER_ADS_DEFAULT));
}

GameConstant::FirebaseConfigReward AdsTimerManager::ValueReward() {
    using namespace GameConstant;
    return FirebaseConfigReward::FromJson(
        VxFirebaseRemote::GetStringValue(Ads::REWARD_ADS_CONFIG, Ads::REWARD_ADS_DEFAULT));
}

}  // namespace tusk
