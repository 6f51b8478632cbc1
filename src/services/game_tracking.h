/// The catalogue of what the game reports to analytics. It is fire and forget: an event sent before
/// the services are ready is dropped, and a failure is only logged.
#pragma once

#include "platform/telemetry.h"

namespace tusk::GameTracking {

void LogEvent(const std::string& eventName, const EventParameters& parameters = {});
void LogEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);

void Log_Level_PlayCount(int missionIndex);
void Log_Level_Restart(int missionIndex);
void Log_Level_PlayWin(int missionIndex, int seconds);
void Log_Level_PlayLose(int missionIndex, int seconds);
void Log_Level_Total_Lose(int missionIndex, int losses);
void Log_Level_Total_Reward(int missionIndex, int total);
void Log_Level_Total_Intern(int missionIndex, int total);

/// Sets the user property "max_level".
void Log_Level_Quit(int missionIndex);

/// `position` is the place in the game where it was spent or earned.
void Log_Use_Gem(const std::string& position, int gemCost);
void Log_Use_Coin(const std::string& position, int coinCost);
void Log_Earn_Gem(int amount, const std::string& position);
void Log_Earn_Coin(int amount, const std::string& position);

void Log_Spell_Used(int missionIndex, std::string_view spell);
void Log_Feedback(const std::string& feedback);
void Log_Character_Upgrade_Equipped(const std::string& classUnit, const std::string& listEquipped);

/// `f`, with `nTimes` - 1 copies of `numToInsert` in front.
std::string PrependWithNum(int f, int numToInsert, int nTimes);

}  // namespace tusk::GameTracking
