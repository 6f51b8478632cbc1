/*
 * Sends each message to the newest LogCapture or, if there is none, to standard error. One state,
 * made on first use, is shared by all threads, and its mutex guards the fields. Captures form a
 * stack through `outer`, so they must end in the reverse order of their making.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace tusk {
namespace {

struct LogState {
    LogState() { logger.set_pattern("%l: %v"); }

    std::mutex mutex;
    // The single-threaded sink will do, because Log writes under the mutex.
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    LogLevel threshold = LogLevel::Warning;
    LogCapture* capture = nullptr;
    int errorCount = 0;
};

LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log(LogLevel level, const std::string& message) {
    // Both tables are indexed by LogLevel and must keep its order.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    constexpr std::vector<std::string> LogCapture::*kLists[] = {&LogCapture::infos, &LogCapture::warnings,
                                                                &LogCapture::errors};
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    const auto index = static_cast<size_t>(level);
    if (state.capture) {
        (state.capture->*kLists[index]).push_back(message);
        return;
    }
    if (level == LogLevel::Error) ++state.errorCount;
    // A string view is printed as it stands, so braces in the message are not read as a format.
    if (level >= state.threshold) state.logger.log(kLevels[index], spdlog::string_view_t(message));
}

void SetLogLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().threshold = level;
}

int LoggedErrorCount() {
    const std::lock_guard lock(State().mutex);
    return State().errorCount;
}

LogCapture::LogCapture() {
    const std::lock_guard lock(State().mutex);
    outer = std::exchange(State().capture, this);
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(State().mutex);
    State().capture = outer;
}

}  // namespace tusk
