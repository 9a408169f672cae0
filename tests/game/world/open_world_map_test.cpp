/*
 * Moves the player through a small world and checks the region banners, their text size and
 * timing, and the markers on radar, compass and map. Banners share one line of the HUD, fetched by
 * name, so a newer text replaces the older one. Waits are set just before or just after a banner
 * should end.
 */
#include "game/core/control_options.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_hud.h"
#include "game/ui/story_choice.h"
#include "support/small_world.h"

namespace vandrel {
namespace {

using testing::Contains;
using OpenWorldMapTest = SmallWorldTest;

TEST_F(OpenWorldMapTest, AnnouncesEachRegionAndKeepsTheLastBeyondTheLand) {
    AddGround({0, 0, 500}, 500, [](Vec2) { return 0.0f; });
    Frames(8);
    EXPECT_THAT(Texts(), Contains("Discovered: Sunscorch Desert   +150 coins"));
    GoTo(kInValley);
    GoTo(kInDesert);
    // On a return the region is named without the discovery text and its reward.
    EXPECT_THAT(Texts(), Contains("Sunscorch Desert"));
    // Lets the banner run out, so that the next check would notice a new one.
    Seconds(4.1);
    GoTo({-50, 50, 0});
    EXPECT_FALSE(Shows("Desert"));
    // Off the land there is no region to announce, and the last one is kept.
    EXPECT_EQ(map.CurrentRegion(), "Sunscorch Desert");

    GoTo({100, 50, 700});
    EXPECT_TRUE(Preferences::GetFlag("OW_Region_Ground"));
    EXPECT_EQ(map.RegionsDiscovered(), 2);
}

TEST_F(OpenWorldMapTest, LongBannersShrinkAndTheNewestWins) {
    Frames(8);
    const TextLabel& banner = *OpenWorldHud::CreateLine("Region Banner UI", {});
    // Up to 52 characters fit at size 24. Beyond that the size shrinks in proportion, 24 * 52 / 78
    // = 16, but not below 13. The letter takes two bytes in UTF-8, so counting bytes would shrink
    // the text too early.
    for (const auto& [length, size] : {std::pair(52, 24), {78, 16}, {200, 13}, {1, 24}}) {
        std::string text;
        for (int i = 0; i < length; ++i) text += "ж";
        map.ShowBanner(text, 9);
        EXPECT_EQ(banner.fontSize, size) << length;
    }
    map.ShowBanner("Brief", 1);
    // The short banner ends on its own time, although the one before it had asked for 9 seconds.
    Seconds(1.1);
    EXPECT_FALSE(Shows("Brief"));

    DragonPass::AddXp(DragonPass::kXpPerTier, "Test");
    EXPECT_TRUE(Shows("Dragon Pass tier"));
}

TEST_F(OpenWorldMapTest, ABannerThatAPopupCoveredIsShownWholeOnceItCloses) {
    Frames(8);
    OpenWorldHud::CreateLine("Region Banner UI", {});
    map.ShowBanner("Treasure!", 4);
    Seconds(3);
    StoryChoice::Show("Which?", "This", "That", {});
    Seconds(1);
    Tap("This");
    // Three of the four seconds had passed before the popup. The banner is still there after 3.5
    // more, so its time starts over on closing instead of running on from the one second left.
    Seconds(3.5);
    EXPECT_TRUE(Shows("Treasure!"));
    Seconds(0.6);
    EXPECT_FALSE(Shows("Treasure!"));
}

TEST_F(OpenWorldMapTest, MarkersFollowTheirColourAndSkipWhatIsGone) {
    Box({}, {100, 100}).Owner().Add<Radar>();
    Box({}, {300, 20}).Owner().Add<CompassBar>();
    bool cleared = false;
    // The colour is given as a function and asked for again while the game runs, so a cleared camp
    // changes without a new marker.
    RadarMarker& camp = *map.AddMarker(kInForest, nullptr, [&] { return cleared ? map.clearedColor : map.campColor; });
    map.AddMarker(kInValley, nullptr, kWhite)->Owner().SetActive(false);
    map.AddMarker(kInValley, nullptr, kWhite)->Owner().Destroy();
    Frames(2);
    EXPECT_EQ(camp.RadarIcon()->color, map.campColor);
    cleared = true;
    // Colours are not renewed at once; just over a second is enough for the change to arrive.
    Seconds(1.1);
    EXPECT_EQ(camp.CompassIcon()->color, map.clearedColor);
    // The switched off and the destroyed marker are both left out, so only the camp remains.
    ASSERT_EQ(map.MapMarkers().size(), 1u);
    EXPECT_EQ(map.MapMarkers()[0].position, kInForest);

    map.markerTemplate = nullptr;
    // Without a template there is nothing to copy, and the caller gets null.
    EXPECT_EQ(map.AddMarker({}, nullptr, kWhite), nullptr);
}

TEST_F(OpenWorldMapTest, ColourBlindPlayersGetNoRedAgainstGreen) {
    ControlOptions::SetColorblind(true);
    // The palette is chosen when a map is created, so the fixture's map, made before the option
    // was set, still has the usual colours to compare with.
    const auto& other = Object::Create("Other").Add<OpenWorldMap>();
    EXPECT_GT(other.campColor.g, map.campColor.g);
    EXPECT_GT(other.goldColor.b, other.goldColor.g);
}

}  // namespace
}  // namespace vandrel
