/*
 * Runs one line of the playtest language against a Driver and turns the result into one line of
 * JSON. RunCommand splits the line with Words, looks its first word up in kCommands and hands the
 * rest to that entry's function, which may add fields to the answer. Failure travels as an
 * exception, which RunCommand catches and turns into an answer with the message. Values pass
 * between the save and JSON through ToSaved and ToJson, so that what a script expects and what is
 * stored are compared in the same form.
 */
#include "playtest/commands.h"

#include <fmt/core.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "battle/units/character_stats.h"
#include "battle/units/home_base.h"
#include "battle/units/unit.h"
#include "engine/content/data.h"
#include "engine/core/log.h"
#include "engine/ui/pointer.h"
#include "foundation/game_save_key.h"
#include "platform/preferences.h"
#include "playtest/driver.h"

namespace tusk {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a command, taken from the front.
class Words {
public:
    // Trailing blanks and a line end are cut here, so that an empty rest means no words are left.
    // For a line of blanks alone the search gives npos, and npos + 1 wraps to 0, which leaves
    // nothing.
    explicit Words(std::string_view line) : rest(line.substr(0, line.find_last_not_of(" \t\r") + 1)) {
        SkipBlanks();
    }

    // Tells coordinates from the name of a target, so a target whose name begins with a digit or a
    // minus sign would be read as a number.
    bool StartsWithNumber() const { return !rest.empty() && (std::isdigit(rest[0]) || rest[0] == '-'); }

    // For the last word the search gives npos, and Take then takes all that is left.
    std::string Next() { return Take(rest.find_first_of(" \t")); }
    std::string Remainder() { return Take(rest.size()); }

    float Number() {
        const std::string word = Next();
        float number = 0;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
        // The number must fill the whole word: "12px" stops at the "p" and is refused. The negated
        // comparison also refuses NaN, which from_chars accepts and which compares false with
        // everything.
        if (error != std::errc{} || *end != '\0' || !(std::abs(number) <= kLargestNumber)) {
            throw PlayError(fmt::format("expected a number, not \"{}\"", word));
        }
        return number;
    }

    Vec2 Pair() {
        const float x = Number();
        return {x, Number()};
    }

    /// Called before a command acts, so that one with words left over does nothing.
    void End() const {
        if (!rest.empty()) throw PlayError(fmt::format("unexpected \"{}\"", rest));
    }

    // For a command's final argument: it takes the word and refuses anything after it, so "a b"
    // throws over "b".
    std::string Last() {
        std::string word = Next();
        End();
        return word;
    }

private:
    static constexpr float kLargestNumber = 1e7f;

    // Keeps the rule that rest is empty or begins with a word, which Next and StartsWithNumber
    // rely on. The text is copied out before the view moves on.
    std::string Take(size_t length) {
        if (rest.empty()) throw PlayError("an argument is missing");
        std::string taken(rest.substr(0, length));
        rest.remove_prefix(taken.size());
        SkipBlanks();
        return taken;
    }

    // With only blanks left the search gives npos, and the minimum turns that into the whole
    // length.
    void SkipBlanks() { rest.remove_prefix(std::min(rest.size(), rest.find_first_not_of(" \t"))); }

    // A view into the line given to the constructor, which must outlive this object.
    std::string_view rest;
};

// Scripts count pixels from the top left, as pictures do, and the game from the bottom left.

Json ToJson(const Rect& rect) {
    // The top edge is the larger y in the game. On a screen 720 high, a rect from y 100 to 160 has
    // its top at 720 - 160 = 560 in a script.
    const float top = Use<Display>().size.y - rect.max.y;
    return {RoundToInt(rect.min.x), RoundToInt(top), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y)};
}

// Takes either two numbers, as pixels from the top left, or one word that names a target. On a
// screen 720 high, "100 200" becomes the game's point (100, 520).
Vec2 ReadPoint(Driver& driver, Words& words) {
    if (!words.StartsWithNumber()) return driver.Reach(driver.Find(words.Next()));
    const Vec2 point = words.Pair();
    return {point.x, driver.Game().Get<Display>().size.y - point.y};
}

/// JSON has one kind of number and the save has two. These are the keys that the game reads as floats.
bool HoldsFloat(std::string_view key) {
    return key == "MASTER_KEY" || key == "MUSIC_KEY" || key == "SOUND_KEY" ||
           key == GameSaveKey::KEY_CURRENT_FREE_GEM_SECOND_DONE;
}

/// Booleans are saved as 1 and 0, and lists and records as their JSON text.
Preferences::Value ToSaved(std::string_view key, const Json& json) {
    // Goes round once more as a number, so that a boolean under a key that holds floats is stored
    // as a float too.
    if (json.is_boolean()) return ToSaved(key, json.get<bool>() ? 1 : 0);
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_number()) return json.dump();
    const auto number = json.get<double>();
    // A number written with a fraction or an exponent is a float under any key, so 3.0 is stored
    // as a float and 3 as an integer, unless the key holds floats.
    if (json.is_number_float() || HoldsFloat(key)) {
        // Checked while still a double, since converting a value beyond the range of the narrower
        // type is undefined. The same goes for the integer below.
        if (std::abs(number) > FLT_MAX) throw PlayError("too large for a float");
        return static_cast<float>(number);
    }
    if (number < INT_MIN || number > INT_MAX) throw PlayError("too large for an integer");
    return static_cast<int>(number);
}

// A key that the save lacks gives JSON null, which is also how a script writes "no such key" for
// set and expect.
Json ToJson(const Preferences::Value* value) {
    if (!value) return {};
    // By way of its shortest text, or 0.1 would come back as 0.10000000149.
    if (const auto* number = std::get_if<float>(value)) return std::stod(fmt::format("{}", *number));
    return std::visit([](const auto& held) { return Json(held); }, *value);
}

// Null deletes the key. The JSON is parsed and converted before the save is touched, so a
// malformed or oversized value changes nothing.
void Set(Driver& driver, Words& words, Json&) {
    const std::string key = words.Next();
    const Json value = Json::parse(words.Remainder());
    value.is_null() ? driver.Save().Delete(key) : driver.Save().Set(key, ToSaved(key, value));
    if (!driver.Save().IsSaved()) throw PlayError("the save could not be written");
}

// Null matches only a missing key. A list or record is stored as text, so that text is parsed
// again and compared by content; text that is not JSON yields a discarded value instead of an
// exception, and so does not match.
bool Matches(std::string_view key, const Json& found, const Json& wanted) {
    if (wanted.is_null()) return found.is_null();
    if (wanted.is_structured()) {
        // Unlike Json, these do not mind the order of a record's members.
        return found.is_string() && nlohmann::json::parse(found.get<std::string>(), nullptr, false) ==
                                        nlohmann::json::parse(wanted.dump());
    }
    // Sends the wanted value through the same conversions as a stored one: true becomes 1, and a
    // number kept as a float loses the same digits on both sides.
    const Preferences::Value saved = ToSaved(key, wanted);
    return found == ToJson(&saved);
}

void Expect(Driver& driver, Words& words, Json&) {
    const std::string key = words.Next();
    const Json wanted = Json::parse(words.Remainder());
    const Json found = ToJson(driver.Save().Find(key));
    if (!Matches(key, found, wanted))
        throw PlayError(fmt::format("{} is {}, not {}", key, found.dump(), wanted.dump()));
}

// Text may hold blanks, so text and shows take the rest of the line, while screen and ready take
// exactly one word.
void Until(Driver& driver, Words& words, Json&) {
    const std::string kind = words.Next();
    if (kind == "screen") return driver.UntilScreen(words.Last());
    if (kind == "text") return driver.UntilText(words.Remainder());
    if (kind == "ready") return driver.UntilReady(words.Last());
    if (kind == "shows") {
        const std::string target = words.Next();
        return driver.UntilShows(target, words.Remainder());
    }
    throw PlayError("until takes screen, text, shows or ready");
}

void Look(Driver& driver, Words& words, Json& answer) {
    Object& object = driver.Find(words.Last());
    answer["visible"] = IsVisible(object);
    answer["interactable"] = IsInteractable(object);
    answer["text"] = TextOf(object);
    answer["rect"] = ToJson(ScreenRect(object));
}

// Keeps out any CharacterMain that is neither a unit nor a tower, both from the state and from the
// search for an actor.
bool IsActor(const CharacterMain& actor) {
    return actor.Get<Unit>() || actor.Get<HomeBase>();
}

/// The spells that act on the actor just now, by the names of their types. The healing ones show in its
/// health instead.
std::vector<std::string_view> SpellsOn(const CharacterMain& actor) {
    std::vector<std::string_view> spells;
    const auto add = [&spells](bool holds, SpellType type) {
        if (holds) spells.push_back(NameOf(type));
    };
    add(actor.isHaveMinerSpell, SpellType::DoubleExploitSpeed);
    add(actor.isHaveWarriorSpell, SpellType::DoubleWarriorCriticalRate);
    add(actor.isHaveKnightSpell, SpellType::IncreaseKnightBlockDamage);
    if (const auto* tower = actor.Get<HomeBase>())
        add(tower->isImmortalHomeBase, SpellType::ImmortalHomeBase);
    if (const auto* unit = actor.Get<Unit>()) {
        add(unit->IsFrozen(), SpellType::FreezeEnemy);
        add(unit->IsSeized(), SpellType::BlackHold);
    }
    return spells;
}

/// The towers and every unit on the field, the dying included.
Json Actors(const World& world) {
    Json actors = Json::array();
    for (const CharacterMain* actor : world.FindAll<CharacterMain>()) {
        if (!IsActor(*actor)) continue;
        actors.push_back({{"class", NameOf(actor->classType)},
                          {"army", NameOf(actor->army)},
                          {"state", NameOf(actor->state)},
                          {"x", actor->Position().x},
                          {"y", actor->Position().y},
                          {"hp", actor->characterStats->currentHp},
                          {"maxHp", actor->characterStats->maxHp},
                          {"attack", actor->characterStats->InitialDamage()},
                          {"under", SpellsOn(*actor)}});
    }
    return actors;
}

/// The first actor of a class that an army has on the field.
const CharacterMain& FindActor(Driver& driver, Army army, const std::string& type) {
    // With several of the same class the first in the scene's order is taken, even if it is dying.
    for (const CharacterMain* actor : driver.Game().FindAll<CharacterMain>()) {
        if (IsActor(*actor) && actor->army == army && NameOf(actor->classType) == type) return *actor;
    }
    throw PlayError(fmt::format("the {} has no {} on the field", NameOf(army), type));
}

void ExpectSpell(const CharacterMain& actor, const std::string& spell) {
    const std::vector<std::string_view> spells = SpellsOn(actor);
    if (std::ranges::find(spells, spell) == spells.end())
        throw PlayError(fmt::format("the {} is not under {}", NameOf(actor.classType), spell));
}

void ExpectNumber(const CharacterMain& actor, const std::string& field, float wanted) {
    const CharacterStats& stats = *actor.characterStats;
    // Whatever is neither maxHp nor hp is read as attack, so the caller has to refuse other names
    // first.
    const float found = field == "maxHp" ? stats.maxHp
                        : field == "hp"  ? stats.currentHp
                                         : stats.InitialDamage();
    // Leaves room for float rounding: 50.005 passes for 50, and 50.02 does not.
    if (std::abs(found - wanted) > 0.01f) {
        throw PlayError(
            fmt::format("the {}'s {} is {:g}, not {:g}", NameOf(actor.classType), field, found, wanted));
    }
}

/// What the first actor of a class, the player's unless the enemy's is asked for, has on the field: a
/// number that it was given, which shows what the menus sold, its health, or a spell that acts on it.
void ExpectActor(Driver& driver, Words& words, Json&) {
    // The army is optional, so the first word is either "enemy", with the class after it, or the
    // class itself.
    std::string type = words.Next();
    const Army army = type == "enemy" ? Army::Enemy : Army::Player;
    if (army == Army::Enemy) type = words.Next();
    const std::string field = words.Next();
    if (field == "under") {
        const std::string spell = words.Last();
        return ExpectSpell(FindActor(driver, army, type), spell);
    }
    if (field != "maxHp" && field != "attack" && field != "hp")
        throw PlayError("expect-actor takes maxHp, attack, hp or under");
    const float wanted = words.Number();
    words.End();
    ExpectNumber(FindActor(driver, army, type), field, wanted);
}

void State(Driver& driver, Words& words, Json& answer) {
    words.End();
    const World& world = driver.Game();
    answer["screen"] = world.ScreenName();
    answer["timeScale"] = world.time.scale;
    answer["errors"] = LoggedErrorCount();
    answer["texts"] = VisibleTexts();
    answer["buttons"] = Json::array();
    // The visible part of a button, where look gives the whole rect of its object.
    for (const Object* button : ReadyButtons()) answer["buttons"].push_back(ToJson(VisibleRect(*button)));
    answer["actors"] = Actors(world);
}

void SetClock(Driver& driver, Words& words, Json&) {
    const std::optional<DateTime> now = DateTime::FromIso(words.Last());
    if (!now) throw PlayError("expected a date and time such as 2026-03-01T12:00:00");
    driver.SetClock(*now);
}

// Callers name T themselves, because it cannot be deduced from nested braces. A word that is not
// among the choices throws.
template <class T>
T Choose(const std::string& word, std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    throw PlayError(fmt::format("unexpected \"{}\"", word));
}

void ScriptAds(Driver& driver, Words& words, Json&) {
    using enum ServiceScript::Ads;
    driver.Services().ads = Choose<ServiceScript::Ads>(
        words.Last(), {{"complete", Complete}, {"skip", Skip}, {"none", None}, {"manual", Manual}});
}

void ScriptStore(Driver& driver, Words& words, Json&) {
    using enum ServiceScript::Purchases;
    driver.Services().store = Choose<ServiceScript::Purchases>(
        words.Last(), {{"accept", Accept}, {"cancel", Cancel}, {"manual", Manual}});
}

void Wait(Driver& driver, Words& words, Json&) {
    const float seconds = words.Number();
    words.End();
    // Number lets a minus sign through, since drags need it, so a negative time is refused here.
    if (seconds < 0) throw PlayError("time only runs forwards");
    driver.Wait(seconds);
}

void Drag(Driver& driver, Words& words, Json&) {
    // The point is read first, then the distance, whose y a script counts downwards. On a screen
    // 720 high, "100 200 0 50" starts at the game's y 520 and moves by -50, to 470.
    const Vec2 from = ReadPoint(driver, words), by = words.Pair();
    words.End();
    driver.Drag(from, {by.x, -by.y});
}

/// The game knows keys as "A" and "Space"; a script may write them in either case.
void Key(Driver& driver, Words& words, Json&) {
    std::string name = words.Last();
    for (char& letter : name) {
        // The character functions are undefined for negative values, which a plain char can hold
        // outside ASCII.
        const auto code = static_cast<unsigned char>(letter);
        letter = static_cast<char>(&letter == name.data() ? std::toupper(code) : std::tolower(code));
    }
    // By now the case is settled, so "ENTER" has become "Enter" and is passed on as "Return".
    driver.Key(name == "Enter" ? "Return" : name);
}

// The driver's method is a template argument, so each instance is a plain function that fits
// Command::run. The words are checked before the method is called.
template <void (Driver::*action)(Vec2)>
void AtPoint(Driver& driver, Words& words, Json&) {
    const Vec2 point = ReadPoint(driver, words);
    words.End();
    (driver.*action)(point);
}

// Blanks inside the text are kept, those around it are not, and an empty text throws as a missing
// argument.
template <void (Driver::*action)(const std::string&)>
void WithText(Driver& driver, Words& words, Json&) {
    (driver.*action)(words.Remainder());
}

template <void (Driver::*action)()>
void Alone(Driver& driver, Words& words, Json&) {
    words.End();
    (driver.*action)();
}

// The answer already holds "ok" when run is called; a function only adds to it, or throws.
struct Command {
    std::string_view name;
    void (*run)(Driver& driver, Words& words, Json& answer);
};

constexpr Command kCommands[] = {
    {"wait", Wait},
    {"tap", AtPoint<&Driver::Tap>},
    {"press", AtPoint<&Driver::Press>},
    {"release", Alone<&Driver::Release>},
    {"drag", Drag},
    {"type", WithText<&Driver::Type>},
    {"key", Key},
    {"until", Until},
    {"look", Look},
    {"state", State},
    {"set", Set},
    {"get", [](Driver& driver, Words& words,
               Json& answer) { answer["value"] = ToJson(driver.Save().Find(words.Last())); }},
    {"expect", Expect},
    {"expect-actor", ExpectActor},
    {"clock", SetClock},
    {"ads", ScriptAds},
    {"store", ScriptStore},
    {"shot", WithText<&Driver::Shot>},
    {"quit", Alone<&Driver::Quit>},
    {"kill", Alone<&Driver::Kill>},
};

}  // namespace

Answer RunCommand(Driver& driver, const std::string& line) {
    Json answer{{"ok", true}};
    std::exception_ptr fatal;
    try {
        // Errors are counted from here on, so that one logged by an earlier command does not fail
        // this one. What a command did before an error was logged stays done.
        const int errorsBefore = LoggedErrorCount();
        Words words(line);
        const std::string name = words.Next();
        const auto* command = std::ranges::find(kCommands, name, &Command::name);
        if (command == std::end(kCommands)) throw PlayError(fmt::format("no command named \"{}\"", name));
        command->run(driver, words, answer);
        if (LoggedErrorCount() > errorsBefore) throw PlayError("the game logged an error");
    } catch (const std::exception& error) {
        // Replaces the whole answer, so fields that were filled in before the failure are dropped.
        answer = {{"ok", false}, {"error", error.what()}};
        // These two are also kept as the exception itself, for the caller to rethrow or examine;
        // after other failures fatal stays null and the next command can run.
        if (dynamic_cast<const SaveError*>(&error) || dynamic_cast<const ContentError*>(&error))
            fatal = std::current_exception();
    }
    // This runs outside the try block, and dump would by default throw on invalid UTF-8, which a
    // message may quote from the command. Replacing the bad bytes still gives an answer.
    return {answer["ok"], answer.dump(-1, ' ', false, Json::error_handler_t::replace), fatal};
}

}  // namespace tusk
