/*
 * Checks the reminders that the game leaves with the device while it is suspended. Suspending
 * schedules what GameNotifications::Plan works out and stores the ids in the preferences; resuming
 * or starting the game clears both away. Plan depends on the time it is given, the chapters done
 * and the language, so the tests set these before calling it.
 */
#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "game/menu/game_notifications.h"
#include "game/progress/story_progress.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using RemindersPlay = PlayTest;

TEST_F(RemindersPlay, ThreeRemindersWaitWhileTheGameIsAwayAndGoWhenItReturns) {
    Clock::Set(DateTime::Of(2026, 3, 11, 15));
    Start();
    Seconds(1);
    EXPECT_TRUE(Device().notifications->Scheduled().empty());
    Suspend();
    // Without replacement the second call would leave six reminders.
    Suspend();
    const std::vector<Notification> scheduled = Device().notifications->Scheduled();
    EXPECT_EQ(GameNotifications::LastScheduledCount, 3);
    ASSERT_EQ(scheduled.size(), 3) << "a second pause replaces the first set";
    EXPECT_EQ(scheduled[0].title, "New daily challenges!");
    EXPECT_EQ(scheduled[1].text, "Ashka's eggs are still out there. Chapter 1 is waiting.");
    EXPECT_EQ(scheduled[2].title, "A new weekly race is live");
    EXPECT_EQ(scheduled[2].localTime.ToString("dd HH:mm"), "16 12:00");
    EXPECT_FALSE(Preferences::GetString(GameNotifications::IdsKey).empty());
    Resume();
    EXPECT_TRUE(Device().notifications->Scheduled().empty());
    EXPECT_FALSE(Preferences::Has(GameNotifications::IdsKey));
}

TEST_F(RemindersPlay, TheyFallOnTheEveningTwoDaysOnAndTheNextMondayNoon) {
    // Keeps only day and time, in the order of the plan, so the index 2 used below is the weekly
    // race.
    const auto plan = [](DateTime now) {
        std::vector<std::string> times;
        for (const auto& reminder : GameNotifications::Plan(now))
            times.push_back(reminder.fireTime.ToString("dd HH:mm"));
        return times;
    };
    // Wednesday 11 March, Sunday 15 and Monday 16.
    EXPECT_THAT(plan(DateTime::Of(2026, 3, 11, 15)), testing::ElementsAre("12 18:00", "13 15:00", "16 12:00"));
    EXPECT_EQ(plan(DateTime::Of(2026, 3, 15, 9))[2], "16 12:00");
    // On a Monday at 9:00 that day's noon is still ahead, yet the reminder goes to the Monday
    // after.
    EXPECT_EQ(plan(DateTime::Of(2026, 3, 16, 9))[2], "23 12:00");

    // The text names the chapter after those done, so 2 gives 3.
    StoryProgress::RecordChaptersDone(2);
    EXPECT_EQ(GameNotifications::Plan(TestStartTime())[1].text,
              "Ashka's eggs are still out there. Chapter 3 is waiting.");
    // With 7 done the number stays at 7 instead of going on to 8.
    StoryProgress::RecordChaptersDone(7);
    EXPECT_EQ(GameNotifications::Plan(TestStartTime())[1].text,
              "Ashka's eggs are still out there. Chapter 7 is waiting.");
}

TEST_F(RemindersPlay, SpeakThePlayersLanguage) {
    // Plan builds its texts when it is called, so the language has to be set first.
    Preferences::SetString("Lang", "de");
    StoryProgress::RecordChaptersDone(2);
    const std::vector<GameNotifications::Reminder> plan = GameNotifications::Plan(TestStartTime());
    EXPECT_EQ(plan[0].title, "Neue Tagesaufgaben!");
    EXPECT_EQ(plan[1].text, "Ashkas Eier sind noch irgendwo da draußen. Kapitel 3 wartet.");
    EXPECT_EQ(plan[2].text, "Diese Woche ist eine neue Strecke offen. Schlag die Goldzeit für Juwelen!");
}

TEST_F(RemindersPlay, IdsThatDoNotParseAreSkipped) {
    // Three bad entries: no number at all, a number with letters after it, and the empty piece
    // behind the last comma. Starting must drop the key all the same, without an exception.
    Preferences::SetString(GameNotifications::IdsKey, "x,12abc,");
    Start();
    Seconds(1);
    EXPECT_FALSE(Preferences::Has(GameNotifications::IdsKey));
    EXPECT_TRUE(TakeExceptions().empty());
}

}  // namespace
}  // namespace vandrel
