/// Reports that go no further than files of JSON lines. The world owns the three services.
#pragma once

#include "platform/telemetry.h"

namespace tusk {

/// A file that grows a line at a time. When it is full it becomes "<path>.1", in place of the last
/// one, and a new file begins.
class CappedLog {
public:
    static constexpr std::uintmax_t kMaxBytes = 512 << 10;

    explicit CappedLog(std::string path) : path(std::move(path)) {}

    /// A line that cannot be written is dropped, with a warning for the first.
    void Append(const std::string& line);

private:
    std::string path;
    bool warned = false;
};

class LocalAnalytics final : public Analytics {
public:
    explicit LocalAnalytics(std::string path) : log(std::move(path)) {}

    void SetCollectionEnabled(bool on) override { enabled = on; }
    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;

private:
    CappedLog log;
    bool enabled = true;
};

class LocalAttribution final : public Attribution {
public:
    explicit LocalAttribution(std::string path) : log(std::move(path)) {}

    void TrackEvent(const std::string& token, const EventParameters& partnerParameters) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

private:
    CappedLog log;
};

class LocalCrashReporter final : public CrashReporter {
public:
    explicit LocalCrashReporter(std::string path) : log(std::move(path)) {}

    void Log(const std::string& message) override;
    void LogException(const std::exception& exception) override;
    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;

private:
    CappedLog log;
};

}  // namespace tusk
