/// Lists as a JSON object with the one member "items", which is how some servers send them. Like the
/// foundation's JsonHelper, which writes bare arrays, only .cpp files include this.
#pragma once

#include "foundation/json_helper.h"
#include "framework/text/invariant.h"

namespace tusk::framework::UtilityModule::JsonHelper {

inline constexpr std::string_view kOpening = "{\"items\":";

/// Wraps a bare array.
inline std::string FixJson(std::string_view value) {
    return std::string(kOpening).append(value).append("}");
}

/// Undoes FixJson.
inline std::string RemoveItems(std::string_view value) {
    std::string bare = Replaced(value, kOpening, "");
    if (!bare.empty()) bare.pop_back();
    return bare;
}

/// Takes the brackets off a bare array.
inline std::string RemoveArray(std::string_view value) {
    return std::string(value.size() < 2 ? "" : value.substr(1, value.size() - 2));
}

template <class T>
std::string ToJson(const std::vector<T>& items) {
    return FixJson(tusk::JsonHelper::ListToJson(items));
}

/// Nothing for text of any other shape.
template <class T>
std::optional<std::vector<T>> FromJson(std::string_view json) {
    try {
        return tusk::JsonHelper::GetJsonList<T>(tusk::JsonHelper::Parse(json).at("items").dump());
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace tusk::framework::UtilityModule::JsonHelper
