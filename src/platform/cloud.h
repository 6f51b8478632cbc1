/// The outside services that the game hears from. Each is a world system that the app provides, and
/// is called on the main thread; its tasks may complete on another.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/core/signal.h"
#include "platform/task.h"

namespace tusk {

/// What analytics, remote configuration and push messages all stand on.
class Cloud {
public:
    virtual ~Cloud() = default;

    /// Whether the services can be used on this device.
    virtual Task<bool> CheckDependencies() = 0;
    virtual Task<std::string> InstallationToken() = 0;
};

class RemoteConfig {
public:
    using Value = std::variant<bool, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    enum class FetchStatus { Pending, Success, Error, Throttled };

    virtual ~RemoteConfig() = default;
    virtual void SetDefaults(Values defaults) = 0;

    /// Asks for new values, unless the last are younger than this. They count only once activated.
    virtual Task<FetchStatus> Fetch(double cacheAgeSeconds) = 0;
    virtual void Activate() = 0;

    /// The active values, laid over the defaults. It may throw.
    virtual const Values& Current() const = 0;
};

struct PushNotification {
    std::string Title, Body, Icon, Sound, Badge, Tag, Color, ClickAction;
    std::string BodyLocalizationKey, TitleLocalizationKey;
    std::vector<std::string> BodyLocalizationArgs, TitleLocalizationArgs;
};

struct PushMessage {
    std::string MessageId, MessageType, Priority, CollapseKey, To, From, Link, RawData;
    std::string Error, ErrorDescription;
    std::map<std::string, std::string> Data;
    std::optional<PushNotification> Notification;
    double TimeToLive = 0;  ///< In seconds.
    bool NotificationOpened = false;
};

class PushMessaging {
public:
    virtual ~PushMessaging() = default;
    virtual Task<> RequestPermission() = 0;

    /// Both are raised on the main thread.
    Signal<const std::string&> tokenReceived;
    Signal<const PushMessage&> messageReceived;
};

}  // namespace tusk
