/*
 * Checks the text helpers by fixed examples: encoding, number grouping, dates, small JSON and
 * splitting a number from a text. The tests share no state and call the helpers directly. Where a
 * helper reports bad input, a LogCapture made before the call collects the errors, so that their
 * number and order can be compared.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "framework/text/items_json.h"
#include "framework/text/misc_helper.h"
#include "framework/text/ui_extension.h"

namespace tusk::framework {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

TEST(FrameworkTextTest, EncodesGroupsJoinsAndReverses) {
    using namespace UIExtension;
    // The characters take one, two and three bytes in UTF-8, so reversing bytes instead of
    // characters would spoil the text.
    std::string reversed = "aé€";
    MiscHelper::Reverse(reversed);
    // The percent sign is itself encoded, so %20 becomes %2520. Zero gives an empty text, and
    // INT64_MIN has no positive counterpart that fits in 64 bits.
    const std::pair<std::string, const char*> cases[] = {
        {EncodeString("a b.%20-[é]"), "a%20b.%2520%2D%5Bé%5D"},
        {IntoNumberText(0), ""},
        {IntoNumberText(-123), "-123"},
        {IntoNumberText(1000), "1,000"},
        {IntoNumberText(INT64_MIN), "-9,223,372,036,854,775,808"},
        {RemoveSign4VietnameseString("Đường Trần Hưng Đạo ñ"), "Duong Tran Hung Dao ñ"},
        {MiscHelper::JoinString(", ", {"", "a", "", "b"}), "a, b"},
        {reversed, "€éa"},
    };
    for (const auto& [got, wanted] : cases) EXPECT_EQ(got, wanted);

    const LogCapture log;
    EXPECT_EQ(ToPrint("Â\u0301n bo\u0323 i\u0300 việt"), "An bo i viet");
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("Input ")));
}

TEST(FrameworkTextTest, ConvertsDatesAndHandsBackWhatIsNotOne) {
    using namespace UIExtension;
    EXPECT_EQ(DateTimeToDate("2024-02-29T23:59:59"), "29/02/2024");
    EXPECT_EQ(DateTimeToDate(" "), "");
    EXPECT_EQ(BadDateToGoodDate("29/02/2024"), "2024-02-29T00:00:00");

    const LogCapture log;
    EXPECT_EQ(DateTimeToDate("soon", 7), "soon");
    EXPECT_THAT(log.errors, ElementsAre(StartsWith("soonindex:7___")));
    // In turn: not a leap year, no padding, wrong separators, year zero, signs that keep the
    // length at ten, and nothing at all.
    for (const char* bad : {"29/02/2025", "1/2/2025", "01-02-2025", "01/02/0000", "-1/-1/-001", ""}) {
        EXPECT_EQ(BadDateToGoodDate(bad), bad);
    }
}

TEST(FrameworkTextTest, WritesPairsAsJsonThatCannotBeBrokenOutOf) {
    const LogCapture log;
    // Names and values alternate and are trimmed. The pair with a blank value and the one whose
    // value ends inside a UTF-8 character are left out, with an error each.
    EXPECT_EQ(UIExtension::toJSON({"skipped", " ", " a\"b ", " x\",\"y\\\n1 ", "cut", "\xe2\x82", "c", "2"}),
              R"({"a\"b":"x\",\"y\\\n1","c":"2"})");
    EXPECT_THAT(log.errors, ElementsAre("null", HasSubstr("\"cut\"")));
    EXPECT_EQ(UIExtension::toJSON({"alone"}), std::nullopt);
}

TEST(FrameworkTextTest, WrapsListsAsItems) {
    using namespace UtilityModule::JsonHelper;
    EXPECT_EQ(ToJson(std::vector{1, 2}), R"({"items":[1,2]})");
    EXPECT_EQ(FromJson<int>(FixJson("[3]")), std::vector{3});
    EXPECT_EQ(RemoveArray(RemoveItems(FixJson("[3,4]"))), "3,4");
    EXPECT_EQ(RemoveArray(RemoveItems("")), "");
    for (const char* bad : {"", "[3]", "{}", R"({"items":["a"]})"})
        EXPECT_EQ(FromJson<int>(bad), std::nullopt);
}

TEST(FrameworkTextTest, TakesTheFirstNumberOutOfAText) {
    // A point or an exponent counts only with digits after it: 7.e2 gives 7 and leaves .e2. What
    // stands before and after the number is joined, as in v and .3.
    const char* const cases[][3] = {
        {"12.5K", "12.5", "K"}, {"hp-.5e+3x", "-.5e+3", "hpx"}, {"7.e2", "7", ".e2"},
        {"3e", "3", "e"},       {"v1.2.3", "1.2", "v.3"},       {"none", "", "none"},
    };
    for (const auto& [text, number, rest] : cases) {
        const auto parts = MiscHelper::SeparateStringAndNum(text);
        EXPECT_EQ(parts.numberPart, number);
        EXPECT_EQ(parts.stringPart, rest);
    }
}

}  // namespace
}  // namespace tusk::framework
