/*
 * Tells the attribution service what the player does. Each Log function reads its event token from
 * the service settings at the time of the call and hands it to Track, the one place that reaches
 * the service.
 */
#include "services/adjust_manager.h"

#include "engine/core/world.h"
#include "platform/telemetry.h"
#include "services/service_settings.h"

namespace tusk::AdjustManager {
namespace {

const AdjustEventConstants& Tokens() {
    return ServiceSettings::Get().attribution;
}

void Track(const std::string& token, const EventParameters& parameters = {}) {
    // The guard keeps an exception in the service from reaching the game code that logged the
    // event.
    Guarded(nullptr, [&] { Use<Attribution>().TrackEvent(token, parameters); });
}

}  // namespace

void LogOpenApp() {
    Track(Tokens().open_app);
}

void LogFirstOpenApp() {
    Track(Tokens().first_open_app);
}

void LogVisitShop() {
    Track(Tokens().visit_shop);
}

void LogAdView() {
    Track(Tokens().ad_view);
}

void LogAdClick() {
    Track(Tokens().ad_click);
}

void LogLevelAchieved(int level) {
    Track(Tokens().level_achieved, {{"level", std::to_string(level)}});
}

void LogLevelClear(int level) {
    // The loop does not stop at a match, so two milestones of one level are both sent. Clearing
    // level 10 sends the token of milestone 10, then level_clear with "10".
    for (const auto& milestone : Tokens().milestones) {
        if (milestone.level == level) Track(milestone.token);
    }
    Track(Tokens().level_clear, {{"level", std::to_string(level)}});
}

}  // namespace tusk::AdjustManager
