/*
 * Checks the calendar type and the clock against dates worked out by hand. Most cases build a
 * DateTime directly; the last sets the shared Clock, which the test itself then moves forward.
 */
#include "engine/device/clock.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

TEST(DateTime, CountsTicksFromTheYearOne) {
    EXPECT_EQ(DateTime::Of(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    // 1970 lies 719,162 days after the start of year one, at 864,000,000,000 ticks a day. The leap
    // day is day 60, as 31 + 29.
    const DateTime time = DateTime::FromUnixSeconds(1'709'210'096);
    EXPECT_EQ(time.ToString("yyyy-MM-dd HH:mm:ss"), "2024-02-29 12:34:56");
    EXPECT_EQ(time.DayOfWeek(), Weekday::Thursday);
    EXPECT_EQ(time.DayOfYear(), 60);
}

TEST(DateTime, IsoWeeksCrossTheNewYear) {
    // A week belongs to the year that holds its Thursday. Monday 2024-12-30 leads to Thursday 2
    // January 2025, so it is week 1 of 2025.
    const std::tuple<DateTime, int, int> cases[] = {{DateTime::Of(2024, 12, 30), 2025, 1},
                                                    {DateTime::Of(2027, 1, 3, 23), 2026, 53},
                                                    {DateTime::Of(2027, 1, 4), 2027, 1}};
    for (const auto& [day, year, week] : cases) {
        EXPECT_EQ(std::pair(day.IsoYear(), day.IsoWeek()), std::pair(year, week)) << day.DayKey();
    }
}

TEST(DateTime, ArithmeticKeepsToTheCalendarAndStopsAtItsEnds) {
    const DateTime day = DateTime::Of(2026, 1, 31, 8);
    EXPECT_EQ(day.AddMonths(1), DateTime::Of(2026, 2, 28, 8));
    EXPECT_EQ(day.AddMonths(-2), DateTime::Of(2025, 11, 30, 8));
    // Sums beyond the calendar clamp to its first or last day instead of overflowing.
    EXPECT_EQ(day.AddDays(1e30).DayKey(), "99991231");
    EXPECT_EQ(day.AddMonths(std::numeric_limits<int>::min()).DayKey(), "00010101");
}

TEST(DateTime, ParsesOnlyDaysThatExist) {
    EXPECT_EQ(DateTime::Parse("20240229", "yyyyMMdd"), DateTime::Of(2024, 2, 29));
    // "2026+1+1" has the right length, and a number reader that takes signs would accept it.
    for (const char* text : {"20260229", "20261301", "00000101", "2026011", "2026+1+1", "yyyyMMdd"}) {
        EXPECT_FALSE(DateTime::Parse(text, "yyyyMMdd")) << text;
    }
}

TEST(Clock, TheLocalDayFollowsTheZone) {
    // 22:00 UTC plus 90 minutes is 23:30 local, so 1800 seconds more reach local midnight exactly.
    Clock::Set(DateTime::Of(2026, 3, 10, 22), 90);
    EXPECT_EQ(Clock::Today().DayKey(), "20260310");
    Clock::Advance(1800);
    EXPECT_EQ(Clock::Today().DayKey(), "20260311");
    EXPECT_EQ(Clock::UtcNow().DayKey(), "20260310");
}

}  // namespace
}  // namespace vandrel
