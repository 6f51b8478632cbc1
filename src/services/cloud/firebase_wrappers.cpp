/*
 * Passes analytics, push messages and crash reports on to the platform. Analytics and messaging
 * each have an Initialize that works once; until then the analytics calls return without sending.
 * Messaging remembers the last notification and hands tokens and messages to two optional
 * callbacks, while the crash functions need no set-up here.
 */
#include "services/cloud/firebase_wrappers.h"

#include "foundation/wait_util.h"

namespace tusk {

void VxFirebaseAnalytics::Initialize() {
    // The flag has to be up before the login event below, since LogEvent returns early while it is
    // down.
    if (std::exchange(initialized, true)) return;
    Guarded(nullptr, [] { Use<Analytics>().SetCollectionEnabled(true); });
    LogEvent(Analytics::kLoginEvent);
}

void VxFirebaseAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) const {
    if (!initialized) return;
    LogInfo("LogEvent_{}", name);
    Guarded(nullptr, [&] { Use<Analytics>().LogEvent(name, parameters); });
}

void VxFirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) const {
    if (!initialized) return;
    LogInfo("SetUserProperty_{}_{}", name, value);
    Guarded(nullptr, [&] { Use<Analytics>().SetUserProperty(name, value); });
}

void VxFirebaseAnalytics::SetUserId(const std::string& id) const {
    if (initialized) Guarded(nullptr, [&] { Use<Analytics>().SetUserId(id); });
}

void VxFirebaseMessaging::Initialize() {
    // A second pass would connect the handlers again, and each message would then be handled
    // twice.
    if (std::exchange(initialized, true)) return;
    PushMessaging& push = Use<PushMessaging>();
    // The handlers keep `this` under an owner that lasts forever, so this object must live as long
    // as the signals can fire. They are connected before permission is asked, so they are already
    // listening when the player answers.
    push.tokenReceived.Connect(Owner::Forever(),
                               [this](const std::string& token) { OnTokenReceived(token); });
    push.messageReceived.Connect(Owner::Forever(),
                                 [this](const PushMessage& message) { OnMessageRecieved(message); });
    const Task<> request = push.RequestPermission();
    WaitUtil::WaitTask(Owner::Forever(), request,
                       [request] { LogTaskCompletion(request, "RequestPermissionAsync"); });
}

bool VxFirebaseMessaging::LogTaskCompletion(const Task<>& task, std::string_view operation) {
    if (task.IsCanceled()) {
        LogInfo("{} canceled.", operation);
    } else if (task.IsFaulted()) {
        LogWarning("{} encounted an error.\n{}", operation, task.Error());
    } else {
        LogInfo("{} completed", operation);
    }
    return task.HasSucceeded();
}

void VxFirebaseMessaging::OnTokenReceived(const std::string& token) const {
    // Calling an empty std::function throws, hence the test. The token is not kept, so set the
    // callback before Initialize to be sure of the first one.
    if (onRecivedToken) onRecivedToken(token);
}

void VxFirebaseMessaging::OnMessageRecieved(const FirebaseMessage& message) {
    // A message without a notification leaves the earlier one in place. Storing comes before the
    // callback, so a listener that asks Notification() finds the one that just came.
    if (message.Notification) notification = message.Notification;
    if (onRecievedNotification) onRecievedNotification(message);
}

void VxCrashlytics::Log(const std::string& message) {
    Use<CrashReporter>().Log(message);
}

void VxCrashlytics::LogException(const std::exception& exception) {
    Use<CrashReporter>().LogException(exception);
}

void VxCrashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    Use<CrashReporter>().SetCustomKey(key, value);
}

void VxCrashlytics::SetUserId(const std::string& id) {
    Use<CrashReporter>().SetUserId(id);
}

}  // namespace tusk
