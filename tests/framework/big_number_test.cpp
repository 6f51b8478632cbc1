/*
 * Compares a decimal big number, held as a mantissa and a power of ten, with exact integers, and
 * checks its rounding, texts, limits and logged failures. Random samples exist in both forms, and
 * every operation is carried out on both. Tables of fixed cases then pin down exact results, the
 * normalised parts and the written styles. The last test expects one logged error and a fallback
 * value for each impossible operation.
 */
#include "framework/numbers/big_number.h"

#include <gmock/gmock.h>

#include <boost/multiprecision/cpp_int.hpp>

#include "engine/core/random.h"
#include "support/world_test.h"

namespace tusk::framework {

// Has to be in the type's own namespace, where GoogleTest finds it by argument-dependent lookup.
// It prints the raw parts, so numbers that are written alike can still be told apart.
void PrintTo(const BigNumberBeta& number, std::ostream* out) {
    *out << number.readableValue.ToString() << "e" << number.pow;
}

namespace {

using testing::ElementsAre;
using Big = BigNumberBeta;
using Integer =
    boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;

constexpr float kEndless = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

Big TenTo(int power) {
    return Big(Decimal(1), power);
}

Integer IntegerTenTo(int power) {
    // The power must not be negative: as an unsigned it would become huge.
    return pow(Integer(10), static_cast<unsigned>(power));
}

/// The same whole number twice: as it is tested, and exactly.
struct Sample {
    explicit Sample(Random& random) {
        // The shift binds tighter than the bitwise or. It varies the number of digits, and the
        // final 1 keeps the value from being zero, so each sample can serve as a divisor.
        const auto digits = static_cast<std::int64_t>(random.Next()) >> random.Int(0, 60) | 1;
        const int zeros = random.Int(0, 40);
        big = Big(Decimal(digits), zeros);
        exact = digits * IntegerTenTo(zeros);
    }

    Big big;
    Integer exact;
};

/// Whether the number is the fraction to 26 digits, or to 27 decimals if it is small.
bool IsFraction(const Big& number, const Integer& above, const Integer& below = 1) {
    const Integer scaled(number.readableValue.Shifted(number.pow + 28).ToString());
    // Both sides are compared in units of 10^-28. For 1/3 that is 28 threes, and the tolerance is
    // 33 + 10 = 43 units: the first part is relative, the 10 covers small numbers.
    const Integer wanted = above * IntegerTenTo(28) / below;
    return abs(scaled - wanted) <= abs(wanted) / IntegerTenTo(26) + 10;
}

using BigNumberTest = WorldTest;

TEST_F(BigNumberTest, AgreesWithExactArithmeticOnRandomNumbers) {
    Random random(7);
    for (int round = 0; round < 400; ++round) {
        const Sample a(random), b(random);
        const int power = random.Int(2, 9);
        SCOPED_TRACE(a.exact.str() + " and " + b.exact.str());

        ASSERT_TRUE(IsFraction(a.big + b.big, a.exact + b.exact));
        ASSERT_TRUE(IsFraction(a.big - b.big, a.exact - b.exact));
        ASSERT_TRUE(IsFraction(a.big * b.big, a.exact * b.exact));
        ASSERT_TRUE(IsFraction(a.big / b.big, a.exact, b.exact));
        ASSERT_TRUE(IsFraction(a.big % b.big, a.exact % b.exact));
        ASSERT_TRUE(IsFraction(Big::Pow(a.big, power), pow(a.exact, power)));
        // The factor 10 keeps the root from being whole. The exact side takes it of a number 10^60
        // times as large, which gives 30 more decimals, and divides them off again as 10^30.
        ASSERT_TRUE(IsFraction(Big::Sqrt(a.big * a.big * 10), sqrt(a.exact * a.exact * IntegerTenTo(61)),
                               IntegerTenTo(30)));
        ASSERT_EQ(a.big.CompareTo(b.big), (a.exact - b.exact).sign());
        ASSERT_EQ(a.big.ToString(), a.exact.str());

        // The bounds come in either order, hence the min and max below.
        const Big drawn = Big::Random(a.big, b.big);
        ASSERT_GE(drawn, std::min(a.big, b.big));
        ASSERT_LE(drawn, Big::Max(a.big, b.big));
    }
}

TEST_F(BigNumberTest, SimpleSumsComeOutExactly) {
    // A remainder takes the sign of the dividend, so -10 % 3 is -1. Powers of 10 leave remainders
    // modulo 7 that repeat every six steps, and 900,000 is a multiple of six, so that case gives
    // 1.
    const std::pair<Big, Big> cases[] = {
        {Big(10) % 3, 1},
        {Big(-10) % 3, -1},
        {Big(5.5f) % 2, 1.5f},
        {TenTo(900'000) % 7, 1},
        {Big(0.1f) + 0.2f, Big("0.3")},
        {3.f / Big(4), 0.75f},
        {Big::One() ^ 0.5f, 1},
        {Big(16) ^ 1.5f, 64},
        {TenTo(100) ^ 0.5f, TenTo(50)},
        {Big(-2) ^ 3, -8},
        {Big::Two() ^ -2, 0.25f},
        {Big(-7) ^ 0, 1},
        {Big() ^ 2, 0},
        {Big::One() ^ 1e30f, 1},
        {Big(0.5f) ^ 1e30f, 0},
        {Big::Sqrt(Big(Decimal(4), 20)), Big(Decimal(2), 10)},
        {Big::Lg(TenTo(300), 10), 300},
        {Big::Lg(1024, 2), 10},
        {1e300, TenTo(300)},
        {BigNumberAlpha(5e11f, 9), Big(Decimal(5), 20)},
        {Big(Decimal(1), "aa"), TenTo(15)},
        {Big(Decimal(25), -1), 2.5f},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);

    // Its power of ten is the larger, and yet it is the smaller number.
    EXPECT_LT(Big(BigNumberAlpha(2e11f, 2)), Big::Create("900000000000000"));
    EXPECT_TRUE(Big(5).IsTooSmallTo(TenTo(10)));
    EXPECT_FALSE(Big(5).IsTooSmallTo(TenTo(9)));
}

TEST_F(BigNumberTest, KeepsFifteenDigitsInTheMantissa) {
    // Of the 19 whole digits 15 are kept and four go to the power. They are cut and not rounded:
    // the mantissa ends in 5 although a 6 follows.
    const Big parsed("1234567890123456789.5");
    EXPECT_EQ(parsed.readableValue.ToString(), "123456789012345");
    EXPECT_EQ(parsed.pow, 4);
    EXPECT_EQ(parsed.ToString(), "1234567890123450000");

    const Big largest = Big::MAX_READ_VALUE;
    EXPECT_EQ(std::pair(largest.pow, largest.valueLength), std::pair(0, 15));
    // A mantissa that is already full moves on to the next power.
    EXPECT_EQ((largest + 0.5f).pow, 1);
    EXPECT_EQ((parsed / TenTo(10)).pow, 0);
}

TEST_F(BigNumberTest, AlphaFillsItsFloatBeforeItsPower) {
    // The float takes up to 12 whole digits before the power is used: 5e14 with power 1 becomes
    // 5e11 with power 4. The length counts whole digits only, so -2.5 has one.
    const auto parts = [](float value, int power) {
        const BigNumberAlpha number(value, power);
        return std::tuple(number.readableValue, number.pow, number.valueLength);
    };
    EXPECT_EQ(parts(12, 2), std::tuple(1200.f, 0, 4));
    EXPECT_EQ(parts(-25, -1), std::tuple(-2.5f, 0, 1));
    EXPECT_EQ(parts(5e14f, 1), std::tuple(5e11f, 4, 12));
    for (const float nothing : {0.f, kNaN, kEndless})
        EXPECT_EQ(parts(nothing, INT_MAX), std::tuple(0.f, 0, 1));
    // Moving digits of 1e30 into the power would take it past INT_MAX, so it stays there.
    EXPECT_EQ(BigNumberAlpha(1e30f, INT_MAX).pow, INT_MAX);
}

TEST_F(BigNumberTest, IsWrittenInThreeStyles) {
    const struct {
        Big number;
        const char *whole, *full, *notation, *units;
    } cases[] = {
        {0, "0", "0", "0", "0"},
        {2.5f, "2", "2.5", "2.5", "2"},
        {12.345f, "12", "12.34", "12.34", "12"},
        {1500, "1500", "1500", "1500", "1.5K"},
        {-1500, "-1500", "-1500", "-1500", "-1.5K"},
        {Big("12344.5"), "12345", "12344.5", "12344.5", "12.3K"},
        {999'999, "999999", "999999", "1000E+3", "1000K"},
        {1'234'567, "1234567", "1234567", "123.46E+4", "1.23M"},
        {Big(Decimal(1234), 12), "1234000000000000", "1234000000000000", "1.23E+15", "1.23AA"},
    };
    // Rounding does not move a number up to the next unit: 999,999 is written as 1000K and not as
    // 1M.
    for (const auto& [number, whole, full, notation, units] : cases) {
        EXPECT_EQ(number.GetString(true), whole);
        EXPECT_EQ(number.GetString(false), full);
        EXPECT_EQ(number.GetNotationString(), notation);
        EXPECT_EQ(number.GetKKKString(), units);
    }

    // Units are three powers apart. Double letters start at 15, so ZZ is 15 + 25 * 3 = 90, and
    // triple letters follow at 93.
    const std::pair<int, const char*> units[] = {{0, ""},    {3, "K"},   {9, "B"},   {12, "T"},
                                                 {15, "AA"}, {18, "BB"}, {90, "ZZ"}, {93, "AAA"}};
    for (const auto& [power, unit] : units) {
        // Two powers higher is still the same unit: 10^5 is counted in K.
        EXPECT_EQ(TenTo(power + 2).GetKKKUnit(), unit);
        EXPECT_EQ(Big::GetPowFromUnit(unit), power);
    }
    EXPECT_EQ(Big::GetPowFromUnit("X"), 0);
}

TEST_F(BigNumberTest, TheHelperShortensTextsAndFloats) {
    using namespace BigNumberHelper;
    // Long numbers keep four digits before the E: 123405678 becomes 1234.05E+05. The decimals are
    // cut, and dropped if they are all zero, as in 123400678. Unreadable text gives 0.
    const std::pair<std::string, const char*> cases[] = {
        {ToNotation("", 2), "0"},
        {ToNotation("12.3456", 2), "12.35"},
        {ToNotation("123405678", 2), "1234.05E+05"},
        {ToNotation("123400678", 2), "1234E+05"},
        {ToNotation("12345.9", 3), "1234.5E+01"},
        {ToNotation("123456", -1), "1234E+02"},
        {ToNotation("1.239E+20", 2), "1.24E+20"},
        {ToNotation("1.5E20", 2), "1.5E+20"},
        {ToNotation("1.5E-07", 2), "1.5E-07"},
        {ToNotation("EEE", 2), "0"},
        {ToNotation("not a number", 2), "0"},
        {ToKKKNumber("999", 2), "999"},
        {ToKKKNumber("1234567", 3), "1.23M"},
        {ToKKKNumber("1234", INT_MAX), "1.234K"},
        {ToKKKNumber(-1234.f, 1), "-1K"},
        {ToKKKNumber(-1234.f, 3), "-1.23K"},
        {ToKKKNumber(9999.6f, 3), "10.0K"},
        {ToKKKNumber(1e15f, 2), "1.0AA"},
        {ToKKKNumber(0.9f, 3), "0"},
        {ToKKKNumber(kEndless, 3), "0"},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);
    // The helper counts the whole digits of 999.9, while the number class gives 4, as many as 1000
    // has.
    EXPECT_EQ(GetLength(999.9f), 3);
    EXPECT_EQ(Big::GetLength(999.9), 4);
}

TEST_F(BigNumberTest, WhatCannotBeDoneIsLoggedAndFallsBack) {
    // The work comes as a callable so that it runs while the log is captured. Exactly one error is
    // allowed, and its text need only begin with the message.
    const auto expectLogged = [](const auto& work, const Big& wanted, const std::string& message) {
        const LogCapture log;
        EXPECT_EQ(Big(work()), wanted);
        EXPECT_THAT(log.errors, ElementsAre(testing::StartsWith(message)));
    };
    // A failed division returns the dividend, a failed remainder zero.
    expectLogged([] { return Big(7) / 0; }, 7, "Could not divide to Zero!");
    expectLogged([] { return Big(7) % 0; }, 0, "Could not divide to Zero!");
    expectLogged([] { return Big("12x.5"); }, 0, "Could not convert value 12x");
    expectLogged([] { return Big(kEndless); }, 0, "Could not convert value");
    expectLogged([] { return Big(7) ^ kNaN; }, 7, "Could not convert value");
    expectLogged([] { return Big::Sqrt(-4); }, -4, "Could not take the root");
    expectLogged([] { return Big::Lg(8, 1); }, 0, "Infinity");
    expectLogged([] { return Big::Lg(0, 2); }, 0, "Infinity");
    expectLogged([] { return TenTo(10).ToInt(); }, INT_MAX, "Value is too big that can not be Integer!");
    expectLogged([] { return Big(3e20).ToInt(); }, INT_MAX,
                 "Value is invalid, can not be Integer! 300000000000000000000");
    expectLogged([] { return Big(3e20).ToLong(); }, INT64_MAX, "Value is invalid");
    // Too large a power ends at the largest mantissa with the largest power.
    expectLogged([] { return Big::Ten() ^ 1e30f; }, Big(Decimal(Big::MAX_READ_VALUE), Big::kMaxPow),
                 "Value is too big");

    // The fraction is cut towards zero.
    EXPECT_EQ(Big(-7.9f).ToInt(), -7);
    EXPECT_EQ(TenTo(18).ToLong(), 1'000'000'000'000'000'000);
}

}  // namespace
}  // namespace tusk::framework
