/// Odd jobs on text. Nothing here has state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tusk::framework::MiscHelper {

struct NumberAndString {
    std::string numberPart;
    std::string stringPart;
};

/// The first number in the text, sign, fraction and exponent included, and the text without it.
NumberAndString SeparateStringAndNum(std::string_view text);

/// Leaves out the entries that are empty.
std::string JoinString(std::string_view separator, const std::vector<std::string>& entries);

/// Character by character, so that UTF-8 stays UTF-8.
void Reverse(std::string& text);

/// Hands the heap's free memory back to the system.
void CollectGC();

}  // namespace tusk::framework::MiscHelper
