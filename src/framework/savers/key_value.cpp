/*
 * Finds, sets and orders entries in a plain list, and turns such lists into JSON and back. Lookups
 * go through IndexOfKey, a linear search, so SetByKey changes the first match and leaves later
 * duplicates alone. The order of keys comes from Rank, which makes each dotted path a list that
 * compares part by part.
 */
#include "framework/savers/key_value.h"

#include <algorithm>

#include "engine/core/log.h"
#include "foundation/json_helper.h"
#include "framework/text/invariant.h"

namespace tusk::framework {
namespace {

auto Rank(std::string_view key) {
    std::vector<std::tuple<bool, std::int64_t, std::string_view>> parts;
    for (const std::string_view part : Split(key, '.')) {
        const auto number = ParseInvariant<std::int64_t>(part);
        // False sorts before true, so numbers come before other text. "4.2" ranks before "4.10"
        // because 2 is less than 10, and "4.x" comes after both. The parts are views into the key,
        // which must outlive them.
        parts.emplace_back(!number, number.value_or(0), part);
    }
    return parts;
}

}  // namespace

static void to_json(Json& json, const KeyValue& entry) {
    json = {{"k", entry.k}, {"v", entry.v}};
}

static void from_json(const Json& json, KeyValue& entry) {
    // A missing "k" throws, while a missing "v" reads as an empty text.
    json.at("k").get_to(entry.k);
    entry.v = json.value("v", "");
}

bool IsKeyBefore(std::string_view a, std::string_view b) {
    return Rank(a) < Rank(b);
}

int IndexOfKey(const KeyValues& entries, std::string_view key) {
    const auto found = std::ranges::find(entries, key, &KeyValue::k);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

bool IsStorable(std::string_view key, std::string_view value) {
    const bool storable = JsonHelper::IsUtf8(key) && JsonHelper::IsUtf8(value);
    if (!storable) LogError("can not store key {}, since it or its text is not UTF-8", key);
    return storable;
}

int SetByKey(KeyValues& entries, std::string_view key, std::string value) {
    if (const int index = IndexOfKey(entries, key); index >= 0) {
        entries[index].v = std::move(value);
        return index;
    }
    entries.push_back({std::string(key), std::move(value)});
    return static_cast<int>(entries.size()) - 1;
}

std::string WriteKeyValues(const KeyValues& entries) {
    return JsonHelper::ListToJson(entries);
}

std::optional<KeyValues> ReadKeyValues(std::string_view json) {
    return JsonHelper::GetJsonList<KeyValue>(json);
}

}  // namespace tusk::framework
