/// A decimal number of 28 significant digits, in which 0.1 is exactly a tenth. It is a plain value.
/// Every result is the exact one, rounded once; a half goes to the even neighbour.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tusk::framework {

class Decimal {
public:
    static constexpr int kPrecision = 28;

    enum class Rounding { HalfToEven, HalfAwayFromZero, TowardZero };

    Decimal() = default;
    explicit Decimal(std::int64_t whole);

    /// Digits with an optional sign and point, and space around them.
    static std::optional<Decimal> Parse(std::string_view text);

    /// The digits that the value can vouch for: the fewest that name the float, or 15 of the double.
    /// What is not finite gives zero.
    static Decimal FromFloat(float value);
    static Decimal FromDouble(double value);

    /// 10 to a power that need not be whole, to 15 digits.
    static Decimal Exp10(long double power);

    int Sign() const;
    Decimal Abs() const { return Sign() < 0 ? -*this : *this; }

    /// The place of its first digit: 3 for 123.4, 0 for 0.5 and for zero, -1 for 0.05.
    std::int64_t Magnitude() const;

    /// Of its absolute value, which must not be zero.
    long double Log10() const;

    /// Times 10 to that power.
    Decimal Shifted(std::int64_t places) const;
    Decimal Rounded(int decimals, Rounding rounding = Rounding::HalfToEven) const;
    Decimal Raised(std::uint32_t power) const;
    /// Of its absolute value.
    Decimal Sqrt() const;

    /// All its digits, without an exponent and without zeros at the end of the fraction.
    std::string ToString() const;

    Decimal operator-() const;
    Decimal operator+(const Decimal& other) const;
    Decimal operator-(const Decimal& other) const { return *this + -other; }
    Decimal operator*(const Decimal& other) const;

    /// The divisor must not be zero. A remainder has the sign of the dividend.
    Decimal operator/(const Decimal& divisor) const;
    Decimal operator%(const Decimal& divisor) const;

    bool operator==(const Decimal&) const = default;
    std::strong_ordering operator<=>(const Decimal& other) const { return (*this - other).Sign() <=> 0; }

private:
    /// The same number with digits of any length, in which the arithmetic is done.
    struct Exact;

    // The value is (high * 10^14 + low) * 10^exponent. The digits never end in a zero, so that equal
    // numbers have equal fields.
    std::int64_t high = 0;
    std::int64_t low = 0;
    std::int64_t exponent = 0;
};

}  // namespace tusk::framework
