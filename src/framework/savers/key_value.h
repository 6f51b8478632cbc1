/// The pair of texts that savers store and forms post, and lists of them as JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tusk::framework {

struct KeyValue {
    std::string k, v;

    bool operator==(const KeyValue&) const = default;
};

using KeyValues = std::vector<KeyValue>;

/// Keys are dotted paths, and compare part by part: numbers by value and before any other text, and a
/// path before those that go on from it.
bool IsKeyBefore(std::string_view a, std::string_view b);

/// The position of the first entry with that key, or -1.
int IndexOfKey(const KeyValues& entries, std::string_view key);

/// Whether an entry can be stored as it is. Keys and texts both go into JSON, which holds only UTF-8, so
/// for any other bytes an error names the key, and the entry is not to be written.
bool IsStorable(std::string_view key, std::string_view value);

/// Replaces the value of the first entry with that key, or adds one. Returns its position.
int SetByKey(KeyValues& entries, std::string_view key, std::string value);

/// `[{"k":"4.2","v":"17"}]`. Text of any other shape reads as nothing.
std::string WriteKeyValues(const KeyValues& entries);
std::optional<KeyValues> ReadKeyValues(std::string_view json);

}  // namespace tusk::framework
