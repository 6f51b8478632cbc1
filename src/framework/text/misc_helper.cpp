/*
 * Picks a number out of text, joins and reverses text and trims the heap, with Replaced and
 * Characters doing the cutting.
 */
#include "framework/text/misc_helper.h"

#include <malloc.h>

#include <algorithm>

#include "framework/text/invariant.h"

namespace tusk::framework::MiscHelper {
namespace {

constexpr std::string_view kDigits = "0123456789";

/// Scanned by hand: std::regex recurses for every character, and a long run of digits would overflow
/// the stack.
std::string_view FirstNumber(std::string_view text) {
    const auto is = [text](size_t at, std::string_view set) {
        return at < text.size() && set.find(text[at]) != std::string_view::npos;
    };
    const auto pastDigits = [text](size_t at) {
        return std::min(text.find_first_not_of(kDigits, at), text.size());
    };

    size_t begin = text.find_first_of(kDigits);
    if (begin == std::string_view::npos) return {};
    size_t end = pastDigits(begin);

    // A dot before the first digit makes that run the fraction, so ".5.3" gives ".5". Otherwise a
    // dot counts when a digit follows it, and "5." gives "5".
    if (begin > 0 && is(begin - 1, ".")) {
        --begin;
    } else if (is(end, ".") && is(end + 1, kDigits)) {
        end = pastDigits(end + 1);
    }
    if (begin > 0 && is(begin - 1, "+-")) --begin;

    // In "2e-3" the exponent's digits start at 3, past the sign. In "2em" none follow the letter,
    // so the number stays "2".
    const size_t exponent = end + (is(end + 1, "+-") ? 2 : 1);
    if (is(end, "eE") && is(exponent, kDigits)) end = pastDigits(exponent);
    return text.substr(begin, end - begin);
}

}  // namespace

NumberAndString SeparateStringAndNum(std::string_view text) {
    const std::string_view number = FirstNumber(text);
    // Without a digit in the text `number` is empty, and Replaced then returns the text whole.
    return {std::string(number), Replaced(text, number, "")};
}

std::string JoinString(std::string_view separator, const std::vector<std::string>& entries) {
    std::string joined;
    for (const std::string& entry : entries) {
        if (!joined.empty() && !entry.empty()) joined += separator;
        joined += entry;
    }
    return joined;
}

void Reverse(std::string& text) {
    std::vector<std::string_view> characters = Characters(text);
    std::ranges::reverse(characters);
    std::string reversed;
    for (const std::string_view character : characters) reversed += character;
    // The characters are views into `text`, so it is overwritten once they have all been copied.
    text = std::move(reversed);
}

void CollectGC() {
    malloc_trim(0);
}

}  // namespace tusk::framework::MiscHelper
