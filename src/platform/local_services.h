/// The outside services as we ship them. They work on this machine alone, and nothing leaves it:
///
///     analytics, attribution, crashes   files of JSON lines in the save folder
///     remote configuration              remote-config.json in the save folder, one flat object
///     ads, store                        a card and a sheet that say they are placeholders
#pragma once

#include <string>
#include <vector>

namespace tusk {

/// Real services work on a thread and wait for the player. Simulated ones keep to the world's clock,
/// and end their ads and purchases by themselves.
enum class Timing { Real, Simulated };

/// Gives the current world every interface of ad_provider.h, cloud.h, store.h and telemetry.h, and the
/// Worker that they share.
void ProvideLocalServices(const std::string& saveFolder, Timing timing);

/// How ads and purchases end from now on: `Use<ServiceScript>()`. Only Manual shows anything.
struct ServiceScript {
    enum class Ads { Manual, Complete, Skip, None, FailToShow };
    enum class Purchases { Manual, Accept, Cancel };

    Ads ads = Ads::Complete;
    Purchases store = Purchases::Accept;

    /// What a simulated run would have opened in a browser.
    std::vector<std::string> openedLinks;
};

}  // namespace tusk
