/*
 * Gets the game's remotely set values: defaults go in first, a fetch follows, and what it brings
 * is activated before the typed getters read it. No state is kept here; all of it sits in the
 * shared RemoteConfig.
 */
#include "services/cloud/firebase_remote.h"

#include "engine/core/log.h"
#include "foundation/wait_util.h"

namespace tusk::VxFirebaseRemote {
namespace {

using FetchStatus = RemoteConfig::FetchStatus;

// T must be exactly one of the types that a stored value can have, because get_if converts
// nothing. A key that holds the text "5", read as a number with fallback 2, gives 2.
template <class T>
T GetValue(std::string_view key, T fallback) {
    try {
        const RemoteConfig::Values& values = Use<RemoteConfig>().Current();
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    } catch (const std::exception&) {
        return fallback;
    }
}

// Call it only for a finished fetch. Cancellation and error are ruled out before Result is read,
// and even then only the status Success activates anything.
void OnFetchComplete(const Task<FetchStatus>& fetch) {
    if (fetch.IsCanceled()) return LogInfo("Fetch canceled.");
    if (fetch.IsFaulted()) return LogWarning("Fetch encountered an error.");
    LogInfo("Fetch completed successfully!");
    switch (fetch.Result()) {
        case FetchStatus::Success: return Use<RemoteConfig>().Activate();
        case FetchStatus::Pending: return LogInfo("Latest Fetch call still pending.");
        case FetchStatus::Error: return LogInfo("Fetch failed for unknown reason");
        case FetchStatus::Throttled: return;
    }
}

}  // namespace

void Initialize(RemoteConfig::Values defaults, bool checkDependency) {
    // Asking is what registers the installation; the token itself is a secret that we have no use for.
    Use<Cloud>().InstallationToken();

    const Task<bool> check = checkDependency ? Use<Cloud>().CheckDependencies() : Task<bool>::Finished(true);
    // May run frames after Initialize has returned, so it owns its copies of the task and the
    // defaults.
    const auto start = [check, defaults = std::move(defaults)] {
        if (!check.HasSucceeded()) return;
        Use<RemoteConfig>().SetDefaults(defaults);
        FetchDataAsync();
    };
    // Without a check there is nothing to wait for, so the defaults are handed over before
    // Initialize returns.
    if (!checkDependency) return start();
    WaitUtil::WaitTask(Owner::Forever(), check, start);
}

void FetchDataAsync() {
    const Task<FetchStatus> fetch = Use<RemoteConfig>().Fetch(0);
    WaitUtil::WaitTask(Owner::Forever(), fetch, [fetch] { OnFetchComplete(fetch); });
}

double GetNumberValue(std::string_view key, double fallback) {
    return GetValue(key, fallback);
}

std::string GetStringValue(std::string_view key, std::string_view fallback) {
    // The fallback fixes T, so it becomes a std::string here to match the stored text type.
    return GetValue(key, std::string(fallback));
}

bool GetBoolValue(std::string_view key, bool fallback) {
    return GetValue(key, fallback);
}

void LogFetchedData() {
    for (const auto& entry : Use<RemoteConfig>().Current()) {
        std::visit([&](const auto& value) { LogInfo("Key:{} Value:{}", entry.first, value); }, entry.second);
    }
}

}  // namespace tusk::VxFirebaseRemote
