#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/device/clock.h"

/// Live events, each ruled by the local date alone. Read a multiplier at the moment of paying.
namespace vandrel::EventsCalendar {

struct Event {
    std::string_view id;
    const char* title;
    const char* description;
    bool (*activeOn)(DateTime day);
};

std::span<const Event> Events();
/// False for an id that is not in the table.
bool Active(std::string_view id);
std::vector<Event> ActiveNow();

/// The first day of the event's next run, if that is within 60 days.
std::optional<DateTime> NextStart(const Event& event);
/// The last day of its current run, at most 60 days ahead.
DateTime EndsAfter(const Event& event);

/// For coins that are picked up.
int CoinMultiplier();
int EliteGemMultiplier();
int SlalomMultiplier();
/// Every night is a storm night.
bool StormNights();

}  // namespace vandrel::EventsCalendar
