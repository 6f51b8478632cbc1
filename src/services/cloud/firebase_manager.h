/// Starts analytics, push messages and the remote configuration, in the background: nothing in the
/// game waits for them.
#pragma once

#include "foundation/singleton.h"
#include "platform/cloud.h"
#include "platform/telemetry.h"

namespace tusk {

class VxFirebaseManager final : public Singleton<VxFirebaseManager> {
public:
    using Answer = std::function<void(bool)>;

    /// An event that waits for analytics, in the shape in which it is saved under "FailedEvents".
    struct AnalyticEvent {
        std::string name;
        std::vector<std::string> paramNames, paramValuesStr;
        std::vector<float> paramValuesNum;
    };

    /// The answer is whether the services are available. A second call does nothing, and never answers.
    static void Init(Answer onFinished = {});
    static void InitRemote(RemoteConfig::Values defaults, bool checkDependency);

    /// False for the whole run if the services are unavailable.
    static bool IsInitialized();

    /// Unlike GameTracking, this keeps an event that it cannot send yet, and then returns false. Its
    /// values are all texts or all numbers. With `needLogin`, it is dropped while a user is set.
    static bool LogEvent(const std::string& name, const EventParameters& parameters = {},
                         bool needLogin = false);

    /// Sends the events that were kept, the newest first.
    static void LoadFailedEvents();

    static void SetUser(const std::string& userId, const std::string& userName);
    bool IsLogged() const { return !userId.empty(); }

    static void SigninAnonymously(Answer onFinished);
    static void SignInWithCustomToken(const std::string& token, Answer onFinished);
    static void CheckConnection(const Answer& onAnswer);
    static void DownloadFile(const std::string& location, std::function<void(const std::string&)> onFound,
                             std::function<void()> onNotFound, std::function<void()> onFailed);

    std::string userId, userName;
    bool authenticated = false;

private:
    void OnAppPause(bool /*paused*/) override { SaveFailedEvents(); }
    void OnAppQuit() override { SaveFailedEvents(); }

    void StartServices(const Answer& onFinished);
    void SignIn(const Task<>& request, Answer onFinished);
    void SaveFailedEvents();

    std::vector<AnalyticEvent> failedEvents;  ///< Those that are not in the store yet.
    bool started = false;
    bool initialized = false;
};

}  // namespace tusk
