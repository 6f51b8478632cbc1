#include "framework/data/leaf_data.h"

#include <chrono>

#include "framework/text/dates.h"

namespace tusk::framework {
namespace {

constexpr std::string_view kDatePattern = "MM/dd/yyyy HH:mm:ss";
constexpr int kFirstYear = 1, kLastYear = 9999;

[[noreturn]] void ThrowOutsideCalendar() {
    throw std::out_of_range("the date would lie outside the calendar");
}

}  // namespace

std::string LeafCodec<std::optional<DateTime>>::Write(std::optional<DateTime> value) {
    return value ? FormatDate(*value, kDatePattern) : "";
}

std::optional<std::optional<DateTime>> LeafCodec<std::optional<DateTime>>::Read(const std::string& text) {
    const std::optional<DateTime> moment = ParseDate(text, kDatePattern);
    if (!moment) return std::nullopt;
    return moment;
}

void DateTimeData::MoveMonths(std::int64_t months) {
    if (!mValue) return;
    const std::int64_t count = mValue->Year() * 12 + (mValue->Month() - 1) + months;
    if (count / 12 < kFirstYear || count / 12 > kLastYear) ThrowOutsideCalendar();

    const int year = static_cast<int>(count / 12), month = static_cast<int>(count % 12) + 1;
    const auto lastDay = static_cast<unsigned>((std::chrono::year(year) / month / std::chrono::last).day());
    const DateTime day(year, month, std::min(mValue->Day(), static_cast<int>(lastDay)));
    MoveSeconds(day.SecondsSince(mValue->Midnight()));
}

void DateTimeData::MoveSeconds(double seconds) {
    if (!mValue) return;
    if (seconds < DateTime(kFirstYear, 1, 1).SecondsSince(*mValue) ||
        seconds >= DateTime(kLastYear + 1, 1, 1).SecondsSince(*mValue)) {
        ThrowOutsideCalendar();
    }
    mValue = mValue->PlusSeconds(seconds);
    mChanged = true;
}

BigNumberData::BigNumberData(int id, const BigNumberAlpha& defaultValue)
    : DataGroup(id),
      mReadable(AddData(std::make_shared<FloatData>(0, defaultValue.readableValue))),
      mPow(AddData(std::make_shared<IntegerData>(1, defaultValue.pow))) {}

void BigNumberData::SetValue(const BigNumberAlpha& value) {
    mReadable->SetValue(value.readableValue);
    mPow->SetValue(value.pow);
}

}  // namespace tusk::framework
