#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vandrel {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day in no particular zone, in the years 1 to 9999. Arithmetic stops at those ends.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;

    DateTime() = default;
    static DateTime Of(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    /// Ticks count 100 ns from the start of year 1.
    static DateTime FromTicks(std::int64_t ticks);
    static DateTime FromUnixSeconds(std::int64_t seconds);
    /// `pattern` is made of yyyy, MM, dd, HH, mm, ss and literal characters.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    std::int64_t Ticks() const { return ticks; }
    std::int64_t UnixSeconds() const;
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;
    Weekday DayOfWeek() const;
    int IsoWeek() const;
    /// The year that the ISO week belongs to.
    int IsoYear() const;

    /// Midnight of the same day.
    DateTime Date() const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;
    /// Keeps the day where the month has it, and otherwise takes the month's last.
    DateTime AddMonths(int months) const;
    double SecondsSince(DateTime earlier) const;

    /// Digits only, with the patterns of Parse. For names of months, see Locale::FormatDate.
    std::string ToString(std::string_view pattern) const;
    /// "yyyyMMdd": how calendar days are stored.
    std::string DayKey() const { return ToString("yyyyMMdd"); }

    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

/// The one wall clock.
namespace Clock {

DateTime Now();
DateTime UtcNow();
inline DateTime Today() { return Now().Date(); }
/// Milliseconds of a counter that wraps, for seeding what should differ from visit to visit.
int TickCount();

/// Detaches the clock from the system's: from now on it moves only by Advance.
void Set(DateTime utc, int zoneMinutes = 0);
/// Does nothing while the clock follows the system's.
void Advance(double seconds);

}  // namespace Clock
}  // namespace vandrel
