/// Lists as bare JSON arrays. A record takes part through the JSON library's to_json and from_json.
/// That library is slow to compile, so only .cpp files include this.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tusk {

/// Keeps an object's members in the order they were written.
using Json = nlohmann::ordered_json;

namespace JsonHelper {

/// Throws the library's errors, also for text that is nested deeper than any record of ours: the library
/// copies nested values by recursion, and would run out of stack.
inline Json Parse(std::string_view text) {
    constexpr int kMaxDepth = 64;
    int depth = 0;
    bool quoted = false;
    for (size_t at = 0; at < text.size() && depth <= kMaxDepth; ++at) {
        const char letter = text[at];
        if (letter == '"') quoted = !quoted;
        if (letter == '\\') ++at;
        if (!quoted) depth += (letter == '[' || letter == '{') - (letter == ']' || letter == '}');
    }
    if (depth > kMaxDepth) throw Json::other_error::create(501, "the text is nested too deeply", nullptr);
    return Json::parse(text);
}

/// Compact, as in `[1,2]`.
template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Json(list).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Nothing for text that is not an array of such items.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view text) {
    try {
        const Json list = Parse(text);
        if constexpr (std::is_same_v<T, int>) {
            // The library would take 1.5, true or 1e30 for an int.
            for (const Json& item : list) {
                if (!item.is_number_integer() || item != item.get<int>()) return std::nullopt;
            }
        }
        return list.get<std::vector<T>>();
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace JsonHelper
}  // namespace tusk
