/*
 * Does calendar arithmetic on one 64-bit count of ticks, and tells the time from the system or
 * from a clock set by hand. Results are built through FromTicks, which clamps them to the years 1
 * to 9999, while std::chrono supplies the calendar. Parse and ToString walk a pattern with the
 * same field table, and Parse uses ToString to check its own result. Clock reads the detached time
 * first and asks the system only when there is none.
 */
#include "engine/device/clock.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>

#include "engine/math/format.h"

namespace vandrel {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kTicksPerDay = kSecondsPerDay * DateTime::kTicksPerSecond;
constexpr std::int64_t kTicksPerMillisecond = DateTime::kTicksPerSecond / 1000;
constexpr std::int64_t kDaysBefore1970 = 719'162;
constexpr std::int64_t kDaysBefore10000 = 3'652'059;
// The last tick of the year 9999, about 3.2e18. That is roughly a third of what 64 bits hold,
// which leaves room to add a whole range before clamping.
constexpr std::int64_t kMaxTicks = kDaysBefore10000 * kTicksPerDay - 1;
constexpr int kLastYear = 9999;

/// In the order of DateTime::Of's arguments.
constexpr std::array<std::string_view, 6> kFields{"yyyy", "MM", "dd", "HH", "mm", "ss"};

// The index it returns also fits FieldsOf and the arguments of DateTime::Of, so the three must
// keep one order. Case tells months (MM) from minutes (mm).
std::optional<std::size_t> FieldAtStart(std::string_view pattern) {
    for (std::size_t field = 0; field < kFields.size(); ++field) {
        if (pattern.starts_with(kFields[field])) return field;
    }
    return std::nullopt;
}

std::array<int, kFields.size()> FieldsOf(DateTime time) {
    return {time.Year(), time.Month(), time.Day(), time.Hour(), time.Minute(), time.Second()};
}

// Ticks are never negative, so the division rounds down to the start of the day.
chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return chrono::sys_days(chrono::days(ticks / kTicksPerDay - kDaysBefore1970));
}

int SecondOfDay(std::int64_t ticks) { return static_cast<int>(ticks % kTicksPerDay / DateTime::kTicksPerSecond); }

/// An ISO week belongs to the year that its Thursday lies in.
DateTime ThursdayOfWeek(DateTime time) {
    // Weekday counts from Sunday as 0; this makes Monday 0 and Sunday 6. A Sunday therefore moves
    // by 3 - 6 = -3 days, back to the Thursday before it.
    const int daysSinceMonday = (static_cast<int>(time.DayOfWeek()) + 6) % 7;
    return time.AddDays(3 - daysSinceMonday);
}

// Empty while the clock follows the system's.
std::optional<DateTime> detachedUtc;
int detachedZoneMinutes = 0;

}  // namespace

// Values past the end of a month or day carry over: 30 February 2023 becomes 2 March. A year out
// of range gives the nearest end of the calendar, whatever the other arguments are.
DateTime DateTime::Of(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > kLastYear) return FromTicks(year < 1 ? 0 : kMaxTicks);
    const chrono::year_month yearAndMonth = chrono::year(year) / chrono::January + chrono::months(month - 1);
    const std::int64_t days = chrono::sys_days(yearAndMonth / 1).time_since_epoch().count() + day - 1;
    return FromUnixSeconds(((days * 24 + hour) * 60 + minute) * 60 + second);
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks = std::clamp<std::int64_t>(ticks, 0, kMaxTicks);
    return time;
}

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    constexpr std::int64_t kWholeRange = kDaysBefore10000 * kSecondsPerDay;
    // Clamped before it is multiplied, so that no count of seconds can overflow the ticks.
    return FromTicks(std::clamp(seconds, -kWholeRange, kWholeRange) * kTicksPerSecond + kDaysBefore1970 * kTicksPerDay);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return std::nullopt;
    // Fields that the pattern leaves out keep the values of 1 January of year 1, at midnight.
    auto fields = FieldsOf(DateTime());
    for (std::size_t at = 0; at < pattern.size();) {
        const auto field = FieldAtStart(pattern.substr(at));
        const std::size_t length = field ? kFields[*field].size() : 1;
        // Text that is not a number counts as 0 here, and fails the comparison at the end.
        if (field) fields[*field] = ParseInt(text.substr(at, length)).value_or(0);
        at += length;
    }
    // Writing it back catches stray characters and days that do not exist.
    const DateTime time = std::apply(&DateTime::Of, fields);
    return time.ToString(pattern) == text ? std::optional(time) : std::nullopt;
}

std::string DateTime::ToString(std::string_view pattern) const {
    const auto fields = FieldsOf(*this);
    std::string text;
    while (!pattern.empty()) {
        const auto field = FieldAtStart(pattern);
        text += field ? Format(*field == 0 ? "{0:0000}" : "{0:00}", fields[*field]) : std::string(1, pattern[0]);
        pattern.remove_prefix(field ? kFields[*field].size() : 1);
    }
    return text;
}

std::int64_t DateTime::UnixSeconds() const { return ticks / kTicksPerSecond - kDaysBefore1970 * kSecondsPerDay; }
int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }
int DateTime::Hour() const { return SecondOfDay(ticks) / 3600; }
int DateTime::Minute() const { return SecondOfDay(ticks) / 60 % 60; }
int DateTime::Second() const { return SecondOfDay(ticks) % 60; }
int DateTime::DayOfYear() const { return static_cast<int>((ticks - Of(Year(), 1, 1).ticks) / kTicksPerDay) + 1; }
// The year 1 began on a Monday.
Weekday DateTime::DayOfWeek() const { return static_cast<Weekday>((ticks / kTicksPerDay + 1) % 7); }
// Friday, 1 January 2021 has its Thursday on day 366 of 2020, so it lies in week 365 / 7 + 1 = 53.
int DateTime::IsoWeek() const { return (ThursdayOfWeek(*this).DayOfYear() - 1) / 7 + 1; }
int DateTime::IsoYear() const { return ThursdayOfWeek(*this).Year(); }

DateTime DateTime::Date() const { return FromTicks(ticks - ticks % kTicksPerDay); }

DateTime DateTime::AddSeconds(double seconds) const {
    // A NaN would pass through the clamp, and rounding it to an integer has no defined result.
    if (std::isnan(seconds)) return *this;
    constexpr auto kWholeRange = static_cast<double>(kDaysBefore10000 * kSecondsPerDay);
    double whole = 0;
    // Whole seconds and the fraction are converted apart, because a double cannot hold every tick
    // of a long span exactly.
    const double fraction = std::modf(std::clamp(seconds, -kWholeRange, kWholeRange), &whole);
    return FromTicks(ticks + std::llround(whole) * kTicksPerSecond + std::llround(fraction * kTicksPerSecond));
}

DateTime DateTime::AddDays(double days) const { return AddSeconds(days * kSecondsPerDay); }

DateTime DateTime::AddMonths(int months) const {
    // Counts months from zero. January 2023 plus one is 2023 * 12 + 0 + 1 = 24277, which divides
    // into year 2023 and remainder 1, February. The 31st then becomes the 28th.
    const std::int64_t monthCount = std::int64_t{Year()} * 12 + Month() - 1 + months;
    const int year = static_cast<int>(monthCount / 12);
    if (year < 1 || year > kLastYear) return Of(year, 1, 1);
    const int month = static_cast<int>(monthCount % 12) + 1;
    const auto lastDay = static_cast<unsigned>((chrono::year(year) / month / chrono::last).day());
    return FromTicks(Of(year, month, std::min(Day(), static_cast<int>(lastDay))).ticks + ticks % kTicksPerDay);
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
}

DateTime Clock::UtcNow() {
    if (detachedUtc) return *detachedUtc;
    const chrono::duration<double> since1970 = chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixSeconds(0).AddSeconds(since1970.count());
}

DateTime Clock::Now() {
    const DateTime utc = UtcNow();
    if (detachedUtc) return utc.AddSeconds(detachedZoneMinutes * 60.0);
    const std::time_t seconds = utc.UnixSeconds();
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, daylight saving included.
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

// The cast keeps the low 32 bits, so the count wraps about every 50 days and can be negative.
int Clock::TickCount() { return static_cast<int>(UtcNow().Ticks() / kTicksPerMillisecond); }

void Clock::Set(DateTime utc, int zoneMinutes) {
    detachedUtc = utc;
    detachedZoneMinutes = zoneMinutes;
}

void Clock::Advance(double seconds) {
    if (detachedUtc) detachedUtc = detachedUtc->AddSeconds(seconds);
}

}  // namespace vandrel
