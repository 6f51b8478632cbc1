/*
 * Trims, splits, replaces and converts text without asking the locale. ParseInvariant first trims
 * its input, then hands numbers to std::from_chars and compares a bool in lower case. Trimmed,
 * Split and Characters return views into the caller's text, which has to outlive them, while the
 * other text functions build a new string.
 */
#include "framework/text/invariant.h"

#include <fmt/core.h>

#include <charconv>

namespace tusk::framework {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& letter : lowered) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lowered;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t at = 0; (at = text.find(separator)) != std::string_view::npos; text.remove_prefix(at + 1)) {
        parts.push_back(text.substr(0, at));
    }
    parts.push_back(text);
    return parts;
}

std::string Replaced(std::string_view text, std::string_view what, std::string_view with) {
    std::string result;
    // An empty `what` would be found at 0 forever without shortening the text, so it keeps the
    // loop from starting. Text that was put in is not searched again.
    for (size_t at = 0; !what.empty() && (at = text.find(what)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(with);
        text.remove_prefix(at + what.size());
    }
    return result.append(text);
}

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // Starting at 1 guarantees progress, even when the text begins with a stray continuation
        // byte (10xxxxxx).
        size_t length = 1;
        while (length < text.size() && (text[length] & 0xc0) == 0x80) ++length;
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

std::string PercentEncoded(std::string_view text, const std::function<bool(char)>& needsEscape) {
    std::string encoded;
    for (const char byte : text) {
        // Where char is signed, a byte from 0x80 up is negative, and the cast makes it two plain
        // hex digits.
        encoded += needsEscape(byte) ? fmt::format("%{:02X}", static_cast<unsigned char>(byte))
                                     : std::string(1, byte);
    }
    return encoded;
}

std::string ToInvariant(int value) {
    return std::to_string(value);
}

std::string ToInvariant(std::int64_t value) {
    return std::to_string(value);
}

std::string ToInvariant(float value) {
    return fmt::format("{}", value);
}

std::string ToInvariant(bool value) {
    return value ? "True" : "False";
}

template <class T>
std::optional<T> ParseInvariant(std::string_view text) {
    text = Trimmed(text);
    // std::from_chars takes no leading plus, so one is dropped here. In "+-5" it stays, or the
    // rest would parse as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;

    T value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

// The template's body is in this .cpp file, so a number type that is not listed here compiles
// elsewhere but does not link.
template std::optional<int> ParseInvariant(std::string_view);
template std::optional<std::int64_t> ParseInvariant(std::string_view);
template std::optional<float> ParseInvariant(std::string_view);
template std::optional<double> ParseInvariant(std::string_view);

template <>
std::optional<bool> ParseInvariant<bool>(std::string_view text) {
    const std::string word = Lowered(Trimmed(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace tusk::framework
