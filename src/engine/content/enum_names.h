/// An enum that content can name lists its values in order, from 0, in a function beside it:
///
///     enum class Army { Enemy, Player };
///     constexpr auto NamesOf(Army) { return std::array{"Enemy", "Player"}; }
#pragma once

#include <array>
#include <string_view>

namespace tusk {

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    NamesOf(value);
};

template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
    return NamesOf(value).at(static_cast<size_t>(value));
}

}  // namespace tusk
