/*
 * Fills the current world with service implementations that work on this machine. The timing picks
 * the Worker, decides whether a link goes to the browser or into a list, and decides whether ads
 * and purchases wait for the player. The other services are the same for both timings, and those
 * that keep files are given paths inside the save folder.
 */
#include "platform/local_services.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/device.h"
#include "platform/local/local_android.h"
#include "platform/local/local_cloud.h"
#include "platform/local/local_telemetry.h"
#include "platform/local/placeholders.h"

namespace tusk {
namespace {

class BrowserLinks final : public Links {
    void Open(const std::string& url) override {
        // SDL_OpenURL returns nonzero on failure. That is only logged, so a link that cannot open
        // does not interrupt the game.
        if (SDL_OpenURL(url.c_str()) != 0) LogWarning("cannot open {}: {}", url, SDL_GetError());
    }
};

class RecordedLinks final : public Links {
    void Open(const std::string& url) override { Use<ServiceScript>().openedLinks.push_back(url); }
};

}  // namespace

void ProvideLocalServices(const std::string& saveFolder, Timing timing) {
    World& world = World::Current();
    if (timing == Timing::Real) {
        world.Provide(Worker::OnThread());
        world.Provide<Links>(std::make_shared<BrowserLinks>());
        // A ServiceScript starts with Complete and Accept, which suits a simulated run, so only
        // real timing has to change it.
        Use<ServiceScript>().ads = ServiceScript::Ads::Manual;
        Use<ServiceScript>().store = ServiceScript::Purchases::Manual;
    } else {
        world.Provide(Worker::Simulated());
        world.Provide<Links>(std::make_shared<RecordedLinks>());
    }
    Use<DataFolder>().path = saveFolder;
    world.Provide<AndroidRuntime>(std::make_shared<LocalAndroidRuntime>());
    world.Provide<Analytics>(std::make_shared<LocalAnalytics>(saveFolder + "/analytics.jsonl"));
    world.Provide<Attribution>(std::make_shared<LocalAttribution>(saveFolder + "/attribution.jsonl"));
    world.Provide<CrashReporter>(std::make_shared<LocalCrashReporter>(saveFolder + "/crashes.jsonl"));
    world.Provide<Cloud>(std::make_shared<LocalCloud>());
    world.Provide<RemoteConfig>(std::make_shared<LocalRemoteConfig>(saveFolder + "/remote-config.json"));
    world.Provide<PushMessaging>(std::make_shared<LocalPushMessaging>());
    world.Provide<AdProvider>(std::make_shared<PlaceholderAds>());
    world.Provide<Store>(std::make_shared<PlaceholderStore>());
}

}  // namespace tusk
