/*
 * Sets the clock to the days on both sides of each season's borders and checks the season and its
 * event year, then forces a season through a stored preference.
 */
#include "game/world/explore/open_world_seasons.h"

#include "support/fixtures.h"

namespace vandrel {
namespace {

TEST(SeasonsTest, TheCalendarDecidesUnlessASeasonIsForced) {
    using enum OpenWorldSeasons::Season;
    const struct {
        int year, month, day;
        OpenWorldSeasons::Season season;
        int eventYear;
    } days[] = {{2025, 10, 24, None, 2025},  {2025, 10, 25, Ghost, 2025}, {2025, 11, 2, Ghost, 2025},
                {2025, 11, 3, None, 2025},   {2025, 12, 14, None, 2025},  {2025, 12, 15, Winter, 2025},
                {2026, 1, 10, Winter, 2025}, {2026, 1, 11, None, 2025},   {2026, 2, 1, None, 2026}};
    for (const auto& day : days) {
        // The late hour shows that a season's last day counts to its end.
        Clock::Set(DateTime::Of(day.year, day.month, day.day, 23));
        EXPECT_EQ(OpenWorldSeasons::Current(), day.season) << Clock::Today().DayKey();
        EXPECT_EQ(OpenWorldSeasons::Year(), day.eventYear) << Clock::Today().DayKey();
    }
    Preferences::SetString("Season_Debug", "ghost");
    // The clock still stands at 1 February, a day without a season, so the preference outranks the
    // date.
    EXPECT_EQ(OpenWorldSeasons::Current(), Ghost);
}

}  // namespace
}  // namespace vandrel
