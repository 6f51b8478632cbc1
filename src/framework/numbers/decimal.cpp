#include "framework/numbers/decimal.h"

#include <fmt/core.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <cmath>

#include "framework/text/invariant.h"

namespace tusk::framework {
namespace {

namespace mp = boost::multiprecision;
using Integer = mp::number<mp::cpp_int_backend<>, mp::et_off>;

constexpr std::int64_t kHalfBase = 100'000'000'000'000;

/// How far a division or a root is carried, so that more digits come out than are kept.
constexpr std::int64_t kWorkingDigits = 2 * Decimal::kPrecision + 4;

Integer PowerOfTen(std::int64_t power) {
    return mp::pow(Integer(10), static_cast<unsigned>(power));
}

std::int64_t CountDigits(const Integer& digits) {
    return digits == 0 ? 0 : std::ssize(mp::abs(digits).str());
}

/// Reads what fmt writes for a finite number, such as "1.5" or "2.5e+30".
Decimal ParseScientific(std::string_view text) {
    const size_t mark = text.find('e');
    const int power = mark == std::string_view::npos ? 0 : ParseInvariant<int>(text.substr(mark + 1)).value();
    return Decimal::Parse(text.substr(0, mark)).value().Shifted(power);
}

}  // namespace

struct Decimal::Exact {
    static Exact Of(const Decimal& number) {
        return {Integer(number.high) * kHalfBase + number.low, number.exponent};
    }

    /// A result that was cut short. One more digit stands for whatever was cut, so that it rounds as
    /// the whole would have.
    static Exact Truncated(const Integer& digits, std::int64_t exponent, bool somethingCut) {
        return {digits * 10 + (somethingCut ? digits.sign() : 0), exponent - 1};
    }

    /// Its digits when written with a lower exponent.
    Integer DigitsAt(std::int64_t lower) const { return digits * PowerOfTen(exponent - lower); }

    Exact WithoutLast(std::int64_t count, Rounding rounding) const {
        if (count <= 0) return *this;
        if (count > CountDigits(digits)) return {0, 0};

        const Integer unit = PowerOfTen(count);
        const Integer kept = digits / unit;
        const Integer twiceTheRest = 2 * mp::abs(digits % unit);
        const bool halfGoesUp = rounding == Rounding::HalfAwayFromZero || kept % 2 != 0;
        const bool goesUp =
            rounding != Rounding::TowardZero && (twiceTheRest > unit || (twiceTheRest == unit && halfGoesUp));
        return {goesUp ? kept + digits.sign() : kept, exponent + count};
    }

    Decimal ToDecimal() const {
        Exact rounded = WithoutLast(CountDigits(digits) - kPrecision, Rounding::HalfToEven);
        Decimal number;
        if (rounded.digits == 0) return number;
        for (; rounded.digits % 10 == 0; ++rounded.exponent) rounded.digits /= 10;
        number.high = static_cast<std::int64_t>(rounded.digits / kHalfBase);
        number.low = static_cast<std::int64_t>(rounded.digits % kHalfBase);
        number.exponent = rounded.exponent;
        return number;
    }

    Integer digits;
    std::int64_t exponent;
};

Decimal::Decimal(std::int64_t whole) : Decimal(Exact{whole, 0}.ToDecimal()) {}

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    text = Trimmed(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    const size_t point = std::min(text.find('.'), text.size());
    std::string digits(text);
    digits.erase(point, 1);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;

    // However long the text is, only the digits that can matter are converted.
    const size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return Decimal();
    const std::string head = digits.substr(first, kPrecision + 1);
    const size_t end = first + head.size();
    const bool somethingCut = digits.find_first_not_of('0', end) != std::string::npos;
    const auto power = static_cast<std::int64_t>(point) - static_cast<std::int64_t>(end);
    const Decimal number = Exact::Truncated(Integer(head), power, somethingCut).ToDecimal();
    return negative ? -number : number;
}

Decimal Decimal::FromFloat(float value) {
    return std::isfinite(value) ? ParseScientific(fmt::format("{}", value)) : Decimal();
}

Decimal Decimal::FromDouble(double value) {
    return std::isfinite(value) ? ParseScientific(fmt::format("{:.14e}", value)) : Decimal();
}

Decimal Decimal::Exp10(long double power) {
    const long double whole = std::floor(power);
    return FromDouble(static_cast<double>(std::pow(10.L, power - whole))).Shifted(std::llrint(whole));
}

int Decimal::Sign() const {
    // The digits do not end in a zero, so the low half is zero only when all of it is.
    return (low > 0) - (low < 0);
}

std::int64_t Decimal::Magnitude() const {
    return CountDigits(Exact::Of(*this).digits) + exponent;
}

long double Decimal::Log10() const {
    return std::log10(std::abs(static_cast<long double>(high) * kHalfBase + low)) + exponent;
}

Decimal Decimal::Shifted(std::int64_t places) const {
    Decimal shifted = *this;
    if (Sign() != 0) shifted.exponent += places;
    return shifted;
}

Decimal Decimal::Rounded(int decimals, Rounding rounding) const {
    return Exact::Of(*this).WithoutLast(-exponent - decimals, rounding).ToDecimal();
}

Decimal Decimal::Raised(std::uint32_t power) const {
    Decimal result(1);
    for (Decimal square = *this; power > 0; power /= 2, square = square * square) {
        if (power % 2 != 0) result = result * square;
    }
    return result;
}

Decimal Decimal::Sqrt() const {
    // Only an even exponent can be halved.
    const std::int64_t lower = exponent - kWorkingDigits - (exponent % 2 != 0 ? 1 : 0);
    const Integer square = Exact::Of(Abs()).DigitsAt(lower);
    const Integer root = mp::sqrt(square);
    return Exact::Truncated(root, lower / 2, root * root != square).ToDecimal();
}

std::string Decimal::ToString() const {
    std::string text = Exact::Of(Abs()).digits.str();
    if (exponent >= 0) {
        text.append(exponent, '0');
    } else {
        const auto decimals = static_cast<size_t>(-exponent);
        if (text.size() <= decimals) text.insert(0, decimals + 1 - text.size(), '0');
        text.insert(text.size() - decimals, 1, '.');
    }
    return Sign() < 0 ? '-' + text : text;
}

Decimal Decimal::operator-() const {
    Decimal negated = *this;
    negated.high = -high;
    negated.low = -low;
    return negated;
}

Decimal Decimal::operator+(const Decimal& other) const {
    // A term far below the other's last digit changes nothing, and lining the two up could take
    // millions of digits.
    if (Sign() == 0) return other;
    if (other.Sign() == 0 || exponent - other.exponent > kWorkingDigits) return *this;
    if (other.exponent - exponent > kWorkingDigits) return other;

    const std::int64_t lower = std::min(exponent, other.exponent);
    return Exact{Exact::Of(*this).DigitsAt(lower) + Exact::Of(other).DigitsAt(lower), lower}.ToDecimal();
}

Decimal Decimal::operator*(const Decimal& other) const {
    return Exact{Exact::Of(*this).digits * Exact::Of(other).digits, exponent + other.exponent}.ToDecimal();
}

Decimal Decimal::operator/(const Decimal& divisor) const {
    const std::int64_t lower = exponent - kWorkingDigits;
    Integer quotient, rest;
    mp::divide_qr(Exact::Of(*this).DigitsAt(lower), Exact::Of(divisor).digits, quotient, rest);
    return Exact::Truncated(quotient, lower - divisor.exponent, rest != 0).ToDecimal();
}

Decimal Decimal::operator%(const Decimal& divisor) const {
    if (Abs() < divisor.Abs()) return *this;

    // The dividend's zeros may be far too many to write out, so they are reduced on their own.
    const std::int64_t lower = std::min(exponent, divisor.exponent);
    const Integer modulus = Exact::Of(divisor.Abs()).DigitsAt(lower);
    const Integer zeros = mp::powm(Integer(10), Integer(exponent - lower), modulus);
    return Exact{Exact::Of(*this).digits * zeros % modulus, lower}.ToDecimal();
}

}  // namespace tusk::framework
