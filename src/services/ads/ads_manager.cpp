/*
 * Owns one client for each network that has been asked for, keeps full-screen ads loaded and
 * reports the revenue. Init starts the MAX client and a routine that calls ForceLoadAllAds over
 * and over. Clients are made on demand by GetWorkableAdClient, which also wires their adEnded into
 * onAdEnded, so a client made any other way would not be heard.
 */
#include "services/ads/ads_manager.h"

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "foundation/saved.h"
#include "platform/telemetry.h"

namespace tusk {
namespace {

constexpr float kReloadSeconds = 20;
constexpr SavedText kLastDateOfAds{"lastDateOfAds"};

}  // namespace

TUSK_COMPONENT(AdsManager);

void AdsManager::Describe(Fields& fields) {
    fields("autoInit", autoInit)("resetAdsWeightAfter", resetAdsWeightAfter)("maxSettings", maxSettings);
}

void AdsManager::OnStart() {
    if (autoInit) Init();
}

void AdsManager::Init() {
    // Asking for the client also puts it in the map and connects its endings. Once it is
    // initialized, a further call stops here, so revenue is not reported twice and no second
    // routine starts.
    if (GetWorkableAdClient(AdNetwork::MAX).IsInitialized()) return;
    // Connected before the client starts, so that no paid impression is missed.
    maxClient->revenuePaid.Connect(this, &OnAdsRevenuePaidEvent);
    maxClient->Init(maxSettings);
    CheckToResetAdsWeight();
    StartRoutine(KeepAdsLoaded());
}

AdClient& AdsManager::GetWorkableAdClient(AdNetwork network) {
    // The client is made before anything is inserted, so if CreateAdClient throws, the map is left
    // as it was.
    if (!clients.contains(network)) clients.emplace(network, CreateAdClient(network));
    return *clients.at(network);
}

std::shared_ptr<AdClient> AdsManager::CreateAdClient(AdNetwork network) {
    // The enum runs from None, 0, to MAX, 6, so a number such as 7 cast to AdNetwork throws.
    if (network < AdNetwork::None || network > AdNetwork::MAX) {
        throw std::invalid_argument(
            fmt::format("No client implemented for the network:{}", static_cast<int>(network)));
    }
    // MAX gets the existing maxClient, not a new one, because Init configures that object and
    // listens to its revenue.
    std::shared_ptr<AdClient> client = maxClient;
    if (network == AdNetwork::TapJoy) {
        client = std::make_shared<TapjoyClient>();
    } else if (network != AdNetwork::MAX) {
        client = std::make_shared<AdClient>(network);
    }
    client->adEnded.Connect(
        this, [this, network](AdType type, AdResult result) { onAdEnded.Emit(network, type, result); });
    return client;
}

// Looks only at clients already made and makes none, so a network that was never asked for is not
// ready.
bool AdsManager::IsAdReady(AdType type, AdNetwork network) {
    return std::ranges::any_of(clients, [&](const auto& entry) {
        return (network == AdNetwork::None || network == entry.first) && entry.second->IsAdReady(type);
    });
}

void AdsManager::ForceLoadAllAds() {
    for (const auto& [network, client] : clients) {
        for (const AdType type : {AdType::Interstitial, AdType::Rewarded}) {
            // Clients without an SDK are passed over; LoadAd would only log a complaint for them
            // on each pass.
            if (client->IsValid(type)) client->LoadAd(type);
        }
    }
}

void AdsManager::CheckToResetAdsWeight() const {
    // With one network there are no weights to rotate, and only the date of the reset is left.
    const DateTime now = Use<Calendar>().Now();
    const std::optional<DateTime> last = DateTime::FromIso(kLastDateOfAds.Get());
    // With the default of 24 hours the limit is 86400 seconds: a date 25 hours old is replaced,
    // one exactly 24 hours old is kept. A stored text that gives no date counts as due.
    if (!last || now.SecondsSince(*last) > resetAdsWeightAfter * 3600.0) kLastDateOfAds = now.ToIso();
}

Routine AdsManager::KeepAdsLoaded() {
    co_await NextFrame();
    while (true) {
        // Guarded inside the loop, so a pass that throws does not end the routine and the next one
        // follows 20 seconds later.
        Guarded(this, [this] { ForceLoadAllAds(); });
        co_await WaitRealSeconds(kReloadSeconds);
    }
}

// Sends the same revenue to analytics and to attribution, so the two must be changed together.
void AdsManager::OnAdsRevenuePaidEvent(const AdInfo& info) {
    const std::string platform = Use<AdProvider>().Name();
    Use<Analytics>().LogEvent("ad_impression", {{"ad_platform", platform},
                                                {"ad_source", info.networkName},
                                                {"ad_unit_name", info.adUnitId},
                                                {"ad_format", info.format},
                                                {"value", info.revenue},
                                                {"currency", "USD"}});
    Use<Attribution>().TrackAdRevenue({.source = platform,
                                       .revenue = info.revenue,
                                       .currency = "USD",
                                       .network = info.networkName,
                                       .unit = info.adUnitId,
                                       .placement = info.placement});
}

}  // namespace tusk
