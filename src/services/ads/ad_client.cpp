/*
 * Loads and shows ads through the platform's provider and turns its events into the signals the
 * rest of the game listens to. The base client checks that it is initialized and ready before it
 * calls the Internal methods, which MAXClient forwards to the provider. Provider callbacks are
 * posted to the main-thread queue and reach OnSdkInitialized or OnAdEvent from there.
 */
#include "services/ads/ad_client.h"

#include "engine/content/fields.h"
#include "engine/core/log.h"
#include "services/ads/runtime_helper.h"

namespace tusk {
namespace {

// The value of the type is the index, so these names must keep the order of AdType, as must the
// arrays in InternalShowAd and UnitId.
const char* KindOf(AdType type) {
    return std::array{"banner", "interstitial", "rewarded"}[static_cast<size_t>(type)];
}

void LogAdEvent(AdEvent event, AdType type) {
    // Indexed by the event's value, so the order must follow AdEvent.
    constexpr std::array kNames{"Loaded",  "LoadFailed",  "Displayed",      "DisplayFailed",
                                "Clicked", "RevenuePaid", "ReceivedReward", "Hidden"};
    if (type == AdType::Rewarded) LogInfo("Rewarded.OnAd{}Event", kNames[static_cast<size_t>(event)]);
    if (type == AdType::Interstitial && event == AdEvent::LoadFailed)
        LogInfo("Failed to show interstitial ad");
}

}  // namespace

void AdClient::LoadAd(AdType type) {
    if (CheckInitialize() && !IsAdReady(type)) InternalLoadAd(type);
}

bool AdClient::IsAdReady(AdType type) const {
    // Testing the flag first keeps the provider from being asked before Init.
    return initialized && InternalIsAdReady(type);
}

bool AdClient::ShowAd(AdType type) {
    if (!CheckInitialize()) return false;
    if (!IsAdReady(type)) {
        LogInfo("Cannot show {} {} ad: ad is not loaded.", NameOf(network), KindOf(type));
        return false;
    }
    InternalShowAd(type);
    return true;
}

bool AdClient::CheckInitialize() const {
    // The missing SDK is tested first, since a base client has none and telling its caller to
    // initialize it would not help.
    if (!IsSdkAvail()) {
        LogInfo("SDK missing. Please import the {} plugin.", NameOf(network));
    } else if (!initialized) {
        LogInfo("Please initialize the {} client first.", NameOf(network));
    }
    return initialized;
}

void AdId::Describe(Fields& fields) {
    fields("androidId", androidId)("iosId", iosId);
}

void MAXSettings::Describe(Fields& fields) {
    fields("appId", appId)("bannerId", bannerId)("internId", internId)("rewardId", rewardId);
}

// The client must already be held by a shared_ptr, or the weak reference stays empty and each
// callback is dropped. The flag and the settings are set before the provider starts, because
// OnSdkInitialized loads ads at once and needs both.
void MAXClient::Init(MAXSettings adSettings) {
    initialized = true;
    settings = std::move(adSettings);

    // The provider's thread does no more than post; the client may be gone by the time that is run.
    const auto post = [queue = RuntimeHelper::Init(), self = weak_from_this()](auto call) {
        queue->RunOnMainThread([self, call] {
            if (const auto client = self.lock()) call(*client);
        });
    };
    const auto onReady = [post] { post([](MAXClient& client) { client.OnSdkInitialized(); }); };
    const auto onEvent = [post](AdEvent event, const AdInfo& info) {
        // The info is copied into the call, because the reference may no longer be valid when the
        // queue runs it.
        post([event, info](MAXClient& client) { client.OnAdEvent(event, info); });
    };
    Use<AdProvider>().Initialize(settings.appId.androidId, onReady, onEvent);
}

void MAXClient::ShowBannerAd(BannerAdPosition /*position*/, BannerAdSize /*size*/) {
    if (!CheckInitialize()) return;
    LoadAd(AdType::Banner);
    // Goes past ShowAd, whose readiness test would refuse a banner that LoadAd has only just
    // requested.
    InternalShowAd(AdType::Banner);
}

void MAXClient::HideBannerAd() {
    Use<AdProvider>().HideBanner(UnitId(AdType::Banner));
}

void MAXClient::DestroyBannerAd() {
    Use<AdProvider>().DestroyBanner(UnitId(AdType::Banner));
}

void MAXClient::InternalLoadAd(AdType type) {
    Use<AdProvider>().Load(type, UnitId(type));
}

bool MAXClient::InternalIsAdReady(AdType type) const {
    return Use<AdProvider>().IsReady(type, UnitId(type));
}

void MAXClient::InternalShowAd(AdType type) {
    LogInfo("InternalShow{}Ad", std::array{"Banner", "Interstitial", "Rewarded"}[static_cast<size_t>(type)]);
    Use<AdProvider>().Show(type, UnitId(type));
}

const std::string& MAXClient::UnitId(AdType type) const {
    // The array holds pointers, so the returned reference is to a string in the settings and not
    // to a temporary copy.
    return std::array{&settings.bannerId, &settings.internId, &settings.rewardId}[static_cast<size_t>(type)]
        ->androidId;
}

void MAXClient::OnSdkInitialized() {
    LogInfo("the ad service is ready");
    LoadAd(AdType::Interstitial);
    LoadAd(AdType::Rewarded);
}

// Turns provider events into one adEnded for each full-screen ad, raised on Hidden or
// DisplayFailed. A rewarded ad that sends RewardReceived and then Hidden ends as Completed; Hidden
// alone gives Skipped, and DisplayFailed gives Failed in either case.
void MAXClient::OnAdEvent(AdEvent event, const AdInfo& info) {
    LogAdEvent(event, info.type);
    if (event == AdEvent::RevenuePaid) revenuePaid.Emit(info);
    if (event == AdEvent::RewardReceived) rewardedVideoIsCompleted = true;
    if (info.type == AdType::Banner || (event != AdEvent::Hidden && event != AdEvent::DisplayFailed)) return;

    const bool completed =
        info.type == AdType::Interstitial || std::exchange(rewardedVideoIsCompleted, false);
    const AdResult shownResult = completed ? AdResult::Completed : AdResult::Skipped;
    adEnded.Emit(info.type, event == AdEvent::DisplayFailed ? AdResult::Failed : shownResult);
}

}  // namespace tusk
