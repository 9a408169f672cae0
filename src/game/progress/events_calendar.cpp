/*
 * Answers which events are on, when one starts next and when it ends. Each event carries a
 * function that says whether it is on for a given day, and the rest is worked out by asking that
 * function day by day. Nothing is stored, so the answers follow the device's date.
 */
#include "game/progress/events_calendar.h"

#include <algorithm>
#include <array>

namespace vandrel::EventsCalendar {
namespace {

constexpr int kDaysAhead = 60;

bool IsGoldenWeekend(DateTime day) {
    const bool weekend = day.DayOfWeek() == Weekday::Saturday || day.DayOfWeek() == Weekday::Sunday;
    // An ISO week runs from Monday to Sunday, so both days of a weekend share its number. After a
    // year of 53 weeks, weeks 53 and 1 are both odd, and two plain weekends follow each other.
    return weekend && day.IsoWeek() % 2 == 0;
}

bool IsWednesday(DateTime day) { return day.DayOfWeek() == Weekday::Wednesday; }
bool IsFriday(DateTime day) { return day.DayOfWeek() == Weekday::Friday; }
bool IsAnyDay(DateTime) { return true; }
// Runs over the new year, so each part tests its own month. Both end days belong to it.
bool IsWinter(DateTime day) { return (day.Month() == 12 && day.Day() >= 15) || (day.Month() == 1 && day.Day() <= 10); }
bool IsHaunted(DateTime day) { return (day.Month() == 10 && day.Day() >= 25) || (day.Month() == 11 && day.Day() <= 2); }

constexpr std::array<Event, 6> kEvents{{
    {"golden", "Golden Weekend", "Coins you pick up are worth double.", IsGoldenWeekend},
    {"elite", "Elite Hunt", "Roaming elites pay double gems.", IsWednesday},
    {"storm", "Storm Friday", "Every night brings a storm. Slaloms pay double.", IsFriday},
    {"weekly", "Weekly Race", "A new ring race every Monday (pink start ring). Beat the gold time for gems.", IsAnyDay},
    {"winter", "Winter Festival", "Snow everywhere and 15 snowflakes to find in the open world.", IsWinter},
    {"ghost", "Ghost Eggs", "13 ghost eggs hidden in the open world.", IsHaunted},
}};

// The id must match one in kEvents: an unknown id is never active and gives 1.
int DoubleDuring(std::string_view id) { return Active(id) ? 2 : 1; }

}  // namespace

std::span<const Event> Events() { return kEvents; }

bool Active(std::string_view id) {
    const auto event = std::ranges::find(kEvents, id, &Event::id);
    return event != kEvents.end() && event->activeOn(Clock::Today());
}

std::vector<Event> ActiveNow() {
    std::vector<Event> active;
    for (const Event& event : kEvents) {
        if (event.activeOn(Clock::Today())) active.push_back(event);
    }
    return active;
}

std::optional<DateTime> NextStart(const Event& event) {
    const DateTime today = Clock::Today();
    for (int days = 1; days <= kDaysAhead; ++days) {
        // A start is an active day after an inactive one, so a run that is already on is passed
        // over: on a Wednesday, the next Elite Hunt is 7 days away. An event that is on every day
        // has no start and gives nothing.
        if (event.activeOn(today.AddDays(days)) && !event.activeOn(today.AddDays(days - 1))) return today.AddDays(days);
    }
    return std::nullopt;
}

// Counts how many days after today the event stays on. On 20 December the Winter Festival has 21
// more, which gives 10 January. The weekly race never stops, so it gives the limit of 60 days.
DateTime EndsAfter(const Event& event) {
    const DateTime today = Clock::Today();
    int days = 0;
    while (days < kDaysAhead && event.activeOn(today.AddDays(days + 1))) ++days;
    return today.AddDays(days);
}

int CoinMultiplier() { return DoubleDuring("golden"); }
int EliteGemMultiplier() { return DoubleDuring("elite"); }
int SlalomMultiplier() { return DoubleDuring("storm"); }
bool StormNights() { return Active("storm"); }

}  // namespace vandrel::EventsCalendar
