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

/// Compact, as in `[1,2]`.
template <class T>
std::string ListToJson(const std::vector<T>& list) {
    return Json(list).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Nothing for text that is not an array of such items.
template <class T>
std::optional<std::vector<T>> GetJsonList(std::string_view text) {
    try {
        const Json list = Json::parse(text);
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
