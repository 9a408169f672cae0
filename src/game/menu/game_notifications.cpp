/*
 * Swaps a set of local reminders in and out as the app leaves and returns. OnStart has to get
 * through the channel and permission calls before `ready` lets ScheduleAll do anything. The ids of
 * the scheduled reminders are kept in preferences rather than in memory, so a new run can cancel
 * what an earlier one left behind.
 */
#include "game/menu/game_notifications.h"

#include <charconv>

#include "engine/device/log.h"
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/math/format.h"
#include "engine/math/strings.h"
#include "game/core/loc.h"
#include "game/progress/story_data.h"
#include "game/progress/story_progress.h"

namespace vandrel {
namespace {

constexpr const char* kChannel = "default";
constexpr double kEveningHours = 18;
constexpr double kNoonHours = 12;
constexpr int kWeek = 7;

std::string StoryReminder() {
    if (StoryProgress::StoryDone()) return Loc::T("Your hatchlings miss you. Come fly with them!");
    // With 2 chapters done this names chapter 3. The limit keeps it from naming a chapter past the
    // last.
    const int next = std::min(StoryProgress::ChaptersDone() + 1, StoryData::kChapterCount);
    return Loc::T(Format("Ashka's eggs are still out there. Chapter {0} is waiting.", next));
}

DateTime NextMondayNoon(DateTime now) {
    const int weekday = static_cast<int>(now.DayOfWeek());
    // Gives 1 to 6 days, or 0 on a Monday, which becomes a full week even before noon. On a
    // Wednesday, day 3, it is (8 - 3) % 7 = 5.
    const int days = (kWeek + 1 - weekday) % kWeek;
    return now.Date().AddDays(days == 0 ? kWeek : days).AddSeconds(kNoonHours * 3600);
}

}  // namespace

void GameNotifications::Boot() {
    if (Instance) return;
    Object& object = Object::Create("Game Notifications");
    object.MakePersistent();
    Instance = object.Add<GameNotifications>();
}

// Planned on a Wednesday at 21:30, the three fall on Thursday at 18:00, Friday at 21:30 and Monday
// at 12:00.
std::vector<GameNotifications::Reminder> GameNotifications::Plan(DateTime now) {
    // In the language of the moment they are planned, which is the one the player last saw.
    return {
        {Loc::T("New daily challenges!"), Loc::T("Three new challenges are ready. Keep your streak going!"),
         now.Date().AddDays(1).AddSeconds(kEveningHours * 3600)},
        {"Vandrel", StoryReminder(), now.AddDays(2)},
        {Loc::T("A new weekly race is live"), Loc::T("A new course is open this week. Beat the gold time for gems!"),
         NextMondayNoon(now)},
    };
}

void GameNotifications::OnStart() {
    NotificationService& service = *Device().notifications;
    try {
        service.RegisterChannel(kChannel, "Notifications", "Reminders");
        if (Preferences::GetInt(AskedKey) == 0) {
            // Marked before the request, so that a request that throws still counts as asked.
            Preferences::SetInt(AskedKey, 1);
            service.RequestPermission();
        }
    } catch (const std::exception& failure) {
        Log::Warning(std::string("[GameNotifications] ") + failure.what());
        // `ready` stays false, so nothing is scheduled for the rest of this run.
        return;
    }
    ready = true;
    CancelOurs();
}

void GameNotifications::OnSuspend(bool suspended) {
    if (suspended) return ScheduleAll();
    CancelOurs();
}

void GameNotifications::OnQuit() { ScheduleAll(); }

void GameNotifications::ScheduleAll() {
    if (!ready) return;
    // A quit can follow a suspend. Without this the reminders would be doubled, and the ids of the
    // first set would be overwritten and could no longer be cancelled.
    CancelOurs();
    std::vector<std::string> ids;
    for (const Reminder& reminder : Plan(Clock::Now())) {
        // Caught for each reminder, so that one refusal does not cost the others. Only ids that
        // the service returned are stored.
        try {
            ids.push_back(std::to_string(
                Device().notifications->Schedule({kChannel, reminder.title, reminder.text, reminder.fireTime})));
        } catch (const std::exception& failure) {
            Log::Warning(std::string("[GameNotifications] ") + failure.what());
        }
    }
    LastScheduledCount = static_cast<int>(ids.size());
    Preferences::SetString(IdsKey, Join(ids, ","));
    Preferences::Save();
}

void GameNotifications::CancelOurs() {
    const std::string stored = Preferences::GetString(IdsKey);
    if (stored.empty()) return;
    for (const std::string& part : Split(stored, ',')) {
        int id = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), id);
        // Skips a part that is not wholly a number or does not fit an int, and goes on with the
        // rest.
        if (error != std::errc() || end != part.data() + part.size()) continue;
        try {
            Device().notifications->Cancel(id);
        } catch (...) {
            // A device that refuses leaves nothing of ours to cancel.
        }
    }
    Preferences::Remove(IdsKey);
}

}  // namespace vandrel
