/*
 * Serves the cloud interfaces with fixed answers and a local settings file, through the Worker.
 * Remote settings move in steps: SetDefaults supplies the fallbacks, Fetch reads and checks the
 * file, and Activate puts the result in force. A fetch leaves `current` as it was, so settings do
 * not change until Activate is called.
 */
#include "platform/local/local_cloud.h"

#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace tusk {
namespace {

using Values = RemoteConfig::Values;

std::optional<RemoteConfig::Value> ToValue(const nlohmann::json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Whole numbers become doubles too, so 3 and 3.5 both suit a numeric default.
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    return std::nullopt;
}

std::optional<Values> ReadValues(const std::string& path, const Values& defaults) {
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) {
        LogWarning("there is no {}; the default settings hold", path);
        return std::nullopt;
    }
    // With exceptions turned off, broken JSON yields a discarded value, which is not an object and
    // so ends in the warning below.
    const auto document = nlohmann::json::parse(std::ifstream(path), nullptr, false);
    if (!document.is_object()) {
        LogWarning("{} is not a JSON object; the default settings hold", path);
        return std::nullopt;
    }

    Values values;
    std::vector<std::string> rejected;
    for (const auto& [key, json] : document.items()) {
        const auto value = ToValue(json);
        const auto fallback = defaults.find(key);
        // A key without a default is taken with whichever type it has. Where there is a numeric
        // default, "fast" is rejected and the default fills the gap in Activate.
        if (value && (fallback == defaults.end() || fallback->second.index() == value->index())) {
            values.emplace(key, *value);
        } else {
            rejected.push_back(key);
        }
    }
    if (!rejected.empty()) {
        LogWarning("{} has the wrong type for {}; the default holds", path, fmt::join(rejected, ", "));
    }
    return values;
}

}  // namespace

Task<bool> LocalCloud::CheckDependencies() {
    return Use<Worker>().Run([] { return true; });
}

Task<std::string> LocalCloud::InstallationToken() {
    return Use<Worker>().Run([] { return std::string("local-installation"); });
}

void LocalRemoteConfig::SetDefaults(Values values) {
    defaults = std::move(values);
    // Insert skips keys that are already there, so values in force win over new defaults.
    current.insert(defaults.begin(), defaults.end());
}

Task<RemoteConfig::FetchStatus> LocalRemoteConfig::Fetch(double /*cacheAgeSeconds*/) {
    // Each fetch gets a task of its own. Until it succeeds, Activate changes nothing, and an older
    // fetch that ends late cannot supply the values.
    fetched = {};
    return Use<Worker>().Run([path = path, defaults = defaults, fetched = fetched] {
        std::optional<Values> values = ReadValues(path, defaults);
        if (!values) return FetchStatus::Error;
        // Settled before the status is returned, so whoever sees Success can call Activate at
        // once.
        fetched.Succeed(std::move(*values));
        return FetchStatus::Success;
    });
}

void LocalRemoteConfig::Activate() {
    if (!fetched.HasSucceeded()) return;
    // The old values are replaced as a whole: a key that has left the file goes back to its
    // default, or disappears if it has none.
    current = fetched.Result();
    current.insert(defaults.begin(), defaults.end());
}

Task<> LocalPushMessaging::RequestPermission() {
    tween::Delay(Owner::Forever(), 0, [this] { tokenReceived.Emit("local-device"); });
    return Use<Worker>().Run([] { return std::monostate(); });
}

}  // namespace tusk
