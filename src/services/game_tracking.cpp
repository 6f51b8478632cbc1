/*
 * Turns what happens in the game into analytics events with fixed names and keys. The specific
 * functions build their parameters and pass them to LogEvent, which sends through WhenReady; only
 * the "max_level" property goes to WhenReady directly. PrependWithNum stands apart and just
 * formats text.
 */
#include "services/game_tracking.h"

#include "services/cloud/firebase_manager.h"

namespace tusk::GameTracking {
namespace {

// Drops the call if the services are not ready. The lambdas given to it capture their arguments by
// reference, so `send` must be run before this returns and cannot be queued for later.
void WhenReady(const std::function<void(Analytics&)>& send) {
    if (VxFirebaseManager::IsInitialized()) Guarded(nullptr, [&] { send(Use<Analytics>()); });
}

// Spending and earning both report the amount as given, and only the event name tells them apart:
// Log_Use_Gem("shop", 30) sends "use_gem" with amount 30.
void LogCurrency(const char* eventName, int amount, const std::string& position) {
    // The dashboards are built on this spelling.
    LogEvent(eventName, {{"amount", amount}, {"positon", position}});
}

}  // namespace

void LogEvent(const std::string& eventName, const EventParameters& parameters) {
    WhenReady([&](Analytics& analytics) { analytics.LogEvent(eventName, parameters); });
}

void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue) {
    LogEvent(eventName, {{paramName, paramValue}});
}

void Log_Level_PlayCount(int missionIndex) {
    LogEvent("mission_play_count", {{"mission", missionIndex}});
}

void Log_Level_Restart(int missionIndex) {
    LogEvent("mission_play_restart", {{"mission", missionIndex}});
}

void Log_Level_PlayWin(int missionIndex, int seconds) {
    LogEvent("mission_win_count", {{"mission", missionIndex}, {"mission_time", seconds}});
}

void Log_Level_PlayLose(int missionIndex, int seconds) {
    LogEvent("mission_lose_count", {{"mission", missionIndex}, {"mission_time", seconds}});
}

// Here the count goes under the event's own name, whereas the reward and intern totals below use
// the key "mission_total".
void Log_Level_Total_Lose(int missionIndex, int losses) {
    LogEvent("mission_lose_total", {{"mission", missionIndex}, {"mission_lose_total", losses}});
}

void Log_Level_Total_Reward(int missionIndex, int total) {
    LogEvent("mission_reward_total", {{"mission", missionIndex}, {"mission_total", total}});
}

void Log_Level_Total_Intern(int missionIndex, int total) {
    LogEvent("mission_intern_total", {{"mission", missionIndex}, {"mission_total", total}});
}

void Log_Level_Quit(int missionIndex) {
    WhenReady(
        [&](Analytics& analytics) { analytics.SetUserProperty("max_level", std::to_string(missionIndex)); });
}

// The place comes first when spending, but the amount comes first when earning.
void Log_Use_Gem(const std::string& position, int gemCost) {
    LogCurrency("use_gem", gemCost, position);
}

void Log_Use_Coin(const std::string& position, int coinCost) {
    LogCurrency("use_coin", coinCost, position);
}

void Log_Earn_Gem(int amount, const std::string& position) {
    LogCurrency("earn_gem", amount, position);
}

void Log_Earn_Coin(int amount, const std::string& position) {
    LogCurrency("earn_coin", amount, position);
}

void Log_Spell_Used(int missionIndex, std::string_view spell) {
    LogEvent("spell", {{"mission", missionIndex}, {"spell", std::string(spell)}});
}

void Log_Feedback(const std::string& feedback) {
    LogEvent("feedback", "feedback", feedback);
}

// The unit's name is itself the parameter key, and the equipped list is its value, so each unit
// reports under a key of its own.
void Log_Character_Upgrade_Equipped(const std::string& classUnit, const std::string& listEquipped) {
    LogEvent("character_upgrade", classUnit, listEquipped);
}

// Counting from 1 makes one copy fewer than nTimes: f 7, numToInsert 0 and nTimes 3 give "007". It
// does not pad to a width, as 12 would give "0012", and with nTimes of 1 or less only f remains.
std::string PrependWithNum(int f, int numToInsert, int nTimes) {
    std::string text;
    for (int i = 1; i < nTimes; ++i) text += std::to_string(numToInsert);
    return text + std::to_string(f);
}

}  // namespace tusk::GameTracking
