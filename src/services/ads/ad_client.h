/// One client for each ad network, owned by the AdsManager. The game is built with a single network,
/// so MAXClient is the only one that shows anything.
#pragma once

#include "engine/content/enum_names.h"
#include "engine/core/signal.h"
#include "platform/ad_provider.h"

namespace tusk {

class Fields;

enum class AdNetwork { None, AdMob, AudienceNetwork, TapJoy, EngineAds, IronSource, MAX };
constexpr auto NamesOf(AdNetwork) {
    return std::array{"None", "AdMob", "AudienceNetwork", "TapJoy", "EngineAds", "IronSource", "MAX"};
}

using RewardedAdNetwork = AdNetwork;
using InterstitialAdNetwork = AdNetwork;

enum class BannerAdNetwork { None, AdMob, AudienceNetwork, IronSource = 5, MAX };
enum class BannerAdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
enum class BannerAdSize { Banner, MediumRectangle, IABBanner, Leaderboard, SmartBanner };

/// How a full-screen ad ended. An interstitial is never skipped.
enum class AdResult { Completed, Skipped, Failed };

/// As it stands, the client of a network whose SDK is missing: never ready, and deaf to commands.
class AdClient {
public:
    explicit AdClient(AdNetwork network) : network(network) {}
    virtual ~AdClient() = default;

    AdNetwork Network() const { return network; }
    virtual bool IsSdkAvail() const { return false; }
    bool IsValid(AdType /*type*/) const { return IsSdkAvail(); }
    bool IsInitialized() const { return initialized; }

    /// Does nothing while one is ready.
    void LoadAd(AdType type);
    bool IsAdReady(AdType type) const;

    /// False, with a line in the log, when there is nothing to show.
    bool ShowAd(AdType type);

    virtual void ShowBannerAd(BannerAdPosition /*position*/, BannerAdSize /*size*/) {}
    virtual void HideBannerAd() {}
    virtual void DestroyBannerAd() {}

    /// Raised on the main thread, once for each full-screen ad that ShowAd accepted.
    Signal<AdType, AdResult> adEnded;

protected:
    /// Whether it can take a command; if not, the log says why.
    bool CheckInitialize() const;

    virtual void InternalLoadAd(AdType /*type*/) {}
    virtual bool InternalIsAdReady(AdType /*type*/) const { return false; }
    virtual void InternalShowAd(AdType /*type*/) {}

    bool initialized = false;

private:
    AdNetwork network;
};

/// It would also have an offer wall and a currency of its own.
class TapjoyClient final : public AdClient {
public:
    TapjoyClient() : AdClient(AdNetwork::TapJoy) {}

    static bool IsOfferwallReady() { return false; }
    static void LoadOfferwall() {}
    static void ShowOfferwall() {}
    static int Balance() { return 0; }
    static void UpdateBalance() {}
    static void AwardCurrency(int /*amount*/) {}
    static void SpendCurrency(int /*amount*/) {}
};

struct AdId {
    void Describe(Fields& fields);

    std::string androidId, iosId;
};

struct MAXSettings {
    void Describe(Fields& fields);

    AdId appId;  ///< The SDK key.
    AdId bannerId, internId, rewardId;
};

/// The client over the platform's AdProvider. It hears everything on the main thread.
class MAXClient final : public AdClient, public std::enable_shared_from_this<MAXClient> {
public:
    MAXClient() : AdClient(AdNetwork::MAX) {}

    void Init(MAXSettings adSettings);

    bool IsSdkAvail() const override { return true; }

    /// This network has one banner, at the bottom centre, whatever is asked for.
    void ShowBannerAd(BannerAdPosition position, BannerAdSize size) override;
    void HideBannerAd() override;
    void DestroyBannerAd() override;

    /// For every paid impression, of any type.
    Signal<const AdInfo&> revenuePaid;

private:
    void InternalLoadAd(AdType type) override;
    bool InternalIsAdReady(AdType type) const override;
    void InternalShowAd(AdType type) override;

    const std::string& UnitId(AdType type) const;
    void OnSdkInitialized();
    void OnAdEvent(AdEvent event, const AdInfo& info);

    MAXSettings settings;
    bool rewardedVideoIsCompleted = false;
};

}  // namespace tusk
