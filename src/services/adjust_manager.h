/// The events that the attribution service can be told of.
#pragma once

namespace tusk::AdjustManager {

void LogOpenApp();
void LogFirstOpenApp();
void LogVisitShop();
void LogAdView();
void LogAdClick();
void LogLevelAchieved(int level);

/// A milestone level sends its own event first.
void LogLevelClear(int level);

}  // namespace tusk::AdjustManager
