/*
 * Converts dates, numbers, key and value lists and Vietnamese text into the forms that are shown
 * or sent. Dates pass through DateTime, between ISO text and one fixed day pattern. ToPrint first
 * strips marks that stand apart from their letters, then leaves the precomposed letters to
 * RemoveSign4VietnameseString.
 */
#include "framework/text/ui_extension.h"

#include "engine/core/log.h"
#include "foundation/json_helper.h"
#include "framework/text/dates.h"
#include "framework/text/invariant.h"

namespace tusk::framework::UIExtension {
namespace {

// The percent sign is in the set, so text that is already encoded gets encoded again: "%20"
// becomes "%2520".
constexpr std::string_view kReserved = "%!# $&'()*+,-/:;=?@[]";
constexpr std::string_view kDayPattern = "dd/MM/yyyy";
constexpr std::string_view kNotADate = "the text is not a valid date";

struct MarkedLetters {
    std::string_view base, forms;
};

// Each form has to be a single precomposed character. Characters cuts the list up, so a separate
// mark in it would itself be replaced by the base letter.
constexpr MarkedLetters VietnameseSigns[] = {
    {"a", "áàạảãâấầậẩẫăắằặẳẵ"},
    {"A", "ÁÀẠẢÃÂẤẦẬẨẪĂẮẰẶẲẴ"},
    {"e", "éèẹẻẽêếềệểễ"},
    {"E", "ÉÈẸẺẼÊẾỀỆỂỄ"},
    {"o", "óòọỏõôốồộổỗơớờợởỡ"},
    {"O", "ÓÒỌỎÕÔỐỒỘỔỖƠỚỜỢỞỠ"},
    {"u", "úùụủũưứừựửữ"},
    {"U", "ÚÙỤỦŨƯỨỪỰỬỮ"},
    {"i", "íìịỉĩ"},
    {"I", "ÍÌỊỈĨ"},
    {"d", "đ"},
    {"D", "Đ"},
    {"y", "ýỳỵỷỹ"},
    {"Y", "ÝỲỴỶỸ"},
};

/// A mark that follows its letter as a separate character, and the letters that it is taken off.
constexpr struct {
    std::string_view mark, letters;
} kLooseMarks[] = {{"\u0301", "âÂăĂêÊoO"}, {"\u0323", "âÂăĂoO"}};

/// These are taken off any letter.
constexpr std::string_view kDroppedMarks[] = {"\u0300", "\u02c6", "\u0306"};

std::string Quoted(std::string_view text) {
    return JsonHelper::Dump(Json(text));
}

}  // namespace

std::string EncodeString(std::string_view input) {
    return PercentEncoded(input,
                          [](char letter) { return kReserved.find(letter) != std::string_view::npos; });
}

std::string DateTimeToDate(std::string_view input, int indexDebug) {
    // Blank text gives the empty text without a log entry, whereas BadDateToGoodDate logs it.
    if (Trimmed(input).empty()) return {};
    if (const auto moment = DateTime::FromIso(input)) return FormatDate(*moment, kDayPattern);
    LogError("{}index:{}___{}", input, indexDebug, kNotADate);
    return std::string(input);
}

std::string BadDateToGoodDate(std::string_view input) {
    if (const auto moment = ParseDate(input, kDayPattern)) return moment->ToIso();
    LogError("___{}", kNotADate);
    return std::string(input);
}

std::string DateTimeToString(DateTime time) {
    return time.ToIso();
}

std::string IntoNumberText(std::int64_t input) {
    if (input == 0) return {};
    std::string text = ToInvariant(input);
    const int firstDigit = input < 0 ? 1 : 0;
    // Working from the right keeps the positions still to come valid. For "-123456" a comma goes
    // in at 4, and the loop stops at 1, so none follows the sign. The index is signed, since a
    // short text makes it negative.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::optional<std::string> toJSON(const std::vector<std::string>& input) {
    if (input.size() % 2 != 0) {
        LogError("the key \"{}\" has no value", input.back());
        return std::nullopt;
    }
    std::string members;
    for (size_t at = 0; at < input.size(); at += 2) {
        const std::string_view key = Trimmed(input[at]), value = Trimmed(input[at + 1]);
        if (value.empty()) {
            LogError("null");
        } else if (!JsonHelper::IsUtf8(key) || !JsonHelper::IsUtf8(value)) {
            LogError("the key \"{}\" is left out, since it or its value is not UTF-8", key);
        } else {
            // The comma depends on what has been written, so a pair that was left out leaves no
            // gap. A repeated key is written again.
            members += (members.empty() ? "" : ",") + Quoted(key) + ":" + Quoted(value);
        }
    }
    return "{" + members + "}";
}

std::string RemoveSign4VietnameseString(std::string_view text) {
    std::string plain(text);
    for (const auto& [base, forms] : VietnameseSigns) {
        for (const std::string_view form : Characters(forms)) plain = Replaced(plain, form, base);
    }
    return plain;
}

std::string ToPrint(std::string_view input) {
    LogError("Input {}", input);
    std::string text(input);
    // This has to come before the precomposed letters are replaced: "â" followed by U+0301 becomes
    // "â" and later "a", but a plain "a" is not in these lists and would keep the mark.
    for (const auto& [mark, letters] : kLooseMarks) {
        for (const std::string_view letter : Characters(letters)) {
            text = Replaced(text, std::string(letter).append(mark), letter);
        }
    }
    for (const std::string_view mark : kDroppedMarks) text = Replaced(text, mark, "");
    return RemoveSign4VietnameseString(text);
}

}  // namespace tusk::framework::UIExtension
