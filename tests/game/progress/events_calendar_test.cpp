/*
 * Checks which calendar events run on a given date, what they multiply and when they end or
 * return. The dates sit around New Year, where ISO week numbers and the calendar year disagree.
 * The clock is set afresh for each date, since the functions under test read the present from it.
 */
#include "game/progress/events_calendar.h"

#include "support/fixtures.h"

namespace vandrel::EventsCalendar {
namespace {

// The id must be in the table, as the result of the search is dereferenced unchecked.
const Event& Named(std::string_view id) { return *std::ranges::find(Events(), id, &Event::id); }

TEST(EventsCalendarTest, EventsFollowTheLocalDateAndTheIsoWeek) {
    const std::pair<DateTime, const char*> cases[] = {
        {DateTime::Of(2026, 12, 26), "golden weekly winter "},  // Week 52.
        {DateTime::Of(2027, 1, 2), "weekly winter "},           // Week 53 of 2026.
        {DateTime::Of(2027, 1, 10), "weekly winter "},          // Week 1.
        {DateTime::Of(2027, 1, 11), "weekly "},
        {DateTime::Of(2027, 1, 15, 23, 59, 59), "storm weekly "},
        {DateTime::Of(2027, 1, 16), "golden weekly "},
        {DateTime::Of(2028, 1, 1), "golden weekly winter "},  // Week 52 of 2027.
        {DateTime::Of(2026, 10, 28), "elite weekly ghost "},
        {DateTime::Of(2026, 11, 3), "weekly "},
    };
    for (const auto& [local, expected] : cases) {
        SCOPED_TRACE(local.DayKey());
        // Sets UTC two hours behind a zone of +120 minutes. Midnight on 16 January is then still
        // the 15th in UTC, so using the wrong date would give storm instead of golden.
        Clock::Set(local.AddSeconds(-2 * 3600), 2 * 60);
        std::string active;
        for (const Event& event : ActiveNow()) active.append(event.id).append(" ");
        EXPECT_EQ(active, expected);
        // Works on the start of the text because these events are listed before the weekly one.
        EXPECT_EQ(CoinMultiplier(), active.starts_with("golden") ? 2 : 1);
        EXPECT_EQ(EliteGemMultiplier(), active.starts_with("elite") ? 2 : 1);
        EXPECT_EQ(SlalomMultiplier(), active.starts_with("storm") ? 2 : 1);
    }
    EXPECT_FALSE(Active("unknown"));
}

TEST(EventsCalendarTest, FindsTheEndOfThisRunAndTheStartOfTheNext) {
    Clock::Set(DateTime::Of(2026, 12, 26, 15));
    // The end is the last day on which the event still runs, here the Sunday.
    EXPECT_EQ(EndsAfter(Named("golden")), DateTime::Of(2026, 12, 27));
    EXPECT_EQ(NextStart(Named("golden")), DateTime::Of(2027, 1, 16)) << "Weeks 53 and 1 are both odd";
    EXPECT_EQ(EndsAfter(Named("winter")), DateTime::Of(2027, 1, 10));
    // The weekly event has no end, so the search stops 60 days ahead.
    EXPECT_EQ(EndsAfter(Named("weekly")), Clock::Today().AddDays(60));
    for (const char* id : {"weekly", "winter", "ghost"}) EXPECT_EQ(NextStart(Named(id)), std::nullopt) << id;
}

}  // namespace
}  // namespace vandrel::EventsCalendar
