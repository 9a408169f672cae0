/*
 * Plays the open world on chosen dates and checks that seasonal finds appear, pay and stay found.
 * A find is stored as a preference flag made of the season, its year and the orb's index, so a
 * test can set flags before the visit to begin part way.
 */
#include "engine/math/format.h"
#include "game/core/wallet.h"
#include "game/progress/dragon_pass.h"
#include "game/world/explore/open_world_seasons.h"
#include "game/world/open_world_weather.h"
#include "support/pickups_play.h"

namespace vandrel {
namespace {

TEST_F(PickupsPlay, TheWinterFestivalSnowsEverywhereAndKeepsItsFindsIntoJanuary) {
    Clock::Set(DateTime::Of(2025, 12, 31, 12));
    Visit();
    Until("WINTER FESTIVAL! Find 15 snowflakes", 5);
    EXPECT_EQ(Find<OpenWorldWeather>()->CurrentWeather(), "Snow");
    const Vec3 last = Find<OpenWorldSeasons>()->Orbs()[14]->Position();
    Touch(Find<OpenWorldSeasons>()->Orbs()[3]->Position());
    EXPECT_TRUE(Shows("Snowflakes 1/15  +100 coins"));
    EXPECT_TRUE(Preferences::GetFlag("Season_winter_2025_3"));

    Clock::Set(DateTime::Of(2026, 1, 10, 12));
    Visit();
    // One of the 15 is stored as found, so 14 are asked for. Index 14 still has to be the last
    // orb: a found one keeps its slot, and the positions are the same on a later day.
    Until("Find 14 snowflakes", 5);
    EXPECT_EQ(Find<OpenWorldSeasons>()->Orbs()[14]->Position(), last);

    Clock::Set(DateTime::Of(2026, 1, 11, 12));
    Visit();
    EXPECT_EQ(Find<OpenWorldSeasons>()->Total(), 0);
    EXPECT_FALSE(OpenWorldWeather::ForceSnow);
}

TEST_F(PickupsPlay, TheLastGhostEggPaysGemsAndPassExperience) {
    Clock::Set(DateTime::Of(2026, 10, 27, 12));
    // Eleven of the 13 eggs count as found, which leaves two.
    for (int i = 0; i < 11; ++i) Preferences::SetFlag(Format("Season_ghost_2026_{0}", i), true);
    VisitQuietly();
    ASSERT_EQ(ObjectsNamed("Ghost Egg").size(), 2u);
    Touch(ObjectsNamed("Ghost Egg")[0]->Position());
    EXPECT_TRUE(Shows("Ghost eggs 12/13  +100 coins"));
    // Read after the twelfth egg, so the differences hold only what the last one pays.
    const int gems = Wallet::Gems();
    const int xp = DragonPass::Xp();
    ASSERT_EQ(ObjectsNamed("Ghost Egg").size(), 1u);
    Touch(ObjectsNamed("Ghost Egg")[0]->Position());
    EXPECT_GE(Wallet::Gems(), gems + 30);
    EXPECT_EQ(DragonPass::Xp(), xp + 375);
    EXPECT_TRUE(Shows("You found them all!  +30 gems"));
    EXPECT_TRUE(Preferences::GetFlag("Season_ghost_2026_all"));
}

}  // namespace
}  // namespace vandrel
