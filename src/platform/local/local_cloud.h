/// Stand-ins for the cloud that answer from this machine, through the Worker. The world owns them.
#pragma once

#include "platform/cloud.h"

namespace tusk {

class LocalCloud final : public Cloud {
public:
    Task<bool> CheckDependencies() override;
    Task<std::string> InstallationToken() override;
};

/// Fetches from a file. One that is missing or is not a JSON object leaves the defaults in force, and
/// so does, for its own key, a value of another type than its default. Either costs one warning.
class LocalRemoteConfig final : public RemoteConfig {
public:
    explicit LocalRemoteConfig(std::string path) : path(std::move(path)) {}

    void SetDefaults(Values values) override;
    Task<FetchStatus> Fetch(double cacheAgeSeconds) override;
    void Activate() override;
    const Values& Current() const override { return current; }

private:
    std::string path;
    Values defaults, current;
    Task<Values> fetched;
};

/// Grants its permission and hands out a token. With no server, a message comes only from whoever
/// raises `messageReceived`.
class LocalPushMessaging final : public PushMessaging {
public:
    Task<> RequestPermission() override;
};

}  // namespace tusk
