#include "framework/numbers/big_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/text/invariant.h"

namespace tusk::framework {
namespace {

/// Well past the largest number, on either side of 1.
constexpr long double kOutOfRange = 2.L * BigNumberBeta::kMaxPow;

void LogUnconvertible(const auto& value) {
    LogError("Could not convert value {}", value);
}

Decimal RaisePositive(const Decimal& base, float power) {
    const long double digits = base.Log10() * power;
    const bool isWhole = power == std::trunc(power) && power < 1e9f;
    if (isWhole && std::abs(digits) < kOutOfRange) return base.Raised(static_cast<std::uint32_t>(power));
    return Decimal::Exp10(std::clamp(digits, -kOutOfRange, kOutOfRange));
}

template <class Whole>
Whole ToWhole(const BigNumberBeta& number) {
    const Decimal whole = number.readableValue.Shifted(number.pow).Rounded(0, Decimal::Rounding::TowardZero);
    const std::string digits = whole.ToString();
    if (const auto value = ParseInvariant<Whole>(digits)) return *value;
    if (number.pow == 0) {
        LogError("Value is too big that can not be Integer!");
    } else {
        LogError("Value is invalid, can not be Integer! {}", digits);
    }
    return std::numeric_limits<Whole>::max();
}

}  // namespace

BigNumberAlpha::BigNumberAlpha(float value, int power) {
    if (value == 0 || !std::isfinite(value)) return;
    for (; std::abs(value) > MAX_READ_VALUE && power < std::numeric_limits<int>::max(); ++power) value /= 10;
    for (; std::abs(value) < MAX_READ_VALUE / 10 && power > 0; --power) value *= 10;
    readableValue = power < 0 ? static_cast<float>(value * std::pow(10., power)) : value;
    pow = std::max(power, 0);
    valueLength = BigNumberBeta::GetLength(readableValue);
}

BigNumberBeta::BigNumberBeta(float value) : BigNumberBeta(Decimal::FromFloat(value)) {
    if (!std::isfinite(value)) LogUnconvertible(value);
}

BigNumberBeta::BigNumberBeta(double value) : BigNumberBeta(Decimal::FromDouble(value)) {
    if (!std::isfinite(value)) LogUnconvertible(value);
}

BigNumberBeta::BigNumberBeta(const BigNumberAlpha& alpha)
    : BigNumberBeta(Decimal::FromFloat(alpha.readableValue), alpha.pow) {}

BigNumberBeta::BigNumberBeta(const Decimal& value, int power) {
    Assign(value.Shifted(power));
}

BigNumberBeta::BigNumberBeta(const Decimal& value, std::string_view unit)
    : BigNumberBeta(value, GetPowFromUnit(unit)) {}

BigNumberBeta::BigNumberBeta(std::string_view text) {
    if (text.empty()) return;
    const std::string_view whole = BigNumberHelper::RemoveDecimalPart(text);
    const std::int64_t excess = std::max<std::int64_t>(std::ssize(whole) - MAX_READ_LENGTH, 0);
    if (const auto mantissa = Decimal::Parse(excess > 0 ? whole.substr(0, MAX_READ_LENGTH) : text)) {
        Assign(mantissa->Shifted(excess));
    } else {
        LogUnconvertible(whole);
    }
}

BigNumberBeta& BigNumberBeta::Assign(const Decimal& value) {
    std::int64_t power = std::max<std::int64_t>(value.Magnitude() - MAX_READ_LENGTH, 0);
    if (value.Abs().Shifted(-power) > Decimal(MAX_READ_VALUE)) ++power;

    if (power > kMaxPow) {
        LogError("Value is too big, and is held at the largest number!");
        return Assign(Decimal(MAX_READ_VALUE * value.Sign()).Shifted(kMaxPow));
    }
    readableValue = value.Shifted(-power).Rounded(Decimal::kPrecision);
    pow = static_cast<int>(power);
    valueLength = std::max(static_cast<int>(readableValue.Rounded(0).Magnitude()), 1);
    return *this;
}

BigNumberBeta& BigNumberBeta::Divide(const BigNumberBeta& other) {
    if (readableValue.Sign() == 0) return *this;
    if (other.readableValue.Sign() != 0) return Assign(Value() / other.Value());
    LogError("Could not divide to Zero!");
    return *this;
}

BigNumberBeta& BigNumberBeta::Pow(float power) {
    if (power == 0) return *this = One();
    if (!std::isfinite(power)) {
        LogUnconvertible(power);
        return *this;
    }
    if (readableValue.Sign() == 0) return power > 0 ? *this : *this = One() / *this;

    Decimal result = RaisePositive(Value().Abs(), std::abs(power));
    if (power < 0) result = Decimal(1) / result;
    const bool isOdd = std::fmod(std::trunc(power), 2.f) != 0;
    return Assign(readableValue.Sign() < 0 && isOdd ? -result : result);
}

BigNumberBeta& BigNumberBeta::Sqrt() {
    if (readableValue.Sign() >= 0) return Assign(Value().Sqrt());
    LogError("Could not take the root of a negative value!");
    return *this;
}

BigNumberBeta BigNumberBeta::Mod(const BigNumberBeta& divisor) const {
    if (divisor.readableValue.Sign() != 0) return BigNumberBeta(Value() % divisor.Value());
    LogError("Could not divide to Zero!");
    return {};
}

BigNumberBeta BigNumberBeta::Lg(const BigNumberBeta& number, float base) {
    if (base == 1 || !(base > 0) || !number.HasValue()) {
        LogError("Infinity");
        return {};
    }
    return static_cast<double>(number.Value().Log10() / std::log10(static_cast<long double>(base)));
}

BigNumberBeta BigNumberBeta::Random(const BigNumberBeta& a, const BigNumberBeta& b) {
    const Decimal low = std::min(a.Value(), b.Value());
    const Decimal high = std::max(a.Value(), b.Value());
    return BigNumberBeta(low + (high - low) * Decimal::FromDouble(Use<tusk::Random>().Unit()));
}

int BigNumberBeta::GetLength(double value) {
    // Counted in the text, since the logarithm of fifteen nines already rounds up to 15.
    return std::isfinite(value) ? static_cast<int>(fmt::formatted_size("{:.0f}", std::abs(value))) : 1;
}

int BigNumberBeta::ToInt() const {
    return ToWhole<int>(*this);
}

std::int64_t BigNumberBeta::ToLong() const {
    return ToWhole<std::int64_t>(*this);
}

BigNumberBeta operator+(BigNumberBeta left, const BigNumberBeta& right) {
    return left.Add(right);
}

BigNumberBeta operator-(BigNumberBeta left, const BigNumberBeta& right) {
    return left.Subtract(right);
}

BigNumberBeta operator*(BigNumberBeta left, const BigNumberBeta& right) {
    return left.Multiply(right);
}

BigNumberBeta operator/(BigNumberBeta left, const BigNumberBeta& right) {
    return left.Divide(right);
}

BigNumberBeta operator%(const BigNumberBeta& left, const BigNumberBeta& right) {
    return left.Mod(right);
}

BigNumberBeta operator^(BigNumberBeta left, float power) {
    return left.Pow(power);
}

}  // namespace tusk::framework
