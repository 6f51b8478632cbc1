/*
 * Keeps typed values as texts in one list, which lives in the world and is written to a single
 * preference. Set turns a value into text through Format, and the getters parse it back, falling
 * back to the default they were given. Changes stay in memory, marked by isChanged, until SaveAll.
 * DeleteAll, in contrast, removes the preference at once.
 */
#include "framework/savers/player_prefs_saver.h"

#include <fmt/core.h>

#include "engine/core/world.h"
#include "foundation/json_helper.h"
#include "framework/savers/key_value.h"
#include "framework/text/invariant.h"
#include "platform/preferences.h"

namespace tusk::framework {

// A field missing from the JSON keeps its default, so {"x":1} reads as 1, 0, 0.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Vector3Parse, x, y, z)

std::string Vector3Parse::ToString() const {
    return fmt::format("{}:{}:{}", x, y, z);
}

namespace PlayerPrefsSaver {
namespace {

KeyValues ReadStored() {
    try {
        const Json stored = JsonHelper::Parse(Use<Preferences>().GetString(KEY));
        // ReadKeyValues takes text, so the inner list is written out again for it. A preference
        // that is not JSON, or has no "data", throws and ends in an empty list.
        return ReadKeyValues(stored.at("data").dump()).value_or(KeyValues{});
    } catch (const Json::exception&) {
        return {};
    }
}

struct List {
    KeyValues data = ReadStored();
    bool isChanged = false;
};

struct Format {
    std::string operator()(const std::string& text) const { return text; }
    // A Vec2 is stored as a Vec3 with z 0, which lets GetVector2 read through GetVector3.
    std::string operator()(Vec2 v) const { return (*this)(Vec3(v, 0)); }
    std::string operator()(Vec3 v) const { return fmt::format(R"({{"x":{},"y":{},"z":{}}})", v.x, v.y, v.z); }
    // Takes int, float and bool; for texts and vectors the exact overloads above win over this
    // template.
    std::string operator()(auto plain) const { return ToInvariant(plain); }
};

}  // namespace

void Set(std::string_view key, const Value& value) {
    std::string text = std::visit(Format(), value);
    if (!IsStorable(key, text)) return;
    SetByKey(Use<List>().data, key, std::move(text));
    Use<List>().isChanged = true;
}

void Set(int index, const Value& value) {
    KeyValue& entry = Use<List>().data.at(static_cast<size_t>(index));
    // The text is made and checked before the entry is touched, so a refusal leaves the old value.
    std::string text = std::visit(Format(), value);
    if (!IsStorable(entry.k, text)) return;
    entry.v = std::move(text);
    Use<List>().isChanged = true;
}

int FindIndex(std::string_view key) {
    return IndexOfKey(Use<List>().data, key);
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const int index = FindIndex(key);
    return index < 0 ? std::string(defaultValue) : Use<List>().data[index].v;
}

float GetNumber(std::string_view key, float defaultValue) {
    return ParseInvariant<float>(GetString(key)).value_or(defaultValue);
}

bool GetBoolean(std::string_view key, bool defaultValue) {
    return ParseInvariant<bool>(GetString(key)).value_or(defaultValue);
}

Vec3 GetVector3(std::string_view key, Vec3 defaultValue) {
    try {
        // A missing key gives an empty text, which does not parse, so it ends in the default like
        // any malformed one.
        const auto [x, y, z] = nlohmann::json::parse(GetString(key)).get<Vector3Parse>();
        return {x, y, z};
    } catch (const Json::exception&) {
        return defaultValue;
    }
}

Vec2 GetVector2(std::string_view key, Vec2 defaultValue) {
    return GetVector3(key, Vec3(defaultValue, 0));
}

void SaveAll() {
    List& list = Use<List>();
    // Wraps the list as {"data":[...]}, the shape that ReadStored unpacks.
    if (list.isChanged) Use<Preferences>().Set(KEY, R"({"data":)" + WriteKeyValues(list.data) + "}");
    list.isChanged = false;
}

void DeleteKey(std::string_view key) {
    const int index = FindIndex(key);
    if (index < 0) return;
    List& list = Use<List>();
    // Later entries move up by one, so indexes that FindIndex gave before may now point at other
    // entries.
    list.data.erase(list.data.begin() + index);
    list.isChanged = true;
}

void DeleteAll() {
    // Must come before the reset: a new List reads the preference as it is made, and would bring
    // the old entries back.
    Use<Preferences>().Delete(KEY);
    Use<List>() = {};
}

}  // namespace PlayerPrefsSaver
}  // namespace tusk::framework
