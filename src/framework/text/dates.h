/// Dates as text, in a pattern such as "dd/MM/yyyy". The fields are yyyy, MM, dd, HH, mm and ss; any other
/// character stands for itself.
#pragma once

#include "platform/calendar.h"

namespace tusk::framework {

std::string FormatDate(DateTime moment, std::string_view pattern);

/// Nothing unless the text fits the pattern exactly and that date exists. Without a time it is midnight.
std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern);

}  // namespace tusk::framework
