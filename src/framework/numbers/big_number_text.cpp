// How big numbers are shown: in full, with an exponent, or with a unit.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/numbers/big_number.h"
#include "framework/text/invariant.h"

namespace tusk::framework {
namespace {

constexpr std::string_view kShortUnits = "KMBT";
constexpr int kLetters = 26;

/// The digits before the first thousands separator.
int LeadingDigits(std::int64_t length) {
    return static_cast<int>((length - 1) % 3) + 1;
}

std::string UnitFor(std::int64_t length) {
    const std::int64_t thousands = (length - 1) / 3;
    if (thousands == 0) return {};
    if (thousands <= std::ssize(kShortUnits)) return {kShortUnits[thousands - 1]};
    const std::int64_t step = thousands - std::ssize(kShortUnits) - 1;
    return std::string(step / kLetters + 2, static_cast<char>('A' + step % kLetters));
}

std::string WithTwoDecimals(std::string_view number) {
    return Decimal::Parse(number).value_or(Decimal()).Rounded(2).ToString();
}

}  // namespace

std::string BigNumberBeta::GetString(bool stripDecimal) const {
    if (Length() < 4) return readableValue.Rounded(stripDecimal ? 0 : 2).ToString();
    if (pow > 0) return Value().Rounded(0, Decimal::Rounding::TowardZero).ToString();
    return (stripDecimal ? Value().Rounded(0, Decimal::Rounding::HalfAwayFromZero) : Value()).ToString();
}

std::string BigNumberBeta::GetNotationString() const {
    if (Length() < 6) return readableValue.Rounded(2).ToString();
    const int exponent = Length() - (pow > 0 ? 1 : 3);
    return fmt::format("{}E+{}", Value().Shifted(-exponent).Rounded(2).ToString(), exponent);
}

std::string BigNumberBeta::GetKKKString() const {
    if (Length() < 4) return readableValue.Rounded(0).ToString();
    const int leading = LeadingDigits(Length());
    return Value().Shifted(leading - Length()).Rounded(3 - leading).ToString() + GetKKKUnit();
}

std::string BigNumberBeta::GetKKKUnit() const {
    return UnitFor(Length());
}

int BigNumberBeta::GetPowFromUnit(std::string_view unit) {
    if (unit.empty()) return 0;
    const int letter = Lowered(unit.substr(0, 1)).front() - 'a';
    if (letter < 0 || letter >= kLetters) return 0;
    if (unit.size() == 1) {
        const size_t place = kShortUnits.find(static_cast<char>('A' + letter));
        return place == std::string_view::npos ? 0 : 3 * static_cast<int>(place + 1);
    }
    const size_t thousands = kShortUnits.size() + 1 + (unit.size() - 2) * kLetters + letter;
    return static_cast<int>(std::min<size_t>(3 * thousands, std::numeric_limits<int>::max()));
}

namespace BigNumberHelper {

std::string ToNotation(std::string_view number, int lengthAfterDot) {
    constexpr size_t kHead = 4;

    if (const size_t mark = number.find('E'); mark != std::string_view::npos) {
        const std::string_view exponent = number.substr(mark + 1);
        if (!ParseInvariant<int>(exponent)) return "0";
        const bool isSigned = exponent.starts_with('+') || exponent.starts_with('-');
        return fmt::format("{}E{}{}", WithTwoDecimals(number.substr(0, mark)), isSigned ? "" : "+", exponent);
    }

    const std::string_view whole = RemoveDecimalPart(number);
    if (whole.size() <= kHead || !Decimal::Parse(number)) return WithTwoDecimals(number);

    std::string mantissa(whole.substr(0, kHead));
    const std::string_view tail = whole.substr(kHead, std::max(lengthAfterDot, 0));
    if (tail.find_first_not_of('0') != std::string_view::npos) mantissa.append(".").append(tail);
    return fmt::format("{}E+{:02}", mantissa, whole.size() - kHead);
}

std::string ToKKKNumber(std::string_view digits, int maxDigits) {
    if (digits.size() < 4) return std::string(digits);
    const int leading = LeadingDigits(std::ssize(digits));
    std::string text(digits.substr(0, leading));
    if (leading < maxDigits) text.append(".").append(digits.substr(leading, maxDigits - leading));
    return text + UnitFor(std::ssize(digits));
}

std::string ToKKKNumber(float value, int maxDigits) {
    const float size = std::abs(value);
    if (size < 1 || !std::isfinite(size)) return "0";
    const std::string digits =
        Decimal::FromFloat(size).Rounded(0, Decimal::Rounding::HalfAwayFromZero).ToString();
    return (value < 0 ? "-" : "") + (size < 1000 ? digits : ToKKKNumber(digits, maxDigits));
}

int GetLength(float value) {
    if (value == 0 || !std::isfinite(value)) return 1;
    return static_cast<int>(std::log10(std::abs(static_cast<double>(value)))) + 1;
}

std::string_view RemoveDecimalPart(std::string_view number) {
    return number.substr(0, number.find('.'));
}

}  // namespace BigNumberHelper
}  // namespace tusk::framework
