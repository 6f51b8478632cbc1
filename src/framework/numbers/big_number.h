/// Numbers that outgrow every built-in type, as a mantissa times a power of ten. Both are plain values:
/// BigNumberAlpha is the small one for storing, and BigNumberBeta the one for calculating and showing.
#pragma once

#include "framework/numbers/decimal.h"

namespace tusk::framework {

/// `readableValue` times 10^`pow`, with as many digits in the float as it may hold.
struct BigNumberAlpha {
    static constexpr int MAX_READ_LENGTH = 12;
    static constexpr float MAX_READ_VALUE = 999'999'999'999.f;

    BigNumberAlpha() = default;
    /// A value that is not finite gives zero.
    explicit BigNumberAlpha(float value, int power = 0);

    float readableValue = 0;
    int pow = 0;
    int valueLength = 1;
};

/// `readableValue` times 10^`pow`: either a value of up to 15 whole digits with a power of 0, or 15
/// digits and a positive power. What cannot be done is logged as an error, and the work goes on.
class BigNumberBeta {
public:
    static constexpr int MAX_READ_LENGTH = 15;
    static constexpr std::int64_t MAX_READ_VALUE = 999'999'999'999'999;

    /// Growth stops here, where a number can still be written out in full.
    static constexpr int kMaxPow = 1'000'000;

    // These conversions are implicit, so that every operation takes any kind of number.
    BigNumberBeta() = default;
    BigNumberBeta(int value) : BigNumberBeta(Decimal(value)) {}
    BigNumberBeta(std::int64_t value) : BigNumberBeta(Decimal(value)) {}
    BigNumberBeta(float value);
    BigNumberBeta(double value);
    BigNumberBeta(const BigNumberAlpha& alpha);

    explicit BigNumberBeta(const Decimal& value, int power = 0);
    /// So many of a unit, such as "K" or "aa".
    BigNumberBeta(const Decimal& value, std::string_view unit);
    /// Of a longer whole part only the first 15 characters count. Unreadable text gives zero.
    explicit BigNumberBeta(std::string_view text);

    template <class T>
    static BigNumberBeta Create(const T& value) {
        return BigNumberBeta(value);
    }
    static BigNumberBeta One() { return 1; }
    static BigNumberBeta Two() { return 2; }
    static BigNumberBeta Ten() { return 10; }
    static BigNumberBeta OneHundred() { return 100; }

    // These change the number itself.
    BigNumberBeta& Add(const BigNumberBeta& other) { return Assign(Value() + other.Value()); }
    BigNumberBeta& Subtract(const BigNumberBeta& other) { return Assign(Value() - other.Value()); }
    BigNumberBeta& Multiply(const BigNumberBeta& other) { return Assign(Value() * other.Value()); }
    BigNumberBeta& Divide(const BigNumberBeta& other);
    /// For a negative number, the whole part of the power decides the sign.
    BigNumberBeta& Pow(float power);
    BigNumberBeta& Sqrt();
    /// Restores the form described above, after the fields were written directly.
    BigNumberBeta& ConvertMaximum() { return Assign(Value()); }

    // These make a new one.
    BigNumberBeta Mod(const BigNumberBeta& divisor) const;
    static BigNumberBeta Pow(BigNumberBeta number, int power) {
        return number.Pow(static_cast<float>(power));
    }
    static BigNumberBeta Sqrt(BigNumberBeta number) { return number.Sqrt(); }
    static BigNumberBeta Lg(const BigNumberBeta& number, float base);
    static BigNumberBeta Max(const BigNumberBeta& a, const BigNumberBeta& b) { return a > b ? a : b; }
    /// Uniformly between the two, in either order.
    static BigNumberBeta Random(const BigNumberBeta& a, const BigNumberBeta& b);

    static void ConvertMaximum(BigNumberBeta& number) { number.ConvertMaximum(); }

    /// -1, 0 or 1.
    int CompareTo(const BigNumberBeta& other) const { return (Value() - other.Value()).Sign(); }
    bool GreaterThan(const BigNumberBeta& other) const { return CompareTo(other) > 0; }
    bool HasValue() const { return readableValue.Sign() > 0; }
    bool IsTooSmallTo(const BigNumberBeta& other) const { return other.Length() - Length() > 9; }
    bool operator==(const BigNumberBeta& other) const { return CompareTo(other) == 0; }
    std::strong_ordering operator<=>(const BigNumberBeta& other) const { return CompareTo(other) <=> 0; }

    /// How many digits it has before the point.
    int Length() const { return pow + valueLength; }
    /// The same for a double rounded to a whole number.
    static int GetLength(double value);

    /// The whole part, or the type's largest value if that does not fit.
    int ToInt() const;
    std::int64_t ToLong() const;

    /// "1234567", "1234.57E+3" and "1.23M".
    std::string GetString(bool stripDecimal = true) const;
    std::string GetNotationString() const;
    std::string GetKKKString() const;
    std::string ToString() const { return GetString(true); }

    /// K, M, B and T, then AA to ZZ, then AAA and so on, a step for every three digits.
    std::string GetKKKUnit() const;
    static int GetPowFromUnit(std::string_view unit);

    Decimal readableValue;
    int pow = 0;
    int valueLength = 1;

private:
    Decimal Value() const { return readableValue.Shifted(pow); }
    BigNumberBeta& Assign(const Decimal& value);
};

BigNumberBeta operator+(BigNumberBeta left, const BigNumberBeta& right);
BigNumberBeta operator-(BigNumberBeta left, const BigNumberBeta& right);
BigNumberBeta operator*(BigNumberBeta left, const BigNumberBeta& right);
BigNumberBeta operator/(BigNumberBeta left, const BigNumberBeta& right);
BigNumberBeta operator%(const BigNumberBeta& left, const BigNumberBeta& right);
/// Raises to a power. It binds more loosely than the others, so put it in brackets.
BigNumberBeta operator^(BigNumberBeta left, float power);

/// The same styles for numbers that are already text, or are floats.
namespace BigNumberHelper {

/// Four whole digits and an exponent: "1234.56E+05". Unreadable text gives "0".
std::string ToNotation(std::string_view number, int lengthAfterDot);

/// The first `maxDigits` digits and a unit, cut off and not rounded: "1.23K".
std::string ToKKKNumber(std::string_view digits, int maxDigits);
std::string ToKKKNumber(float value, int maxDigits);

int GetLength(float value);
std::string_view RemoveDecimalPart(std::string_view number);

}  // namespace BigNumberHelper
}  // namespace tusk::framework
