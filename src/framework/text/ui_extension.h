/// Turns values into the text that a screen or a server wants. Nothing here has state.
#pragma once

#include <vector>

#include "platform/calendar.h"

namespace tusk::framework::UIExtension {

/// Percent-encodes the space and the punctuation that means something in an address, and nothing else.
std::string EncodeString(std::string_view input);

/// From "2026-03-01T12:00:00" to "01/03/2026", and back. Unreadable text is logged and returned as it is;
/// `indexDebug` goes into that message.
std::string DateTimeToDate(std::string_view input, int indexDebug = 0);
std::string BadDateToGoodDate(std::string_view input);
std::string DateTimeToString(DateTime time);

/// "1,234,567". Zero is the empty text.
std::string IntoNumberText(std::int64_t input);

/// Key, value, key, value... as one JSON object. A blank value, or a key or value that is not UTF-8, is
/// logged and left out, and a key without a value gives nothing.
std::optional<std::string> toJSON(const std::vector<std::string>& input);

/// Vietnamese without its marks. ToPrint also takes those that are written as characters of their own.
std::string RemoveSign4VietnameseString(std::string_view text);
std::string ToPrint(std::string_view input);

}  // namespace tusk::framework::UIExtension
