/// The data store's typed values. A leaf keeps its value in memory, and turns it into text only when it is
/// staged. Lists and records, which need JSON, are in record_data.h.
#pragma once

#include "engine/core/log.h"
#include "framework/data/data_group.h"
#include "framework/numbers/big_number.h"
#include "framework/text/invariant.h"
#include "platform/calendar.h"

namespace tusk::framework {

/// How a kind of value becomes text and back. Read gives nothing for text that it cannot parse.
template <class T>
struct LeafCodec {
    static constexpr std::string_view kName = std::is_same_v<T, int>     ? "int"
                                              : std::is_same_v<T, float> ? "float"
                                              : std::is_same_v<T, bool>  ? "bool"
                                                                         : "long";

    static std::string Write(T value) { return ToInvariant(value); }
    static std::optional<T> Read(const std::string& text) { return ParseInvariant<T>(text); }
};

template <>
struct LeafCodec<std::string> {
    static constexpr std::string_view kName = "string";

    static std::string Write(const std::string& value) { return value; }
    static std::optional<std::string> Read(const std::string& text) { return text; }
};

/// "03/01/2026 12:00:00", month first, and the empty text for none.
template <>
struct LeafCodec<std::optional<DateTime>> {
    static constexpr std::string_view kName = "DateTime";

    static std::string Write(std::optional<DateTime> value);
    static std::optional<std::optional<DateTime>> Read(const std::string& text);
};

template <class T, class Codec = LeafCodec<T>>
class LeafData : public FunData {
public:
    explicit LeafData(int id, T defaultValue = {})
        : FunData(id), mValue(defaultValue), mDefaultValue(std::move(defaultValue)) {}

    const T& Value() const { return mValue; }
    void SetValue(T value) {
        if (AreSame(value, mValue)) return;
        mValue = std::move(value);
        mChanged = true;
    }

    void Load(const std::string& baseKey, const std::string& saverId) override {
        FunData::Load(baseKey, saverId);
        Reload(false);
    }

    void Reload(bool clearIndex) override {
        FunData::Reload(clearIndex);
        mValue = ReadSaved();
        mChanged = false;
    }

    void Reset() override { SetValue(mDefaultValue); }

    /// A value that cannot be written as it is, such as a record whose text is not UTF-8, is refused with
    /// an error, and the saver keeps what it had.
    bool Stage() override {
        if (!mChanged) return false;
        mChanged = false;
        try {
            SetStringValue(Codec::Write(mValue));
        } catch (const std::exception& error) {
            LogError("can not store key {}: {}", Key(), error.what());
        }
        return true;
    }

    bool Cleanable() const override { return Index() >= 0 && AreSame(mValue, mDefaultValue); }

protected:
    T mValue;
    const T mDefaultValue;
    bool mChanged = false;

private:
    /// A codec can declare its values not worth comparing. Every write is then a change.
    static bool AreSame(const T& a, const T& b) {
        if constexpr (requires { typename Codec::NeverCompared; }) {
            return false;
        } else {
            return a == b;
        }
    }

    T ReadSaved() {
        const std::optional<std::string> text = GetStringValue();
        if (!text || (text->empty() && !std::is_same_v<T, std::string>)) return mDefaultValue;
        if (std::optional<T> value = Codec::Read(*text)) return *std::move(value);
        LogError("can not parse key {} with value {} to {}", Key(), *text, Codec::kName);
        return mDefaultValue;
    }
};

using IntegerData = LeafData<int>;
using LongData = LeafData<std::int64_t>;
using FloatData = LeafData<float>;
using BoolData = LeafData<bool>;
using StringData = LeafData<std::string>;

/// A moment, or none. It is stored to the second.
class DateTimeData : public LeafData<std::optional<DateTime>> {
public:
    using LeafData::LeafData;

    bool IsNullOrEmpty() const { return !mValue; }

    /// These do nothing to none, and throw std::out_of_range rather than leave the calendar. A day that the
    /// new month lacks becomes its last.
    void AddYears(int years) { MoveMonths(years * std::int64_t{12}); }
    void AddMonths(int months) { MoveMonths(months); }
    void AddDays(int days) { MoveSeconds(days * 86400.); }
    void AddHours(int hours) { MoveSeconds(hours * 3600.); }
    void AddMinutes(int minutes) { MoveSeconds(minutes * 60.); }
    void AddSeconds(int seconds) { MoveSeconds(seconds); }

private:
    void MoveMonths(std::int64_t months);
    void MoveSeconds(double seconds);
};

/// A big number, as two leaves.
class BigNumberData : public DataGroup {
public:
    explicit BigNumberData(int id, const BigNumberAlpha& defaultValue = {});

    BigNumberAlpha Value() const { return BigNumberAlpha(mReadable->Value(), mPow->Value()); }
    void SetValue(const BigNumberAlpha& value);

private:
    std::shared_ptr<FloatData> mReadable;
    std::shared_ptr<IntegerData> mPow;
};

}  // namespace tusk::framework
