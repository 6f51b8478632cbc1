/*
 * Works out a stat's value at a level and words it for display. An authored row is first resolved
 * into a temporary BaseAttribute, whose GetValue holds the one growth formula, and the number,
 * flag and text forms all start from that result.
 */
#include "framework/attributes/attributes.h"

#include "framework/math/math_helper.h"
#include "framework/text/invariant.h"

namespace tusk::framework {
namespace {

// A field that is not 0 wins, and its index is then not even checked. Otherwise an index past the
// end of the list throws from at().
float OwnOrListed(float own, const std::vector<float>& list, int index) {
    return index >= 0 && own == 0 ? list.at(index) : own;
}

}  // namespace

float BaseAttribute::GetValue(int level) const {
    if (level == 0 || level < mUnlock) return 0;
    // With value 10, unlock 3, increase 2 and max 5, level 3 gives 10, level 5 gives 14 and level
    // 6 stops at 15. An unlock of 0 counts from level 1, so level 1 is the bare value.
    const float gain = mIncrease * static_cast<float>(level - std::max(mUnlock, 1));
    return mValue + (mMax > 0 ? std::min(gain, mMax) : gain);
}

std::string BaseAttribute::GetDescription(int level, int nextLevel) const {
    const float now = GetValue(level), next = GetValue(nextLevel);
    if (!(next > now)) return ToInvariant(now);
    return fmt::format("{} (+{})", MathHelper::Round(now, 2), MathHelper::Round(next - now, 2));
}

void AttributeParse::Describe(Fields& fields) {
    fields("id", id)("value", value)("unlock", unlock)("increase", increase)("max", max);
    fields("values", values)("increases", increases)("unlocks", unlocks)("maxes", maxes);
    fields("valueString", valueString);
}

float AttributeParse::GetValue(int level, AttributeIndexes indexes) const {
    const BaseAttribute stat(
        id, OwnOrListed(value, values, indexes.value),
        static_cast<int>(OwnOrListed(static_cast<float>(unlock), unlocks, indexes.unlock)),
        OwnOrListed(increase, increases, indexes.increase), OwnOrListed(max, maxes, indexes.max));
    return stat.GetValue(level);
}

int AttributeParse::GetIntValue(int level, AttributeIndexes indexes) const {
    return RoundToInt(GetValue(level, indexes));
}

bool AttributeParse::GetBoolValue(int level, AttributeIndexes indexes) const {
    return GetValue(level, indexes) >= 1;
}

std::string AttributeParse::GetDescription(int level, int nextLevel, AttributeIndexes indexes) const {
    const float now = GetValue(level, indexes), next = GetValue(nextLevel, indexes);
    // Only an equal value drops the tag. A fall is shown too, with its sign: 10 to 8 puts -2 in
    // it.
    if (next == now) return ToInvariant(now);
    return fmt::format("{} (<color=#299110>{:+}</color>)", MathHelper::Round(now, 2),
                       MathHelper::Round(next - now, 2));
}

namespace AttributeParseExtenstion {

const AttributeParse* Find(std::span<const AttributeParse> rows, int id) {
    // The first row of an id wins, and the pointer lasts only as long as the caller's rows.
    const auto found = std::ranges::find(rows, id, &AttributeParse::id);
    return found == rows.end() ? nullptr : &*found;
}

float GetValueOf(std::span<const AttributeParse> rows, int id, int level) {
    const AttributeParse* row = Find(rows, id);
    return row ? row->GetValue(level) : 0;
}

std::string LogValues(std::span<const AttributeParse> rows) {
    std::string text;
    for (const AttributeParse& row : rows) {
        if (!text.empty()) text += '\n';
        text += fmt::format("Id:{}, Value:{}, Increase:{}, Max:{}", row.id, row.value, row.increase, row.max);
    }
    return text;
}

}  // namespace AttributeParseExtenstion
}  // namespace tusk::framework
