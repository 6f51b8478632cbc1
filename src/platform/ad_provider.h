/// The ad-mediation service: a world system that the app provides. Screens never use it themselves,
/// but go through AdsHelper.
#pragma once

#include <functional>
#include <string>

namespace tusk {

enum class AdType { Banner, Interstitial, Rewarded };

enum class AdEvent {
    Loaded,
    LoadFailed,
    Displayed,
    DisplayFailed,
    Clicked,
    RevenuePaid,
    RewardReceived,
    Hidden
};

struct AdInfo {
    AdType type = AdType::Banner;
    std::string adUnitId, format, networkName, placement;
    double revenue = 0;  ///< In US dollars.
};

/// It is called on the main thread, but may call back on any.
class AdProvider {
public:
    using Listener = std::function<void(AdEvent, const AdInfo&)>;

    virtual ~AdProvider() = default;

    /// How analytics and attribution know this platform.
    virtual std::string Name() const = 0;

    virtual void Initialize(const std::string& sdkKey, std::function<void()> onReady, Listener listener) = 0;
    virtual void Load(AdType type, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdType type, const std::string& adUnitId) const = 0;

    /// A full-screen ad always ends in Hidden or DisplayFailed.
    virtual void Show(AdType type, const std::string& adUnitId) = 0;

    /// A banner sits at the bottom centre, on white, from Load until it is destroyed.
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void DestroyBanner(const std::string& adUnitId) = 0;
};

}  // namespace tusk
