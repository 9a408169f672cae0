/*
 * Covers the fog of war's storage, the atlas that restores and paints the map, the waypoint and
 * the marker that leads to an objective. The fog is tested alone first, as bits and base64 text.
 * The atlas tests then store preferences, create a new atlas and let frames pass, because it sets
 * itself up over several frames.
 */
#include "game/world/open_world_atlas.h"

#include "engine/math/strings.h"
#include "engine/render/camera.h"
#include "support/small_world.h"

namespace vandrel {
namespace {

class OpenWorldAtlasTest : public SmallWorldTest {
protected:
    /// The one before saves its fog as it goes, so a fog to start from is stored in between.
    OpenWorldAtlas& NewAtlas(std::optional<std::string> storedFog = {}) {
        if (OpenWorldAtlas* old = OpenWorldAtlas::Instance()) old->Owner().DestroyNow();
        if (storedFog) Preferences::SetString("OW_Fog", *storedFog);
        OpenWorldAtlas::Create();
        Frames(12);
        return *OpenWorldAtlas::Instance();
    }
};

TEST(FogOfWar, StoresOneBitACellFromTheSouthWest) {
    FogOfWar fog({{-640, 0}, {640, 640}});
    fog.Reveal({-610, 0, 15}, 9);
    std::vector<std::uint8_t> expected(512);
    // The land is split into 64 by 64 cells, here 20 by 10 m. The point lies in the middle of
    // column 1, row 1, so its bit is 64 + 1 = 65, which is bit 1 of byte 8. A radius of 9 does not
    // reach the next cell's middle.
    expected[8] = 0b10;
    EXPECT_EQ(fog.Encode(), EncodeBase64(expected));
    EXPECT_EQ(fog.Picture()->Pixels().At(1, 1).a, 0);
    EXPECT_EQ(fog.Picture()->Pixels().At(0, 1).a, 190);

    // Huge coordinates and a position that is nowhere must leave the bits untouched, not land in
    // some cell at the border.
    fog.Reveal({1e30f, 0, -1e30f}, 110);
    fog.Reveal(kNowhere, 110);
    EXPECT_EQ(fog.Encode(), EncodeBase64(expected));
    fog.Reveal({}, 1e6f);
    EXPECT_EQ(fog.Picture()->Pixels().At(0, 1).a, 0);
    // The far edge itself is outside the grid, so it stays unexplored even when every cell is
    // revealed.
    EXPECT_FALSE(fog.Explored({640, 0, 640}));
    EXPECT_FALSE(fog.Explored(kNowhere));
}

TEST(FogOfWar, TakesOnlyTheTextThatItWrote) {
    const auto ones = [](int bytes) { return EncodeBase64(std::vector<std::uint8_t>(bytes, 255)); };
    FogOfWar fog({{0, 0}, {64, 64}});
    ASSERT_TRUE(fog.Decode(ones(512)));
    EXPECT_FLOAT_EQ(fog.ExploredPercent(), 100);
    for (const std::string& damaged : {ones(9000), ones(511), ones(100), std::string("not base64!"), std::string()}) {
        EXPECT_FALSE(fog.Decode(damaged)) << damaged.size();
        // A rejected text leaves the fog as it was, so the 100% of the earlier decode remains.
        EXPECT_FLOAT_EQ(fog.ExploredPercent(), 100);
    }
}

TEST_F(OpenWorldAtlasTest, WithoutAWholeStoredFogDiscoveredRegionsAreSeen) {
    Preferences::SetFlag("OW_Region_Stonefang Forest", true);
    // The last text is valid base64 but holds only 3 of the 512 bytes. Like the other two it makes
    // the atlas fall back on the regions flagged as discovered.
    for (const std::string stored : {"", "not base64!", "////"}) {
        const OpenWorldAtlas& atlas = NewAtlas(stored);
        EXPECT_TRUE(atlas.Explored({1490, 0, 5})) << stored;
        EXPECT_FALSE(atlas.Explored(kInValley)) << stored;
    }
}

TEST_F(OpenWorldAtlasTest, PaintsTheRegionsOverSeveralFrames) {
    const OpenWorldAtlas& atlas = NewAtlas();
    EXPECT_FALSE(atlas.MapDrawn());
    Frames(5);
    ASSERT_TRUE(atlas.MapDrawn());
    const Bitmap& picture = atlas.MapTexture()->Pixels();
    EXPECT_EQ(picture.height, 60);
    EXPECT_EQ(picture.At(30, 30), (Color32{227, 183, 123, 255}));
    EXPECT_EQ(picture.At(150, 30), (Color32{68, 118, 66, 255}));
}

TEST_F(OpenWorldAtlasTest, RemovesItselfWithoutLand) {
    LoadScene("Void");
    OpenWorldAtlas::Create();
    Frames(12);
    EXPECT_EQ(OpenWorldAtlas::Instance(), nullptr);
}

TEST_F(OpenWorldAtlasTest, AWaypointThatIsNoNumberIsUnset) {
    Preferences::SetFloat("OW_Waypoint_Z", 100);
    Preferences::SetString("OW_Waypoint_X", "east");
    EXPECT_FALSE(NewAtlas().HasWaypoint());
    Preferences::SetFloat("OW_Waypoint_X", kInfinity);
    EXPECT_FALSE(NewAtlas().HasWaypoint());
    Preferences::SetFloat("OW_Waypoint_X", 900);
    // Only x and z are stored; the height comes from the ground at that place.
    EXPECT_LT(Distance(NewAtlas().Waypoint(), {900, kGroundHeight, 100}), 0.1f);
}

TEST_F(OpenWorldAtlasTest, TheMarkerPointsAtTheMostImportantObjective) {
    Object& camera = Object::Create("Camera");
    camera.SetTag(Camera::kMainTag);
    camera.SetPosition(kInDesert + kUp * 6.0f);
    camera.Add<Camera>();
    NewAtlas().SetWaypoint(kInFrostpeak, "Far");
    Vec3 story = kNowhere;
    bool cinematic = false;
    // Story and cinematic are captured by reference, so later changes reach the marker at the next
    // frame's query.
    OpenWorldAtlas::ObjectiveWanted().Connect([&](ObjectiveQuery& query) {
        query.Offer(ObjectiveQuery::Source::Story, {story, kWhite});
        query.cinematic = cinematic;
    });
    const Object& marker = *canvas.Owner().FindChild("Objective Marker");
    const auto place = [&] { return RectOf(marker).ScreenBox().Center(); };
    const auto leadTo = [&](Vec3 offset) {
        story = kInDesert + offset;
        Frames();
    };
    // The marker keeps this distance, about 77.8 pixels, from the edges of the screen.
    const float margin = 720 * 40 / 370.0f;

    Frames();
    // The story's position is nowhere and does not count, so the waypoint is shown.
    EXPECT_TRUE(Shows("1.5 km"));
    leadTo({0, 0, 999.5f});
    // The unit is chosen before rounding: 999.5 is still under a kilometre and reads as 1000 m.
    EXPECT_TRUE(Shows("1000 m"));
    EXPECT_THAT(place(), IsAt(640, 360));
    EXPECT_FALSE(marker.FindChild("Arrow")->IsActive());
    leadTo({30, 0, -100});
    EXPECT_NEAR(place().x, 1280 - margin, 0.1f);
    EXPECT_TRUE(marker.FindChild("Arrow")->IsActive());
    // Something straight behind the camera has no left or right, so the marker goes to the middle
    // of the bottom edge.
    leadTo({0, 0, -100});
    EXPECT_THAT(place(), IsAt(640, margin));
    // So close to its goal the marker hides.
    leadTo({0, 0, 19});
    EXPECT_FALSE(marker.IsActive());
    cinematic = true;
    leadTo({0, 0, 100});
    EXPECT_FALSE(marker.IsActive());
}

}  // namespace
}  // namespace vandrel
