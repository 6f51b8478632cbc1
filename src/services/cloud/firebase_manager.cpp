/*
 * Starts the cloud services and passes events, sign-ins and downloads on to them. Init checks the
 * dependencies, and StartServices then brings up analytics, messaging and remote configuration.
 * Events logged before analytics is ready are packed into failedEvents; LoadFailedEvents merges
 * them with those stored by earlier runs, sends them all and clears the store. Slow requests are
 * tasks that WaitUtil watches, with the answer given in a callback.
 */
#include "services/cloud/firebase_manager.h"

#include <ranges>

#include "engine/content/registry.h"
#include "foundation/game_constant.h"
#include "foundation/json_helper.h"
#include "foundation/saved.h"
#include "foundation/wait_util.h"
#include "services/cloud/firebase_accounts.h"
#include "services/cloud/firebase_remote.h"
#include "services/cloud/firebase_wrappers.h"

namespace tusk {

using AnalyticEvent = VxFirebaseManager::AnalyticEvent;

// The JSON library finds this pair by name when the event list is converted. The keys are also the
// stored format, so renaming one would lose that field in events saved by an earlier run.
void to_json(Json& json, const AnalyticEvent& event) {
    json = {{"name", event.name},
            {"paramNames", event.paramNames},
            {"paramValuesStr", event.paramValuesStr},
            {"paramValuesNum", event.paramValuesNum}};
}

void from_json(const Json& json, AnalyticEvent& event) {
    // Only the name is required, and its absence throws; a missing list stays empty.
    event.name = json.at("name").get<std::string>();
    event.paramNames = json.value("paramNames", event.paramNames);
    event.paramValuesStr = json.value("paramValuesStr", event.paramValuesStr);
    event.paramValuesNum = json.value("paramValuesNum", event.paramValuesNum);
}

namespace {

constexpr SavedText kFailedEvents{"FailedEvents"};

std::vector<AnalyticEvent> StoredEvents() {
    // Stored text that cannot be read as a list counts as no events.
    return JsonHelper::GetJsonList<AnalyticEvent>(kFailedEvents.Get()).value_or(std::vector<AnalyticEvent>());
}

/// JSON holds only UTF-8, and an event is kept as it was logged or not at all.
bool IsStorable(const AnalyticEvent& event) {
    const auto isUtf8 = [](const std::string& text) { return JsonHelper::IsUtf8(text); };
    if (isUtf8(event.name) && std::ranges::all_of(event.paramNames, isUtf8) &&
        std::ranges::all_of(event.paramValuesStr, isUtf8)) {
        return true;
    }
    LogError("can not store key {}: the event {} is not UTF-8", kFailedEvents.key.Text(), event.name);
    return false;
}

// Splits the parameters into parallel lists. A level of 5 and a time of 2.5 give the names "level"
// and "time", the numbers 5 and 2.5, and no texts. Numbers are narrowed to float, which holds
// whole numbers exactly only up to 16777216.
AnalyticEvent Pack(const std::string& name, const EventParameters& parameters) {
    AnalyticEvent event;
    event.name = name;
    for (const auto& [paramName, value] : parameters) {
        event.paramNames.push_back(paramName);
        if (const auto* text = std::get_if<std::string>(&value)) event.paramValuesStr.push_back(*text);
        if (const auto* number = std::get_if<double>(&value))
            event.paramValuesNum.push_back(static_cast<float>(*number));
        if (const auto* whole = std::get_if<std::int64_t>(&value))
            event.paramValuesNum.push_back(static_cast<float>(*whole));
    }
    return event;
}

template <class T>
EventParameters Unpack(const std::vector<std::string>& names, const std::vector<T>& values) {
    EventParameters parameters;
    // Pairs names and values by position and stops at the shorter list, so damaged data with two
    // names and one value gives one parameter and no read past the end.
    for (size_t i = 0; i < std::min(names.size(), values.size()); ++i)
        parameters.push_back({names[i], values[i]});
    return parameters;
}

RemoteConfig::Values RemoteDefaults() {
    using namespace GameConstant;
    using Text = std::string;
    return {
        {"tutorial_active", false},
        {"TUT_ACTIVE_GAMEPLAY_LEVELUP", 0.0},
        {"unlock_content_type", 1.0},
        {"level_data", Text()},
        {"PvPRank", Text()},
        {"PvPLevel", Text()},
        {"PvPUnlock", 2015.0},
        {"GameRemoteConfigData", Text()},
        {Text(LevelDesign::LEVEL_DESIGN_DATA_CONFIG), Text(LevelDesign::LEVEL_DESIGN_DATA_DEFAULT)},
        {Text(Ads::INTER_ADS_CONFIG), Ads::INTER_ADS_LEVEL_REQUIRE},
        {Text(Ads::BONUS_BUY_GEM_WEEKEND), false},
        {Text(AbTesting::IS_DONE_TUTORIAL), false},
        {Text(Rating::RATING_LEVEL_CONFIG), Rating::RATING_LEVEL_REQUIRE},
    };
}

bool MeansNotFound(std::string error) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold outside ASCII.
    for (char& letter : error) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // The text was lowered first, so "Object does Not Exist" matches the second phrase.
    return error.find("not found") != error.npos || error.find("not exist") != error.npos;
}

}  // namespace

TUSK_COMPONENT(VxFirebaseManager);

void VxFirebaseManager::Init(Answer onFinished) {
    VxFirebaseManager& manager = Instance();
    // Only the first call starts anything. A later one returns here, and its onFinished is not
    // called.
    if (std::exchange(manager.started, true)) return;
    const Task<bool> check = Use<Cloud>().CheckDependencies();
    // The task is captured by the callback too, so its result can still be read once the wait is
    // over.
    WaitUtil::WaitTask(&manager, check, [&manager, check, onFinished = std::move(onFinished)] {
        // Two things must hold: the check itself ran without failing, and it found the
        // dependencies present.
        if (check.HasSucceeded() && check.Result()) return manager.StartServices(onFinished);
        LogWarning("the analytics and remote configuration services are unavailable");
        if (onFinished) onFinished(false);
    });
}

// Analytics comes first, because LoadFailedEvents sends nothing without it. Messaging and remote
// configuration are guarded, so a failure in either does not stop the rest. The initialized flag
// is set last, so IsInitialized is still false while onFinished runs.
void VxFirebaseManager::StartServices(const Answer& onFinished) {
    Use<VxFirebaseAnalytics>().Initialize();
    VxFirebaseAuth::Initialize();
    Guarded(this, [] { Use<VxFirebaseMessaging>().Initialize(); });
    if (onFinished) onFinished(true);
    Guarded(this, [] { InitRemote(RemoteDefaults(), true); });
    LoadFailedEvents();
    initialized = true;
}

void VxFirebaseManager::InitRemote(RemoteConfig::Values defaults, bool checkDependency) {
    VxFirebaseRemote::Initialize(std::move(defaults), checkDependency);
}

bool VxFirebaseManager::IsInitialized() {
    return Instance().initialized;
}

bool VxFirebaseManager::LogEvent(const std::string& name, const EventParameters& parameters, bool needLogin) {
    if (needLogin && Instance().IsLogged()) return false;
    const VxFirebaseAnalytics& analytics = Use<VxFirebaseAnalytics>();
    if (analytics.IsInitialized()) {
        analytics.LogEvent(name, parameters);
    } else {
        // Kept in memory only, until SaveFailedEvents writes it to the store. The false returned
        // below means that the event was not sent now.
        Instance().failedEvents.push_back(Pack(name, parameters));
    }
    return analytics.IsInitialized();
}

void VxFirebaseManager::LoadFailedEvents() {
    const VxFirebaseAnalytics& analytics = Use<VxFirebaseAnalytics>();
    if (!analytics.IsInitialized()) return;
    // This run's events go into the store first, so the single read below covers both old and new.
    Instance().SaveFailedEvents();
    const std::vector<AnalyticEvent> events = StoredEvents();
    // New events are appended to the store, so the reversed view sends the latest first: with A
    // and B stored and C waiting, the order is C, B, A.
    for (const AnalyticEvent& event : std::views::reverse(events)) {
        analytics.LogEvent(event.name, event.paramValuesStr.empty()
                                           ? Unpack(event.paramNames, event.paramValuesNum)
                                           : Unpack(event.paramNames, event.paramValuesStr));
    }
    // Cleared only after the loop, so an exception on the way leaves the events stored.
    kFailedEvents = "[]";
}

void VxFirebaseManager::SaveFailedEvents() {
    if (failedEvents.empty()) return;
    // They are added to what is stored, which may be an earlier run's events that this one never sent.
    std::vector<AnalyticEvent> events = StoredEvents();
    // The exchange empties the list in memory, so an event is not added twice. One that is not
    // UTF-8 is logged and dropped, and the others are still saved.
    std::ranges::copy_if(std::exchange(failedEvents, {}), std::back_inserter(events), IsStorable);
    kFailedEvents = JsonHelper::ListToJson(events);
}

void VxFirebaseManager::SetUser(const std::string& userId, const std::string& userName) {
    // Nothing is remembered for later, so a call made before the services have started has to be
    // repeated.
    if (!IsInitialized()) return;
    Instance().userId = userId;
    Instance().userName = userName;
    Use<VxFirebaseAnalytics>().SetUserId(userId);
    Use<VxFirebaseAnalytics>().SetUserProperty("username", userName);
    VxCrashlytics::SetUserId(userId);
}

void VxFirebaseManager::SigninAnonymously(Answer onFinished) {
    Instance().SignIn(VxFirebaseAuth::SigninAnonymouslyAsync(), std::move(onFinished));
}

void VxFirebaseManager::SignInWithCustomToken(const std::string& token, Answer onFinished) {
    Instance().SignIn(VxFirebaseAuth::SignInWithCustomTokenAsync(token), std::move(onFinished));
}

// Both ways of signing in end here. The database and storage are initialized only after a success,
// and onFinished hears the result either way. It is called without a test, so it must not be
// empty.
void VxFirebaseManager::SignIn(const Task<>& request, Answer onFinished) {
    WaitUtil::WaitTask(this, request, [this, request, onFinished = std::move(onFinished)] {
        authenticated = request.HasSucceeded();
        if (authenticated) {
            VxFirebaseDatabase::Initialize();
            VxFirebaseStorage::Initialize();
        }
        onFinished(authenticated);
    });
}

void VxFirebaseManager::CheckConnection(const Answer& onAnswer) {
    // Before the services have started, the answer is false and comes before this method returns.
    if (!IsInitialized()) return onAnswer(false);
    VxFirebaseDatabase::CheckOnline(onAnswer);
}

void VxFirebaseManager::DownloadFile(const std::string& location,
                                     std::function<void(const std::string&)> onFound,
                                     std::function<void()> onNotFound, std::function<void()> onFailed) {
    // Here onFailed runs before the method returns; otherwise the outcome comes through the wait.
    if (!IsInitialized()) return onFailed();
    const Task<std::string> download = VxFirebaseStorage::Download(location);
    // Captured by copy, because the callbacks must outlive this call. One of the three is called:
    // onFound with the content, onNotFound if the error text says the file is missing, and
    // onFailed for any other error, such as "timeout".
    WaitUtil::WaitTask(&Instance(), download, [=] {
        if (download.HasSucceeded()) return onFound(download.Result());
        MeansNotFound(download.Error()) ? onNotFound() : onFailed();
    });
}

}  // namespace tusk
