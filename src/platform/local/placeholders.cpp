/*
 * Plays an ad network and a shop whose outcomes are set by the ServiceScript. In manual mode a
 * screen lets the player decide; otherwise a timer ends the matter after a quarter of a second.
 * Both ways call the same `finish`, so they leave the same state and reports behind. `loaded` and
 * `showing` govern which ads may be shown, and `open` limits the shop to one purchase at a time.
 */
#include "platform/local/placeholders.h"

#include <array>
#include <utility>

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "platform/local/placeholder_screens.h"
#include "platform/local_services.h"
#include "platform/task.h"

namespace tusk {
namespace {

constexpr float kScriptedSeconds = 0.25f;

void EndByItself(const std::function<void(bool)>& finish, bool outcome) {
    tween::Delay(Owner::Forever(), kScriptedSeconds, [finish, outcome] { finish(outcome); });
}

}  // namespace

void PlaceholderAds::Initialize(const std::string& /*sdkKey*/, std::function<void()> onReady,
                                Listener newListener) {
    listener = std::move(newListener);
    Use<Worker>().Post(std::move(onReady));
}

void PlaceholderAds::Load(AdType type, const std::string& adUnitId) {
    // Banners are not entered, so loading one reports LoadFailed. Show does not remove a type, so
    // one load serves for repeated shows.
    if (type != AdType::Banner) loaded.insert(type);
    Report(loaded.contains(type) ? AdEvent::Loaded : AdEvent::LoadFailed, type, adUnitId);
}

bool PlaceholderAds::IsReady(AdType type, const std::string& /*adUnitId*/) const {
    return loaded.contains(type) && !showing && Use<ServiceScript>().ads != ServiceScript::Ads::None;
}

void PlaceholderAds::Show(AdType type, const std::string& adUnitId) {
    const ServiceScript::Ads script = Use<ServiceScript>().ads;
    // With FailToShow, IsReady can say yes and the ad still fails here; with None, IsReady itself
    // says no.
    if (!IsReady(type, adUnitId) || script == ServiceScript::Ads::FailToShow) {
        return Report(AdEvent::DisplayFailed, type, adUnitId);
    }
    showing = true;
    Report(AdEvent::Displayed, type, adUnitId);
    Report(AdEvent::RevenuePaid, type, adUnitId);

    // A rewarded ad watched to the end reports Displayed, RevenuePaid, RewardReceived and Hidden,
    // in that order. `showing` is cleared first, so that another ad may follow.
    const auto finish = [this, type, adUnitId](bool watched) {
        showing = false;
        if (watched && type == AdType::Rewarded) Report(AdEvent::RewardReceived, type, adUnitId);
        Report(AdEvent::Hidden, type, adUnitId);
    };
    if (script == ServiceScript::Ads::Manual) return AdCard::Open(type, finish);
    EndByItself(finish, script == ServiceScript::Ads::Complete);
}

void PlaceholderAds::Report(AdEvent event, AdType type, const std::string& adUnitId) const {
    if (!listener) return;
    // The names are indexed by the value of AdType, so their order must match the enumeration, and
    // a new type needs a name here.
    const char* format = std::array{"BANNER", "INTERSTITIAL", "REWARDED"}[static_cast<size_t>(type)];
    const AdInfo info{
        .type = type, .adUnitId = adUnitId, .format = format, .networkName = Name(), .placement = ""};
    // The job holds its own copy of the listener and so does not need this object when it runs.
    Use<Worker>().Post([listener = listener, event, info] { listener(event, info); });
}

void PlaceholderStore::Purchase(Owner owner, const Product& product,
                                std::function<void(bool bought)> onDone) {
    // Claims the shop and learns in one step whether it was taken. A second purchase is turned
    // down and leaves the first one's claim alone.
    if (std::exchange(open, true)) {
        tween::Delay(owner, 0, [onDone] { onDone(false); });
        return;
    }
    const auto finish = [this, owner, onDone](bool bought) {
        open = false;
        // The claim is released even if the buyer is gone, or the shop would stay shut; only the
        // callback is left out.
        if (owner.IsAlive()) onDone(bought);
    };
    const ServiceScript::Purchases script = Use<ServiceScript>().store;
    if (script == ServiceScript::Purchases::Manual) return StoreSheet::Open(product, finish);
    EndByItself(finish, script == ServiceScript::Purchases::Accept);
}

}  // namespace tusk
