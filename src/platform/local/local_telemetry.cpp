/*
 * Turns each telemetry call into one line of JSON and appends it to the file of its service. The
 * services choose the event name and parameters, Line formats them, and CappedLog writes them and
 * changes files when the size calls for it. In LocalAnalytics, user properties and ids pass
 * through LogEvent, so switching collection off silences them as well.
 */
#include "platform/local/local_telemetry.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"

namespace tusk {
namespace {

/// Every line of all three files reads {"event": ..., "params": {...}}.
std::string Line(const std::string& event, const EventParameters& parameters) {
    using Json = nlohmann::ordered_json;
    // Ordered JSON keeps the parameters in the order given. A name that comes twice keeps its last
    // value, and no parameters at all give {}.
    Json params = Json::object();
    for (const EventParameter& parameter : parameters) {
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    }
    // A player's typing may be cut in the middle of a character.
    return Json{{"event", event}, {"params", params}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

void CappedLog::Append(const std::string& line) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // The limit is 524288 bytes. At 524200, a line of 87 still fits with its newline, while one of
    // 88 starts a new file. A missing file sets the error and skips this; if the rename fails, the
    // line still goes to the old file.
    if (!error && size + line.size() >= kMaxBytes) std::filesystem::rename(path, path + ".1", error);

    std::ofstream file(path, std::ios::app);
    // The flush brings a failed write to light before the check below, and hands the line to the
    // system in case the game crashes next.
    file << line + '\n' << std::flush;
    if (!file && !std::exchange(warned, true)) LogWarning("cannot write to {}", path);
}

void LocalAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    if (enabled) log.Append(Line(name, parameters));
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The property's name becomes the key, as in {"event":"user_property","params":{"level":"7"}}.
    LogEvent("user_property", {{name, value}});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    LogEvent("user_id", {{"id", id}});
}

void LocalAttribution::TrackEvent(const std::string& token, const EventParameters& partnerParameters) {
    log.Append(Line(token, partnerParameters));
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
    log.Append(Line("ad_revenue", {{"source", revenue.source},
                                   {"revenue", revenue.revenue},
                                   {"currency", revenue.currency},
                                   {"network", revenue.network},
                                   {"unit", revenue.unit},
                                   {"placement", revenue.placement}}));
}

void LocalCrashReporter::Log(const std::string& message) {
    log.Append(Line("log", {{"message", message}}));
}

void LocalCrashReporter::LogException(const std::exception& exception) {
    // Only the text of the exception is kept, not its type.
    log.Append(Line("exception", {{"message", exception.what()}}));
}

void LocalCrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    log.Append(Line("custom_key", {{key, value}}));
}

void LocalCrashReporter::SetUserId(const std::string& id) {
    log.Append(Line("user_id", {{"id", id}}));
}

}  // namespace tusk
