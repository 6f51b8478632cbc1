/// The mediation layer under AdsHelper: it owns the networks' clients, keeps their ads loaded and
/// reports what the ads earn. It lives for the whole run.
#pragma once

#include "foundation/singleton.h"
#include "services/ads/ad_client.h"

namespace tusk {

class AdsManager final : public Singleton<AdsManager> {
public:
    void Describe(Fields& fields) override;

    /// Runs by itself at the start, if `autoInit` is set.
    void Init();

    /// Made on first use. A value that is no network throws.
    AdClient& GetWorkableAdClient(AdNetwork network);

    /// Of that network; or for None, of any.
    bool IsAdReady(AdType type, AdNetwork network = AdNetwork::None);

    /// Loads every full-screen ad that is not ready.
    void ForceLoadAllAds();

    /// Passes on what each client raises.
    Signal<AdNetwork, AdType, AdResult> onAdEnded;

private:
    void OnStart() override;

    std::shared_ptr<AdClient> CreateAdClient(AdNetwork network);
    void CheckToResetAdsWeight() const;
    Routine KeepAdsLoaded();
    static void OnAdsRevenuePaidEvent(const AdInfo& info);

    bool autoInit = true;
    int resetAdsWeightAfter = 24;  ///< Hours.
    MAXSettings maxSettings;

    std::shared_ptr<MAXClient> maxClient = std::make_shared<MAXClient>();
    std::map<AdNetwork, std::shared_ptr<AdClient>> clients;
};

}  // namespace tusk
