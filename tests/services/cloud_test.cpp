/*
 * Checks the start of the cloud services and what depends on it: events, remote values, push
 * messages and account requests. Substitutes that fail are provided before StartServices, which
 * picks them up. An event from before the start takes one of two ways: through GameTracking it is
 * dropped, while through VxFirebaseManager it is kept in the FailedEvents preference and sent
 * after the login. Reported reads back what was finally logged.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "services/adjust_manager.h"
#include "services/cloud/firebase_manager.h"
#include "services/cloud/firebase_remote.h"
#include "services/cloud/firebase_wrappers.h"
#include "services/game_tracking.h"
#include "support/game_test.h"

namespace tusk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using CloudTest = GameTest;

constexpr const char* kLogin = R"({"event":"login","params":{}})";

// Answers the check at once with false, so the start ends without services.
class UnavailableCloud final : public Cloud {
    Task<bool> CheckDependencies() override { return Task<bool>::Finished(false); }
    Task<std::string> InstallationToken() override { return {}; }
};

// Throws only when an event is logged; the other calls succeed, so the failure is confined to one
// place.
class BrokenAnalytics final : public Analytics {
    void SetCollectionEnabled(bool) override {}
    void LogEvent(const std::string&, const EventParameters&) override { throw std::runtime_error("broken"); }
    void SetUserProperty(const std::string&, const std::string&) override {}
    void SetUserId(const std::string&) override {}
};

TEST_F(CloudTest, ALaunchLogsInAndEarlierEventsAreDropped) {
    GameTracking::Log_Level_PlayCount(1);
    StartServices();
    // The services are already running, so this callback must stay silent through the frames that
    // follow.
    VxFirebaseManager::Init([](bool) { ADD_FAILURE() << "a second start was answered"; });
    RunFrames(10);
    GameTracking::Log_Use_Gem("SHOP_SPELL", 30);
    // Quote and line break must be escaped. The expected text stops short of the invalid last byte
    // and leaves open how that is written.
    GameTracking::Log_Feedback("a \"quote\"\n\xff");
    EXPECT_THAT(Reported(),
                ElementsAre(kLogin, R"({"event":"use_gem","params":{"amount":30,"positon":"SHOP_SPELL"}})",
                            HasSubstr(R"("feedback":"a \"quote\"\n)")));
}

TEST_F(CloudTest, AnalyticsThatThrowsStopsNothing) {
    world.Provide<Analytics>(std::make_shared<BrokenAnalytics>());
    const LogCapture log;
    StartServices(R"({"RatingLevelConfig": 9})");
    GameTracking::Log_Level_Restart(2);
    // One error for the login and one for the restart event. The remote value still arrives, so
    // the start went on past the first.
    EXPECT_EQ(log.errors.size(), 2);
    EXPECT_EQ(VxFirebaseRemote::GetNumberValue("RatingLevelConfig", 0), 9);
}

TEST_F(CloudTest, KeptEventsAreReplayedNewestFirst) {
    // The second entry has two names, one number and no list of texts. Only the complete pair is
    // sent, so b disappears.
    Use<Preferences>().Set("FailedEvents",
                           R"([{"name":"old","paramNames":["a"],"paramValuesStr":["x"],"paramValuesNum":[]},)"
                           R"({"name":"lopsided","paramNames":["a","b"],"paramValuesNum":[2]}])");
    // Returns false because nothing was sent, but the event joins the end of the list and, being
    // the newest, is replayed first.
    EXPECT_FALSE(VxFirebaseManager::LogEvent("early"));
    StartServices();
    EXPECT_THAT(Reported(), ElementsAre(kLogin, R"({"event":"early","params":{}})",
                                        R"({"event":"lopsided","params":{"a":2.0}})",
                                        R"({"event":"old","params":{"a":"x"}})"));
    // Emptied after the replay, so the next launch does not send the same events again.
    EXPECT_EQ(Use<Preferences>().GetString("FailedEvents"), "[]");
}

TEST_F(CloudTest, ARunWithoutTheServicesKeepsWhatEarlierRunsStored) {
    const std::string stored = R"({"name":"old","paramNames":[],"paramValuesStr":[],"paramValuesNum":[]})";
    Use<Preferences>().Set("FailedEvents", "[" + stored + "]");
    world.Provide<Cloud>(std::make_shared<UnavailableCloud>());
    const LogCapture log;
    StartServices();
    GameTracking::Log_Level_PlayCount(1);
    // Pausing, resuming and quitting are all places where the list could be saved twice or lost;
    // the stored event must be there exactly once at the end.
    world.NotifyPause(true);
    VxFirebaseManager::LogEvent("new", {{"n", 3}});
    // The text ends in the middle of a UTF-8 character. This event is left out with an error, and
    // the valid one beside it is kept.
    VxFirebaseManager::LogEvent("cut", {{"text", std::string("a\xe2\x82")}});
    world.NotifyPause(false);
    world.NotifyQuit();
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("FailedEvents")));

    EXPECT_THAT(Reported(), IsEmpty());
    // Without a start there are no built-in defaults either, so the caller's own fallback comes
    // back.
    EXPECT_EQ(VxFirebaseRemote::GetNumberValue("RatingLevelConfig", 7), 7);
    EXPECT_EQ(
        Use<Preferences>().GetString("FailedEvents"),
        "[" + stored + R"(,{"name":"new","paramNames":["n"],"paramValuesStr":[],"paramValuesNum":[3.0]}])");
}

TEST_F(CloudTest, RemoteValuesReachTheirReaders) {
    const LogCapture log;
    StartServices(R"({"IsDoneTutorial": true, "InterAdsLevelRequire": 1.5, "RewardedAdsConfig": "{}"})");
    EXPECT_TRUE(VxFirebaseRemote::GetBoolValue("IsDoneTutorial", false));
    EXPECT_EQ(VxFirebaseRemote::GetNumberValue("InterAdsLevelRequire", 1), 1.5);
    EXPECT_EQ(VxFirebaseRemote::GetStringValue("RewardedAdsConfig", ""), "{}");
    // Not in the configuration above. Once the services run, the built-in default takes precedence
    // over the fallback that is passed in.
    EXPECT_EQ(VxFirebaseRemote::GetNumberValue("PvPUnlock", 0), 2015);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(CloudTest, ABadRemoteConfigurationGivesTheDefaultsAndOneWarning) {
    StartServices();
    const std::string path = saveFolder.path + "/remote-config.json";
    for (const std::string_view text :
         {"missing", "", "{\"RatingLevelConfig\": 9", "[9]", R"({"RatingLevelConfig": 1e999})",
          R"({"RatingLevelConfig": "9", "IsDoneTutorial": 1, "other": null})"}) {
        std::ofstream(path) << text;
        // The first word is a marker: the file is written like the others and then removed, so
        // that the fetch finds none.
        if (text == "missing") std::filesystem::remove(path);
        const LogCapture log;
        VxFirebaseRemote::FetchDataAsync();
        RunFrames(10);
        // The fallbacks passed here differ from the built-in 4 and false, so they would show if
        // they were used. One warning covers the whole configuration, even where several entries
        // are wrong.
        EXPECT_EQ(VxFirebaseRemote::GetNumberValue("RatingLevelConfig", 0), 4) << text;
        EXPECT_FALSE(VxFirebaseRemote::GetBoolValue("IsDoneTutorial", true)) << text;
        EXPECT_EQ(log.warnings.size(), 1) << text;
    }
}

TEST_F(CloudTest, PushTokensAndMessagesReachTheGame) {
    std::vector<std::string> heard;
    // Set before the start, because the token arrives during it.
    Use<VxFirebaseMessaging>().onRecivedToken = [&](const std::string&) { heard.emplace_back("token"); };
    Use<VxFirebaseMessaging>().onRecievedNotification = [&](const FirebaseMessage& message) {
        heard.push_back(message.From);
    };
    StartServices();
    PushMessage message;
    message.From = "herald";
    Use<PushMessaging>().messageReceived.Emit(message);
    EXPECT_THAT(heard, ElementsAre("token", "herald"));
}

TEST_F(CloudTest, AccountRequestsAreRefusedUntilTheStartAndThenAnsweredByTheStubs) {
    std::vector<std::string> heard;
    // Makes three requests in one go, first before the start and then after it.
    const auto ask = [&heard] {
        VxFirebaseManager::SetUser("7", "Ada");
        VxFirebaseManager::CheckConnection(
            [&](bool online) { heard.emplace_back(online ? "online" : "offline"); });
        VxFirebaseManager::DownloadFile(
            "save", [&](const std::string& text) { heard.push_back("found " + text); },
            [&] { heard.emplace_back("not found"); }, [&] { heard.emplace_back("failed"); });
    };
    ask();
    EXPECT_FALSE(VxFirebaseManager::Instance().IsLogged());
    StartServices();
    ask();
    RunFrames(1);
    VxFirebaseManager::SigninAnonymously([&](bool in) { heard.emplace_back(in ? "in" : "out"); });
    RunFrames(1);
    // The first two answers are the refusals from before the start. Afterwards the download finds
    // an empty text and the sign-in succeeds, while the connection check has given no answer by
    // then.
    EXPECT_THAT(heard, ElementsAre("offline", "failed", "found ", "in"));
    // The user's number and name appear once, so the call before the start left nothing behind.
    EXPECT_THAT(Reported(), ElementsAre(kLogin, HasSubstr(R"("id":"7")"), HasSubstr(R"("username":"Ada")")));
}

TEST_F(CloudTest, AMilestoneLevelSendsItsOwnEventFirst) {
    // Level 1002 gives one event, while 1010 gives its own event ahead of the usual one. Neither
    // needs the services to be started.
    AdjustManager::LogLevelClear(1002);
    AdjustManager::LogLevelClear(1010);
    EXPECT_THAT(Reported("attribution"), ElementsAre(R"({"event":"lvclr1","params":{"level":"1002"}})",
                                                     R"({"event":"mile02","params":{}})",
                                                     R"({"event":"lvclr1","params":{"level":"1010"}})"));
}

}  // namespace
}  // namespace tusk
