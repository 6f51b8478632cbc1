/// The player's local date and time, and the text in which a moment is saved.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tusk {

/// What the clock on the wall shows, between the years 1 and 9999.
class DateTime {
public:
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// "2026-03-01T12:00:00". Nothing for any other shape, or a date that does not exist.
    static std::optional<DateTime> FromIso(std::string_view text);
    std::string ToIso() const;

    /// The saved form: a signed 64-bit number in decimal, whose top bit marks a local time and whose
    /// low 62 bits count the instant in 100 ns since the year 1, in UTC. Anything else gives nothing.
    static std::optional<DateTime> FromSavedText(std::string_view text);
    std::string ToSavedText() const;

    int Year() const;
    int Month() const;      ///< From 1.
    int Day() const;        ///< Of the month, from 1.
    int DayOfYear() const;  ///< From 1.
    int DayOfWeek() const;  ///< Monday is 0.
    int Hour() const;

    /// Running counts, equal for two moments of one calendar day, or of one week from Monday.
    int DayNumber() const;
    int WeekNumber() const { return DayNumber() / 7; }

    DateTime Midnight() const;
    DateTime PlusSeconds(double seconds) const;
    DateTime PlusDays(int days) const { return PlusSeconds(days * 86400.0); }
    double SecondsSince(DateTime earlier) const;

    auto operator<=>(const DateTime&) const = default;

private:
    friend class Calendar;

    explicit DateTime(std::int64_t ticks) : ticks(ticks) {}
    static DateTime FromUtc(std::int64_t utcTicks);

    std::int64_t ticks;  ///< Of 100 ns, since the first midnight of the year 1.
};

/// `Use<Calendar>()`. It follows the machine's clock until it is set.
class Calendar {
public:
    DateTime Now() const;

    /// From here on it runs on the world's real time, so that a simulated run repeats.
    void Set(DateTime now);

private:
    std::optional<DateTime> setTo;
    double setAt = 0;
};

}  // namespace tusk
