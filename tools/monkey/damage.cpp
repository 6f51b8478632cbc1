#include "monkey/damage.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "monkey/monkey.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

using Keys = std::set<std::string, std::less<>>;

constexpr int kTapsOnEachScreen = 12;

/// Every key meets all of these, so it meets the wrong kinds as well as bad values of its own kind.
const std::pair<const char*, Preferences::Value> kBadValues[] = {
    {"garbage", std::string("\xff{\"a\": [1, <color=")},
    {"a list of wild ids", std::string("[-1, 2147483647, 0, 0, 99]")},
    {"a record of wrong types", std::string(R"({"id": "x", "items": [{}, 3]})")},
    {"a list of empty records", std::string("[{}, {}, {}]")},
    {"the lowest date", std::string("-9223372036854775808")},
    {"the highest integer", INT_MAX},
    {"the lowest integer", INT_MIN},
    {"a huge float", 3e38f},
    {"a huge negative float", -3e38f},
};

void Tour(Driver& driver, Random& random) {
    driver.UntilScreen("Home");
    Monkey monkey(driver, random);
    World& world = driver.Game();
    for (const std::string& screen : world.content.GetProject().screens) {
        for (int tap = 0; tap < kTapsOnEachScreen; ++tap) {
            if (world.ScreenName() != screen) world.LoadScreen(screen);
            driver.Wait(0.3f);
            monkey.TapOnce();
        }
    }
}

void TourFrom(Content& content, Random& random, const std::function<void(Preferences&)>& prepare) {
    Driver driver(content);
    SeedSave(driver.Save(), 12, 5000);
    prepare(driver.Save());
    Tour(driver, random);
}

/// Every key that the game reads on a few tours of a sound save.
Keys DiscoverKeys(Content& content, Random& random) {
    Keys keys;
    for (int tour = 0; tour < 5; ++tour) {
        TourFrom(content, random, [&](Preferences& save) {
            save.onRead = [&keys](std::string_view key) { keys.emplace(key); };
        });
    }
    return keys;
}

int TourWithBadValues(Content& content, Random& random, const Keys& keys) {
    for (const auto& [description, value] : kBadValues) {
        try {
            TourFrom(content, random, [&, &value = value](Preferences& save) {
                for (const std::string& key : keys) save.Set(key, value);
            });
        } catch (const PlayError& error) {
            const std::string where = keys.size() == 1 ? *keys.begin() : "every key";
            throw PlayError(fmt::format("with {} in {}: {}", description, where, error.what()));
        }
    }
    return std::size(kBadValues);
}

}  // namespace

int PlayDamagedSaves(Content& content, Damage damage, std::uint64_t seed) {
    SetLogLevel(LogLevel::Error);
    Random random(seed);
    const Keys keys = DiscoverKeys(content, random);
    if (damage == Damage::AllKeysAtOnce) return TourWithBadValues(content, random, keys);
    int saves = 0;
    for (const std::string& key : keys) saves += TourWithBadValues(content, random, {key});
    return saves;
}

}  // namespace tusk
