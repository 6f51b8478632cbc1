/// The studio's thin wrappers over analytics, push messages and crash reports. The two with state are
/// world systems: `Use<VxFirebaseAnalytics>()`.
#pragma once

#include "engine/core/log.h"
#include "engine/core/routine.h"
#include "platform/cloud.h"
#include "platform/telemetry.h"

namespace tusk {

/// It sends nothing before Initialize.
class VxFirebaseAnalytics {
public:
    /// Switches collection on and reports the login, once.
    void Initialize();
    bool IsInitialized() const { return initialized; }

    void LogEvent(const std::string& name, const EventParameters& parameters = {}) const;
    void SetUserProperty(const std::string& name, const std::string& value) const;
    void SetUserId(const std::string& id) const;

private:
    bool initialized = false;
};

using FirebaseMessage = PushMessage;
using FirebaseNotification = PushNotification;

class VxFirebaseMessaging {
public:
    /// Listens for tokens and messages and asks for permission to notify, once.
    void Initialize();

    /// That of the last message that had one.
    const std::optional<FirebaseNotification>& Notification() const { return notification; }

    /// Logs how the operation ended, and tells whether it succeeded.
    static bool LogTaskCompletion(const Task<>& task, std::string_view operation);

    std::function<void(const FirebaseMessage&)> onRecievedNotification;
    std::function<void(const std::string&)> onRecivedToken;

private:
    void OnTokenReceived(const std::string& token) const;
    void OnMessageRecieved(const FirebaseMessage& message);

    std::optional<FirebaseNotification> notification;
    bool initialized = false;
};

namespace VxCrashlytics {

void Log(const std::string& message);
void LogException(const std::exception& exception);
void SetCustomKey(const std::string& key, const std::string& value);
void SetUserId(const std::string& id);

}  // namespace VxCrashlytics

/// For a routine to await. A task that is faulted logs its error.
template <class T>
Routine WaitForTask(Task<T> task) {
    while (!task.IsCompleted()) co_await NextFrame();
    if (task.IsFaulted()) LogError("{}", task.Error());
}

}  // namespace tusk
