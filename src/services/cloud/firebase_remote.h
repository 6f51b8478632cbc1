/// Reads the remote configuration. The values arrive a few frames into the run, so read them when
/// they are needed rather than once at launch.
#pragma once

#include "platform/cloud.h"

namespace tusk::VxFirebaseRemote {

/// Registers the defaults and fetches; with `checkDependency`, only once the service has answered.
void Initialize(RemoteConfig::Values defaults, bool checkDependency);

/// Activates what it fetches. Nothing retries a fetch that fails.
void FetchDataAsync();

/// These never fail: an unknown key, a value of another type or an error gives the fallback.
double GetNumberValue(std::string_view key, double fallback);
std::string GetStringValue(std::string_view key, std::string_view fallback);
bool GetBoolValue(std::string_view key, bool fallback);

void LogFetchedData();

}  // namespace tusk::VxFirebaseRemote
