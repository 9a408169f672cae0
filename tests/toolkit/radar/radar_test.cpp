/*
 * Lays out a radar and a compass bar on a canvas and checks where the icons of markers appear on
 * them. The main camera looks east from a player at x = 1000, so directions are judged by the view
 * and distances from the player. The tests move markers, run frames so that the icons follow, then
 * read the icons' positions and visibility.
 */
#include "toolkit/radar/radar.h"

#include "engine/render/camera.h"
#include "support/gui_kit.h"

namespace vandrel {
namespace {

struct RadarTest : CanvasTest {
    RadarTest() {
        Object& camera = Object::Create("Camera");
        camera.SetTag(Camera::kMainTag);
        camera.SetRotation(YawRotation(90));
        camera.Add<Camera>();
        Object& player = Object::Create("Dragon");
        player.SetTag("Player");
        player.SetPosition({1000, 50, 0});
        // A range of 100 m on a box 200 wide gives one pixel per metre from the centre, so the
        // expected icon positions can be read as metres.
        Box({0, 0}, {200, 200}).Owner().Add<Radar>().range = 100;
        Box({300, 600}, {360, 40}).Owner().Add<CompassBar>();
        marker.settings.onCompassBar = true;
    }

    void MoveTo(Vec3 position) {
        marker.Owner().SetPosition(position);
        Frames();
    }

    RadarMarker& marker = Object::Create("Marker").Add<RadarMarker>();
};

TEST_F(RadarTest, MarkersLieAsThePlayerSeesThem) {
    // The marker is 30 m ahead and, as the view is east, 30 m to the right; the 50 m of height
    // between them does not count. At 45 degrees to the right it lies 90 pixels along the compass
    // bar.
    MoveTo({1030, 0, -30});
    EXPECT_THAT(RectOf(*marker.RadarIcon()).position, IsAt(30, 30));
    EXPECT_THAT(RectOf(*marker.CompassIcon()).position, IsAt(90, 0));

    MoveTo({950, 0, 0});
    EXPECT_THAT(RectOf(*marker.RadarIcon()).position, IsAt(0, -50));
    EXPECT_FALSE(Gui::IsVisible(*marker.CompassIcon()));
}

TEST_F(RadarTest, FarMarkersGoOrKeepToTheRim) {
    for (const bool always : {false, true}) {
        marker.settings.ignoreRadarRange = marker.settings.ignoreCompassRange = always;
        MoveTo({3000, 0, 0});
        EXPECT_EQ(Gui::IsVisible(*marker.RadarIcon()), always);
        EXPECT_EQ(Gui::IsVisible(*marker.CompassIcon()), always);
    }
    // The loop ended with the ranges ignored, so the marker 2000 m ahead is drawn at the rim, 100
    // pixels up.
    EXPECT_THAT(RectOf(*marker.RadarIcon()).position, IsAt(0, 100));
}

TEST_F(RadarTest, WhereIconsCrowdTheNearestShows) {
    auto& farther = Object::Create("Farther").Add<RadarMarker>();
    marker.settings.ignoreRadarRange = marker.settings.ignoreCompassRange = true;
    farther.settings = marker.settings;
    // Seen from the player this is 2000 m ahead and 50 m aside, under 2 degrees from the other
    // marker, so their icons fall almost on one spot.
    farther.Owner().SetPosition({3000, 0, 50});
    const auto shown = [](const RadarMarker& each) {
        return Gui::IsVisible(*each.RadarIcon()) + Gui::IsVisible(*each.CompassIcon());
    };
    for (const bool insists : {false, true}) {
        farther.settings.neverGivesWay = insists;
        MoveTo({2000, 0, 0});
        EXPECT_EQ(shown(marker), insists ? 0 : 2);
        EXPECT_EQ(shown(farther), insists ? 2 : 0);
    }
    // Now about 31 degrees to the left, the nearer marker has room, and all four icons show even
    // though `farther` still never gives way.
    MoveTo({2000, 0, 600});
    EXPECT_EQ(shown(marker) + shown(farther), 4);
}

TEST_F(RadarTest, TheDialTurnsNorthAndItsLettersStayUpright) {
    // Looking east, north lies to the left, and its letter must not lie on its side there.
    Radar& radar = *Find<Radar>();
    radar.dial = Box({0, 0}, {200, 200}, &radar.Owner()).Owner();
    UiRect& north = Box({90, 180}, {20, 20}, radar.dial.Get());
    radar.upright = {north.Owner()};
    Frames();
    EXPECT_LT(north.ScreenBox().Center().x, 100);
    EXPECT_THAT(north.ScreenBox().Center().y, testing::FloatNear(100, 1));
    EXPECT_LT(Distance(north.Owner().Up(), kUp), 1e-4f);
}

TEST_F(RadarTest, IconsComeAndGoWithTheirMarker) {
    int readied = 0;
    // Counts a signal only if both icons exist by then, so a total of 1 rules out one that comes
    // too early as well as one that repeats.
    marker.ready.Connect([&] { readied += marker.RadarIcon() && marker.CompassIcon(); });
    Frames(3);
    EXPECT_EQ(readied, 1);
    Object& copy = marker.Owner().Clone();
    Frames();
    // Two markers with an icon each on the radar and the compass bar.
    EXPECT_EQ(ObjectsNamed("Marker Icon").size(), 4u);
    copy.Destroy();
    marker.Owner().SetActive(false);
    Frames(2);
    EXPECT_THAT(ObjectsNamed("Marker Icon"), testing::IsEmpty());
}

}  // namespace
}  // namespace vandrel
