/// The game, put together: a world with the device's parts plugged in, opening on its first screen.
/// The window's main loop and the playtest driver each own one, and step its world.
#pragma once

#include "engine/core/world.h"
#include "platform/calendar.h"

namespace tusk {

class Preferences;

struct AppSettings {
    std::string saveFolder;
    Vec2 size{1920, 1080};
    std::uint64_t seed = 1;
    bool dev = false;
    bool simulated = false;           ///< The outside services answer by themselves, on the world's clock.
    std::optional<DateTime> clock{};  ///< What the calendar starts from, in place of the machine's.
};

class App {
public:
    App(Content& content, std::shared_ptr<Preferences> save, const AppSettings& settings);

    /// Gives the game the notices of an orderly end.
    void Quit();

    World world;
};

}  // namespace tusk
