/*
 * Checks how an attribute's value grows with its level and how it is described, for single
 * attributes, for rows with lists of values and for whole collections. The authored and the
 * gathered collection go through the same checks, so both must give the same answers.
 */
#include "framework/attributes/attributes.h"

#include <gtest/gtest.h>

namespace tusk::framework {
namespace {

TEST(AttributeTest, GrowsFromItsUnlockLevelUpToItsCap) {
    // The cap limits the growth and not the value: at level 50 late gives 10 + 5 = 15. Without a
    // cap the growth is 49 steps of 1, so the value is 59. An unlock level of 0 works like 1.
    const BaseAttribute late(1, 10, 3, 2, 5), uncapped(1, 10, 0, 1);
    const float table[][3] = {{0, 0, 0}, {1, 0, 10}, {2, 0, 11}, {3, 10, 12}, {4, 12, 13}, {50, 15, 59}};
    for (const auto& [level, lateValue, uncappedValue] : table) {
        EXPECT_EQ(late.GetValue(static_cast<int>(level)), lateValue);
        EXPECT_EQ(uncapped.GetValue(static_cast<int>(level)), uncappedValue);
    }
    // 2.5 becomes 2 here and 3.5 becomes 4 further down, so halves go to the even number.
    EXPECT_EQ(BaseAttribute(1, 2.5f).GetIntValue(1), 2);
    EXPECT_EQ(BaseAttribute(1, 10, 0, 2.5f).GetDescription(1, 2), "10 (+2.5)");
    EXPECT_EQ(late.GetDescription(7, 8), "15");
}

TEST(AttributeTest, AListedValueStandsInOnlyForAFieldThatIsZero) {
    const AttributeParse row{.unlock = 1, .values = {2, 8}, .increases = {0.5f, 1}, .unlocks = {9}};
    // The arguments are positions in the lists: 8 + 2 * 1 = 10. The row's own unlock level of 1 is
    // not zero, so the listed 9 is ignored.
    EXPECT_EQ(row.GetValue(3, {.value = 1, .increase = 1, .unlock = 0}), 10);
    EXPECT_EQ(row.GetValue(3, {.value = 1}), 8);
    // The row has neither a maximum nor a list of them, so position 0 does not exist.
    EXPECT_THROW(row.GetValue(3, {.max = 0}), std::out_of_range);

    EXPECT_EQ(row.GetDescription(1, 2, {.value = 0, .increase = 0}), "2 (<color=#299110>+0.5</color>)");
    EXPECT_EQ(row.GetDescription(2, 1, {.value = 0, .increase = 0}), "2.5 (<color=#299110>-0.5</color>)");
    EXPECT_EQ(row.GetDescription(1, 2, {.value = 0}), "2");
}

TEST(AttributeTest, BothKindsOfListAnswerByIdAndSum) {
    const auto authored = Read<AttributesCollection<>>(Data::Parse(
        "[{ id: 7, value: 2, increase: 1.5 }, { id: 7, value: 3 }, { id: 1, value: 0.5, increase: 1 }]",
        "rows"));
    AttributesContainer<> gathered;
    for (const AttributeParse& row : authored.attributes) gathered.Add(BaseAttribute(row));

    const auto check = [](const auto& list) {
        EXPECT_EQ(list.AssembleAtts(1), (std::map<int, float>{{1, 0.5f}, {7, 5}}));
        // Takes the first row with id 7 only, 2 + 1.5 at level 2, whereas AssembleAtts adds up all
        // rows of an id.
        EXPECT_EQ(list.GetAttValue(7, 2, -1), 3.5f);
        EXPECT_EQ(list.GetAttIntValue(7, 2, -1), 4);
        EXPECT_EQ(list.GetAttIntValue(4, -1), -1);
        // The value is 0.5 at level 1 and 1.5 at level 2. Each default is the opposite of the
        // right answer, so it cannot pass for it.
        EXPECT_FALSE(list.GetAttBoolValue(1, true));
        EXPECT_TRUE(list.GetAttBoolValue(1, 2, false));
        EXPECT_EQ(list.LogValues(), "Id:7, Value:2/Id:7, Value:3/Id:1, Value:0.5");
    };
    check(authored);
    check(gathered);
    EXPECT_EQ(gathered.GetAttByIndex(3), nullptr);

    const auto firstTwo = std::span(authored.attributes).first(2);
    // Id 1 is in the third row, outside this span, and an absent id counts as zero.
    EXPECT_EQ(AttributeParseExtenstion::GetValueOf(firstTwo, 1, 1), 0);
    EXPECT_EQ(AttributeParseExtenstion::LogValues(firstTwo),
              "Id:7, Value:2, Increase:1.5, Max:0\nId:7, Value:3, Increase:0, Max:0");
}

}  // namespace
}  // namespace tusk::framework
