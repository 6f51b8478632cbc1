/// Values as text, written and read the same way on every machine whatever its language.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tusk::framework {

std::string_view Trimmed(std::string_view text);
std::string Lowered(std::string_view text);

/// Empty parts are kept, so there is always one more part than there are separators.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Every occurrence of `what`, from left to right. An empty `what` occurs nowhere.
std::string Replaced(std::string_view text, std::string_view what, std::string_view with);

/// The characters of UTF-8 text, each with all its bytes.
std::vector<std::string_view> Characters(std::string_view text);

/// Writes the bytes that the test picks as "%2F".
std::string PercentEncoded(std::string_view text, const std::function<bool(char)>& needsEscape);

/// A float takes the fewest digits that read back as the same float. A bool is "True" or "False".
std::string ToInvariant(int value);
std::string ToInvariant(std::int64_t value);
std::string ToInvariant(float value);
std::string ToInvariant(bool value);

/// For int, std::int64_t, float, double and bool. Space around the value is allowed and nothing else
/// is; a number that its type cannot hold does not parse.
template <class T>
std::optional<T> ParseInvariant(std::string_view text);

template <>
std::optional<bool> ParseInvariant<bool>(std::string_view text);

}  // namespace tusk::framework
