/// Stats that grow with a level: unlocked at one level, raised by a step at each after it, and capped.
/// Rows and their lists are plain values.
#pragma once

#include <fmt/core.h>

#include <map>
#include <span>

#include "engine/content/fields.h"

namespace tusk::framework {

/// Which entry of each of a row's tables to use. At -1 the row's own field counts.
struct AttributeIndexes {
    int value = -1;
    int increase = -1;
    int unlock = -1;
    int max = -1;
};

/// A row as a table authors it. A field that is 0 can be taken from its list instead, by an index that
/// must lie within that list.
struct AttributeParse {
    void Describe(Fields& fields);

    float GetValue(int level, AttributeIndexes indexes = {}) const;
    int GetIntValue(int level, AttributeIndexes indexes = {}) const;
    bool GetBoolValue(int level, AttributeIndexes indexes = {}) const;

    /// The value, and in green what the next level changes.
    std::string GetDescription(int level, int nextLevel, AttributeIndexes indexes = {}) const;

    int id = 0;
    float value = 0;
    int unlock = 0;
    float increase = 0;
    float max = 0;
    std::vector<float> values{}, increases{}, unlocks{}, maxes{};
    std::string valueString{};
};

/// A row made in code.
class BaseAttribute {
public:
    BaseAttribute() = default;
    /// `max` caps the gain over `value`; at 0 or less there is no cap.
    BaseAttribute(int id, float value, int unlock = 0, float increase = 0, float max = 0)
        : mId(id), mUnlock(unlock), mIncrease(increase), mValue(value), mMax(max) {}
    explicit BaseAttribute(const AttributeParse& row)
        : BaseAttribute(row.id, row.value, row.unlock, row.increase, row.max) {}

    int id() const { return mId; }
    int unlock() const { return mUnlock; }
    float increase() const { return mIncrease; }
    float value() const { return mValue; }
    float max() const { return mMax; }

    /// 0 at level 0, and until it is unlocked.
    float GetValue(int level) const;
    int GetIntValue(int level) const { return RoundToInt(GetValue(level)); }
    bool GetBoolValue(int level) const { return GetValue(level) >= 1; }

    /// "10 (+2.5)", or the value alone if the next level does not raise it.
    std::string GetDescription(int level, int nextLevel) const;

private:
    int mId = -1;
    int mUnlock = 0;
    float mIncrease = 0;
    float mValue = 0;
    float mMax = 0;
};

namespace AttributeParseExtenstion {

const AttributeParse* Find(std::span<const AttributeParse> rows, int id);
float GetValueOf(std::span<const AttributeParse> rows, int id, int level);
std::string LogValues(std::span<const AttributeParse> rows);

}  // namespace AttributeParseExtenstion

/// What a list of either kind of row can be asked. The first row of an id answers for it: with its base
/// value, or with its value at a level. `fallback` is the answer when there is no such row.
template <class Row>
class AttributeList {
public:
    float GetAttValue(int id, float fallback) const { return BaseValue(id).value_or(fallback); }
    float GetAttValue(int id, int level, float fallback) const {
        return ValueAt(id, level).value_or(fallback);
    }

    int GetAttIntValue(int id, int fallback) const { return AsInt(BaseValue(id), fallback); }
    int GetAttIntValue(int id, int level, int fallback) const { return AsInt(ValueAt(id, level), fallback); }

    bool GetAttBoolValue(int id, bool fallback) const { return AsBool(BaseValue(id), fallback); }
    bool GetAttBoolValue(int id, int level, bool fallback) const {
        return AsBool(ValueAt(id, level), fallback);
    }

    /// For each id, the sum of all its rows at that level.
    std::map<int, float> AssembleAtts(int level) const {
        std::map<int, float> sums;
        for (const BaseAttribute& stat : Stats()) sums[stat.id()] += stat.GetValue(level);
        return sums;
    }

    std::string LogValues() const {
        std::string text;
        for (const BaseAttribute& stat : Stats()) {
            text += fmt::format("{}Id:{}, Value:{}", text.empty() ? "" : "/", stat.id(), stat.value());
        }
        return text;
    }

    std::vector<Row> attributes;

protected:
    const Row* Find(int id) const {
        const auto found =
            std::ranges::find(attributes, id, [](const Row& row) { return BaseAttribute(row).id(); });
        return found == attributes.end() ? nullptr : &*found;
    }

private:
    static int AsInt(std::optional<float> value, int fallback) {
        return value ? RoundToInt(*value) : fallback;
    }
    static bool AsBool(std::optional<float> value, bool fallback) { return value ? *value >= 1 : fallback; }

    std::vector<BaseAttribute> Stats() const { return {attributes.begin(), attributes.end()}; }

    std::optional<float> BaseValue(int id) const {
        const Row* row = Find(id);
        return row ? std::optional(BaseAttribute(*row).value()) : std::nullopt;
    }

    std::optional<float> ValueAt(int id, int level) const {
        const Row* row = Find(id);
        return row ? std::optional(row->GetValue(level)) : std::nullopt;
    }
};

/// Authored rows, which a table or a component can hold as a field.
template <std::derived_from<AttributeParse> T = AttributeParse>
class AttributesCollection : public AttributeList<T> {
public:
    void Describe(Fields& fields) { fields("Attributes", this->attributes); }

    const T* GetAtt(int id) const { return this->Find(id); }
};

/// Rows gathered in code.
template <std::derived_from<BaseAttribute> T = BaseAttribute>
class AttributesContainer : public AttributeList<T> {
public:
    int Count() const { return static_cast<int>(this->attributes.size()); }
    void Add(const T& row) { this->attributes.push_back(row); }
    void Add(std::vector<T> rows) { std::ranges::move(rows, std::back_inserter(this->attributes)); }

    const T* GetAttById(int id) const { return this->Find(id); }
    const T* GetAttByIndex(int index) const {
        return index >= 0 && index < Count() ? &this->attributes[index] : nullptr;
    }
};

}  // namespace tusk::framework
