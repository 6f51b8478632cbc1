/// The outside services that the game reports to. Each is a world system that the app provides, and
/// is called on the main thread. Any call may throw.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace tusk {

struct EventParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

using EventParameters = std::vector<EventParameter>;

class Analytics {
public:
    static constexpr const char* kLoginEvent = "login";

    virtual ~Analytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

/// Tells whoever brought the player here what came of it.
class Attribution {
public:
    struct AdRevenue {
        std::string source;
        double revenue = 0;
        std::string currency, network, unit, placement;
    };

    virtual ~Attribution() = default;
    virtual void TrackEvent(const std::string& token, const EventParameters& partnerParameters) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void Log(const std::string& message) = 0;
    virtual void LogException(const std::exception& exception) = 0;
    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
};

}  // namespace tusk
