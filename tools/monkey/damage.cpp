#include "monkey/damage.h"

#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/core/log.h"
#include "foundation/json_helper.h"
#include "monkey/random_play.h"
#include "platform/preferences.h"

namespace tusk {
namespace {

using Value = Preferences::Value;
/// Each key that the game reads, and what it held in a sound save if it held anything.
using SoundSave = std::map<std::string, std::optional<Value>, std::less<>>;

constexpr int kTapsOnEachScreen = 12;
/// Random play after each tour, to reach what a tour does not: the ends of battles and what follows.
constexpr int kActionsAfterTour = 1500;

/// A bad value for a key, made from the sound one; none where it makes no sense.
struct BadValue {
    const char* description;
    std::function<std::optional<Value>(const std::optional<Value>& sound)> make;
};

BadValue Always(const char* description, Value value) {
    return {description, [value](const std::optional<Value>&) { return value; }};
}

/// The stored record again, with each of its numbers, strings and flags changed by `change`. None for a
/// value that is not a list or a record.
std::optional<Value> Rewritten(const std::optional<Value>& sound,
                               const std::function<Json(const Json&)>& change) {
    const std::string* text = sound ? std::get_if<std::string>(&*sound) : nullptr;
    if (!text) return std::nullopt;
    Json record = Json::parse(*text, nullptr, false);
    if (!record.is_structured() || record.empty()) return std::nullopt;
    const std::function<void(Json&)> visit = [&](Json& item) {
        if (item.is_structured()) {
            for (Json& inner : item) visit(inner);
        } else {
            item = change(item);
        }
    };
    visit(record);
    return record.dump();
}

BadValue InRecord(const char* description, std::function<Json(const Json&)> change) {
    return {description, [change](const std::optional<Value>& sound) { return Rewritten(sound, change); }};
}

/// Every key meets all of these, so it meets the wrong kinds as well as bad values of its own kind.
const BadValue kBadValues[] = {
    Always("garbage", std::string("\xff{\"a\": [1, <color=")),
    Always("a list of wild ids", std::string("[-1, 2147483647, 0, 0, 99]")),
    Always("a record of wrong types", std::string(R"({"id": "x", "items": [{}, 3]})")),
    Always("a list of empty records", std::string("[{}, {}, {}]")),
    Always("lists nested too deeply", std::string(100'000, '[')),
    Always("the lowest date", std::string("-9223372036854775808")),
    Always("the highest date", std::string("9223372036854775807")),
    Always("the highest integer", INT_MAX),
    Always("the lowest integer", INT_MIN),
    Always("a huge float", 3e38f),
    Always("a huge negative float", -3e38f),
    InRecord("its record with the highest integers", [](const Json&) { return Json(INT_MAX); }),
    InRecord("its record with the lowest integers", [](const Json&) { return Json(INT_MIN); }),
    InRecord("its record with huge numbers", [](const Json&) { return Json(1e300); }),
    InRecord("its record with the wrong kinds",
             [](const Json& item) { return item.is_string() ? Json(7) : Json(item.dump()); }),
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

/// Every key that the game reads on a few tours of a sound save, each followed by random play, and
/// what it held at the end. The play may kill the game, which reopens the save.
SoundSave Discover(Content& content, Random& random) {
    SoundSave sound;
    const auto hear = [&sound](std::string_view key) { sound.try_emplace(std::string(key)); };
    for (int tour = 0; tour < 3; ++tour) {
        Driver driver(content);
        SeedSave(driver.Save(), 12, 5000);
        driver.Save().onRead = hear;
        Tour(driver, random);
        Monkey monkey(driver, random);
        for (int action = 0; action < kActionsAfterTour; ++action) {
            if (!driver.Save().onRead) driver.Save().onRead = hear;
            monkey.Act();
        }
        driver.Save().onRead = nullptr;
        for (auto& [key, value] : sound) {
            if (const Value* held = driver.Save().Find(key)) value = *held;
        }
    }
    return sound;
}

/// Returns how many saves it played from.
int TourWithBadValues(Content& content, Random& random, const SoundSave& keys) {
    int saves = 0;
    for (const BadValue& bad : kBadValues) {
        std::map<std::string, Value> damaged;
        for (const auto& [key, sound] : keys) {
            if (std::optional<Value> value = bad.make(sound)) damaged.emplace(key, std::move(*value));
        }
        if (damaged.empty()) continue;
        try {
            TourFrom(content, random, [&](Preferences& save) {
                for (const auto& [key, value] : damaged) save.Set(key, value);
            });
        } catch (const PlayError& error) {
            const std::string where = keys.size() == 1 ? keys.begin()->first : "every key";
            throw PlayError(fmt::format("with {} in {}: {}", bad.description, where, error.what()));
        }
        ++saves;
    }
    return saves;
}

}  // namespace

int PlayDamagedSaves(Content& content, Damage damage, std::uint64_t seed) {
    SetLogLevel(LogLevel::Error);
    Random random(seed);
    const SoundSave keys = Discover(content, random);
    const auto holdsRecord = [](const auto& key) {
        return Rewritten(key.second, std::identity()).has_value();
    };
    fmt::print("{} keys, {} of them lists or records\n", keys.size(),
               std::ranges::count_if(keys, holdsRecord));
    if (damage == Damage::AllKeysAtOnce) return TourWithBadValues(content, random, keys);
    int saves = 0;
    for (const auto& key : keys) saves += TourWithBadValues(content, random, {key});
    return saves;
}

}  // namespace tusk
