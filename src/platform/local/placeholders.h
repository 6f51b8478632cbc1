/// Ads that advertise nothing and a store that charges nothing. The world owns both, and the
/// ServiceScript says whether the player ends them or they end by themselves.
#pragma once

#include <set>

#include "platform/ad_provider.h"
#include "platform/store.h"

namespace tusk {

/// Once a kind of ad is loaded it never runs out. There are no banners.
class PlaceholderAds final : public AdProvider {
public:
    std::string Name() const override { return "placeholder"; }
    void Initialize(const std::string& sdkKey, std::function<void()> onReady, Listener newListener) override;
    void Load(AdType type, const std::string& adUnitId) override;
    bool IsReady(AdType type, const std::string& adUnitId) const override;
    void Show(AdType type, const std::string& adUnitId) override;
    void HideBanner(const std::string& /*adUnitId*/) override {}
    void DestroyBanner(const std::string& /*adUnitId*/) override {}

private:
    /// From the Worker, as a real network would.
    void Report(AdEvent event, AdType type, const std::string& adUnitId) const;

    Listener listener;
    std::set<AdType> loaded;
    bool showing = false;
};

class PlaceholderStore final : public Store {
public:
    void Purchase(Owner owner, const Product& product, std::function<void(bool bought)> onDone) override;

private:
    bool open = false;
};

}  // namespace tusk
