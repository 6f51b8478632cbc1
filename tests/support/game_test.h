/// The fixture of every test above the engine: a world on a make-believe device, with a store that
/// keeps nothing and a calendar that starts at noon on Sunday, 1 March 2026.
#pragma once

#include "platform/calendar.h"
#include "platform/preferences.h"
#include "support/world_test.h"

namespace tusk {

class GameTest : public WorldTest {
protected:
    GameTest() {
        world.Provide(Preferences::InMemory());
        Use<Calendar>().Set({2026, 3, 1, 12});
    }
};

}  // namespace tusk
