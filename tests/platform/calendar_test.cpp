/*
 * Checks how DateTime turns into saved text and ISO text and back, what it refuses to read, and
 * how a Calendar runs on from a moment it is set to. The fixture fixes the time zone, so that the
 * days on which the clocks change give the same results on every machine.
 */
#include "platform/calendar.h"

#include "support/world_test.h"

namespace tusk {
namespace {

/// Lives in central Europe, summer time included.
class CalendarTest : public WorldTest {
protected:
    CalendarTest() {
        // Summer time runs from the last Sunday in March to the last Sunday in October. The C
        // library takes up the changed variable with tzset.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    ~CalendarTest() override {
        unsetenv("TZ");
        tzset();
    }
};

TEST_F(CalendarTest, TheSavedTextHoldsTheInstantInUtcUnderTheLocalMark) {
    constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // One o'clock in winter is midnight UTC, the Unix epoch itself. Adding INT64_MIN sets the top
    // bit as the local mark, which gives -8602016068854775808.
    EXPECT_EQ(DateTime(1970, 1, 1, 1).ToSavedText(), std::to_string(INT64_MIN + kUnixEpochTicks));

    // Includes the minutes around the hour skipped in March, an hour that occurs twice in October,
    // and both ends of the range.
    for (const char* iso : {"2026-01-15T23:59:59", "2026-03-29T01:30:00", "2026-03-29T03:00:00",
                            "2026-10-25T02:30:00", "0001-01-01T00:00:00", "9999-12-31T23:59:59"}) {
        const auto restored = DateTime::FromSavedText(DateTime::FromIso(iso).value().ToSavedText());
        EXPECT_EQ(restored.value().ToIso(), iso);
    }
}

TEST_F(CalendarTest, WhatIsNoDateIsRefused) {
    // Among these, 12345 lacks the mark, the twenty nines overflow 64 bits, and the last number
    // lies beyond the year 9999.
    for (const char* text : {"", "yesterday", "-1", "12345", "-8584000000000000000x", "-99999999999999999999",
                             "-5000000000000000000"}) {
        EXPECT_FALSE(DateTime::FromSavedText(text)) << text;
    }
    for (const char* text : {"", "2026-02-30T12:00:00", "2026-13-01T12:00:00", "2026-03-01T24:00:00",
                             "2026-03-01", "2026-03-01T12:00:00Z"}) {
        EXPECT_FALSE(DateTime::FromIso(text)) << text;
    }
}

TEST_F(CalendarTest, OnceSetItRunsOnRealTimeIntoTheNextDayAndWeek) {
    const DateTime sunday(2028, 12, 31, 23, 59, 59);
    Use<Calendar>().Set(sunday);
    // Stops game time; the calendar must go on regardless.
    Time().scale = 0;
    RunSeconds(2);

    const DateTime monday = Use<Calendar>().Now();
    EXPECT_EQ(sunday.DayOfYear(), 366);
    EXPECT_EQ(monday.Midnight(), DateTime(2029, 1, 1));
    EXPECT_EQ(monday.DayOfWeek(), 0);
    // Week numbers count on across the new year instead of starting again at 1.
    EXPECT_EQ(monday.WeekNumber(), sunday.WeekNumber() + 1);
}

}  // namespace
}  // namespace tusk
