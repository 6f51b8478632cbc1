/// The process's log, on standard error. An error means a fault in the game or its content: tests
/// and tools fail on any that they did not expect. What the outside world may do to us is a warning.
#pragma once

#include <fmt/core.h>

#include <string>
#include <vector>

namespace tusk {

enum class LogLevel { Info, Warning, Error };

/// Safe to call from any thread.
void Log(LogLevel level, const std::string& message);

/// Messages below this level are not printed. Info is hidden until it is asked for.
void SetLogLevel(LogLevel level);

/// How many errors have been logged outside a LogCapture.
int LoggedErrorCount();

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, const Args&... args) {
    Log(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, const Args&... args) {
    Log(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, const Args&... args) {
    Log(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// While it lives, messages come here and are neither printed nor counted.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> infos, warnings, errors;

private:
    LogCapture* outer;
};

}  // namespace tusk
