/// Accounts, the cloud database and cloud storage. The game has no server, so it is built without
/// them: every request is over at once, and has achieved nothing.
#pragma once

#include "engine/core/routine.h"
#include "platform/task.h"

namespace tusk {

struct VxFirebaseAuth {
    static constexpr bool logged = false;

    static void Initialize() {}
    static void LogUserInfo() {}
    static void SignOut() {}
    static void ReloadUser() {}
    static void GetUserToken() {}
    static Task<> SigninAnonymouslyAsync() { return Task<>::Finished(); }
    static Task<> SignInWithCustomTokenAsync(const std::string& /*token*/) { return Task<>::Finished(); }
    static Task<> LinkAsync(const std::string& /*credential*/) { return Task<>::Finished(); }
    static Task<> ReauthenticateAsync(const std::string& /*credential*/) { return Task<>::Finished(); }
    static Task<> UnlinkAsync(const std::string& /*provider*/) { return Task<>::Finished(); }
    static Task<> DeleteUserAsync() { return Task<>::Finished(); }
};

struct VxDatabaseReference {};

struct VxFirebaseDatabase {
    using Answer = std::function<void(bool)>;
    using TextAnswer = std::function<void(std::string, bool)>;

    static void Initialize() {}
    static void CheckOnline(const Answer& /*neverCalled*/) {}
    static void GetData(VxDatabaseReference, const TextAnswer& answer) { answer("", false); }
    static void SetData(VxDatabaseReference, const std::string& /*data*/, const Answer& answer) {
        answer(false);
    }
    static void RemoveData(VxDatabaseReference, const Answer& answer) { answer(false); }

    // The same, for a routine to await.
    static Routine GetDataRoutine(VxDatabaseReference place, TextAnswer answer) {
        co_return GetData(place, answer);
    }
    static Routine SetDataRoutine(VxDatabaseReference place, std::string data, Answer answer) {
        co_return SetData(place, data, answer);
    }
    static Routine RemoveDataRoutine(VxDatabaseReference place, Answer answer) {
        co_return RemoveData(place, answer);
    }
};

struct CustomFirebaseDatabase {
    static void RegisterUser(const std::string& /*userId*/) {}
    static void SaveUser(const std::string& /*userId*/, const std::string& /*data*/) {}
    static void GetUser(const std::string& /*userId*/) {}
    static void RemoveUser(const std::string& /*userId*/) {}
    static void ListUsers() {}
};

struct VxFirebaseStorage {
    static void Initialize() {}
    static bool Upload(const std::string& /*location*/, const std::string& /*data*/) { return false; }
    static bool Delete(const std::string& /*location*/) { return false; }
    static Task<std::string> Download(const std::string& /*location*/) {
        return Task<std::string>::Finished();
    }
};

}  // namespace tusk
