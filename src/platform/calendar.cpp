/*
 * Keeps a moment as local wall-clock ticks, and converts between these, calendar fields, ISO text
 * and the saved number. Calendar fields are all worked out from the tick count by division. UTC
 * comes in only at the edges: when the machine's clock is read and when a moment is saved or
 * loaded, where ZoneOffset supplies the difference. Calendar gives the present moment, either from
 * the system clock or from a set time that runs on.
 */
#include "platform/calendar.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/world.h"

namespace tusk {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kTicksPerSecond = 10'000'000;
constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
// A default sys_days is 1 January 1970, so this is the distance from the year 1 to the Unix epoch,
// in ticks.
constexpr std::int64_t kUnixEpoch = (chrono::sys_days() - kFirstDay).count() * kTicksPerDay;
constexpr std::int64_t kEndOfTime =
    (chrono::sys_days(chrono::year(10'000) / 1 / 1) - kFirstDay).count() * kTicksPerDay;

constexpr std::uint64_t kLocalMark = std::uint64_t{1} << 63;
constexpr std::uint64_t kInstantBits = (std::uint64_t{1} << 62) - 1;

chrono::year_month_day DateOf(int dayNumber) {
    return kFirstDay + chrono::days(dayNumber);
}

/// How far the local zone is ahead of UTC at that instant.
std::int64_t ZoneOffset(std::int64_t utcTicks) {
    const std::time_t instant = utcTicks / kTicksPerSecond - kUnixEpoch / kTicksPerSecond;
    std::tm local{};
    localtime_r(&instant, &local);
    return local.tm_gmtoff * kTicksPerSecond;
}

}  // namespace

// Nothing is checked here: a day or hour beyond its range runs over into the next, so 30 February
// 2026 becomes 2 March.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
    : ticks((chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count() * kTicksPerDay +
            (hour * 3600 + minute * 60 + second) * kTicksPerSecond) {}

DateTime DateTime::FromUtc(std::int64_t utcTicks) {
    return DateTime(utcTicks + ZoneOffset(utcTicks));
}

std::optional<DateTime> DateTime::FromIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The copy is there because sscanf needs a terminating zero, which a string_view need not
    // have.
    const int count = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &year, &month, &day,
                                  &hour, &minute, &second);
    if (count != 6 || year < 1 || month < 1 || month > 12) return std::nullopt;
    // The 30th of February spills into March, and then no longer reads the same.
    const DateTime moment(year, month, day, hour, minute, second);
    // Writing the moment out again also catches an hour of 25, trailing text and missing zeros:
    // "2026-3-1T12:00:00" scans well but comes back as "2026-03-01T12:00:00".
    return moment.ToIso() == text ? std::optional(moment) : std::nullopt;
}

std::string DateTime::ToIso() const {
    const std::int64_t second = ticks % kTicksPerDay / kTicksPerSecond;
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(),
                       second / 60 % 60, second % 60);
}

std::optional<DateTime> DateTime::FromSavedText(std::string_view text) {
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    const auto bits = static_cast<std::uint64_t>(number);
    // The whole text has to be a number, with the top bit set and the one below it clear.
    if (error != std::errc() || end != text.end() || (bits & ~kInstantBits) != kLocalMark)
        return std::nullopt;

    // East of Greenwich the first hours of the year 1 lie before zero, and wrap round.
    auto instant = static_cast<std::int64_t>(bits & kInstantBits);
    // One hour east, the first midnight is -36,000,000,000 ticks and is stored as 2^62 less that
    // much. Dates up to the year 9999 stay far below this last day of the range, so they are not
    // mistaken for it.
    if (instant > std::int64_t{kInstantBits} - kTicksPerDay) instant -= std::int64_t{kInstantBits} + 1;
    const DateTime moment = FromUtc(instant);
    return moment.ticks >= 0 && moment.ticks < kEndOfTime ? std::optional(moment) : std::nullopt;
}

// ZoneOffset wants UTC but the ticks are local. Say the zone goes from one hour ahead to two at
// 01:00 UTC, and it is 01:30 local. The first guess finds two hours and gives 23:30 the day
// before; the offset there is one hour, which gives the right 00:30.
std::string DateTime::ToSavedText() const {
    // The offset depends on the instant that is being looked for; a second guess settles it.
    const std::int64_t instant = ticks - ZoneOffset(ticks - ZoneOffset(ticks));
    const std::uint64_t bits = (static_cast<std::uint64_t>(instant) & kInstantBits) | kLocalMark;
    // With the top bit set, the number is written as a negative one.
    return std::to_string(static_cast<std::int64_t>(bits));
}

int DateTime::Year() const {
    return static_cast<int>(DateOf(DayNumber()).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(DayNumber()).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(DayNumber()).day()));
}

int DateTime::DayOfYear() const {
    return DayNumber() - DateTime(Year(), 1, 1).DayNumber() + 1;
}

int DateTime::DayOfWeek() const {
    return DayNumber() % 7;  // The year 1 began on a Monday.
}

int DateTime::Hour() const {
    return static_cast<int>(ticks % kTicksPerDay / (3600 * kTicksPerSecond));
}

int DateTime::DayNumber() const {
    return static_cast<int>(ticks / kTicksPerDay);
}

DateTime DateTime::Midnight() const {
    return DateTime(ticks - ticks % kTicksPerDay);
}

// Rounds to the nearest tick and moves the wall clock, not the instant: a day added across a
// change of the zone's offset keeps the same hour.
DateTime DateTime::PlusSeconds(double seconds) const {
    return DateTime(ticks + std::llround(seconds * kTicksPerSecond));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

DateTime Calendar::Now() const {
    // Set to 12:00 when the real time was 5 seconds, it gives 12:01 at 65.
    if (setTo) return setTo->PlusSeconds(Time().realNow - setAt);
    using Ticks = chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto sinceEpoch = chrono::duration_cast<Ticks>(chrono::system_clock::now().time_since_epoch());
    return DateTime::FromUtc(kUnixEpoch + sinceEpoch.count());
}

void Calendar::Set(DateTime now) {
    setTo = now;
    setAt = Time().realNow;
}

}  // namespace tusk
