/// The fixture of the tests of what comes round daily.
#pragma once

#include "menu_test.h"
#include "meta/quests/daily_quests.h"

namespace tusk {

class RewardsTest : public MenuTest {
protected:
    void TapAnywhere() { driver.Tap(Vec2{960, 12}); }

    static SaveMissionDailyQuest& Quests() { return SaveMissionDailyQuest::Instance(); }
};

}  // namespace tusk
