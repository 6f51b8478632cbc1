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

/// Whether JSON can hold the text as it is. Its texts are Unicode, which is UTF-8 here, and any other
/// bytes could only be written changed. So a text that fails this is refused wherever it would be stored.
inline bool IsUtf8(std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80   ? 1
                              : lead < 0xc2 ? 0
                              : lead < 0xe0 ? 2
                              : lead < 0xf0 ? 3
                              : lead < 0xf5 ? 4
                                            : 0;
        if (length == 0 || text.size() - at < length) return false;
        // The second byte's range also rules out overlong forms, UTF-16 halves and what lies past U+10FFFF.
        const unsigned low = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
        const unsigned high = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;
        for (size_t next = 1; next < length; ++next) {
            const auto byte = static_cast<unsigned char>(text[at + next]);
            if (byte < (next == 1 ? low : 0x80) || byte > (next == 1 ? high : 0xbf)) return false;
        }
        at += length;
    }
    return true;
}

/// Compact. Throws a Json::type_error for a text that is not UTF-8, rather than write it changed.
inline std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::strict);
}

/// Compact, as in `[1,2]`. Throws as Dump does.
template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Dump(Json(list));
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
