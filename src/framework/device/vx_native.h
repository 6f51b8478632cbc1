/// The bridge to the game's own Android plug-in. What it has looked up is kept in the world. If the plug-in
/// is missing, each call logs an error and gives false, zero or the empty text.
#pragma once

#include <cstdint>
#include <string>

namespace tusk::framework::VxNative {

/// Finds the plug-in and hands it the activity, once. The other calls do this for themselves.
bool config();

bool isAppInstalled(const std::string& appPackage);
std::string getMarketLink(const std::string& appPackage);
bool isOnline();
std::int64_t getMillisSinceBoot();
void showToast(const std::string& message);

/// This one asks the system, and needs no plug-in.
int getVersionCode();

}  // namespace tusk::framework::VxNative
