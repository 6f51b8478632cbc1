#include "framework/text/dates.h"

namespace tusk::framework {
namespace {

/// Every field has a fixed width, so any pattern is only a rearrangement of this one.
constexpr std::string_view kIsoPattern = "yyyy-MM-ddTHH:mm:ss";
constexpr std::string_view kFields[] = {"yyyy", "MM", "dd", "HH", "mm", "ss"};

/// Copies each field that both patterns have from one text to the other.
std::string Rearrange(std::string_view from, std::string_view fromPattern, std::string to,
                      std::string_view toPattern) {
    for (const std::string_view field : kFields) {
        const size_t source = fromPattern.find(field), target = toPattern.find(field);
        if (source == std::string_view::npos || target == std::string_view::npos) continue;
        to.replace(target, field.size(), from.substr(source, field.size()));
    }
    return to;
}

}  // namespace

std::string FormatDate(DateTime moment, std::string_view pattern) {
    return Rearrange(moment.ToIso(), kIsoPattern, std::string(pattern), pattern);
}

std::optional<DateTime> ParseDate(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    const auto moment = DateTime::FromIso(Rearrange(text, pattern, "0001-01-01T00:00:00", kIsoPattern));
    return moment && FormatDate(*moment, pattern) == text ? moment : std::nullopt;
}

}  // namespace tusk::framework
