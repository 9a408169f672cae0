#include "engine/render/terrain.h"

#include "engine/math/noise.h"
#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "support/graphics.h"

namespace vandrel {
namespace {

TEST_F(GraphicsTest, TerrainsShowNoCracksAndFollowTheirHeights) {
    const auto hills = [](Vec2 point) { return 40 + 30 * FractalNoise(point / 70.0f, 4); };
    Terrain& fine = AddGround(
        {-500, 0, 0}, 500, [&](Vec2 p) { return hills(p - Vec2(500, 0)); }, 257);
    AddGround({0, 0, 0}, 500, hills, 65);
    camera->Owner().SetPose({0, 160, 100}, Euler(55, 0));
    Quality::SetLevel(Quality::kLow);
    EXPECT_THAT(Capture().pixels, testing::Not(testing::Contains(Pack(kBlack))));

    fine.paint = [](Vec3, Vec3) { return kRed; };
    fine.SetHeights(MakeHeights(500, [](Vec2) { return 100.0f; }));
    EXPECT_EQ(PixelAt({-20, 100, 150}).g, 0);
}

TEST_F(GraphicsTest, GroundComingCloseIsRefinedOverAFewFramesIntoWhatACutToItShows) {
    const auto hills = [](Vec2 point) { return 40 + 30 * FractalNoise(point / 70.0f, 4); };
    Terrain& ground = AddGround({-1000, 0, -1000}, 2000, hills, 513);
    Quality::SetLevel(Quality::kLow);
    const auto picture = [&](Vec3 eye, float fieldOfView) {
        Frames();
        camera->Owner().SetPose(eye, Euler(60, 0));
        camera->fieldOfView = fieldOfView;
        return Capture();
    };
    picture({0, 400, -300}, 60);

    // Zooming in, the eye stays where it was.
    EXPECT_THAT(picture({0, 400, -300}, 8).pixels, testing::Not(testing::Contains(Pack(kBlack))));
    const int firstCalls = Graphics::Stats().drawCalls;
    Bitmap refined;
    for (int frame = 0; frame < 40; ++frame) refined = picture({0, 400, -300}, 8);
    EXPECT_LT(firstCalls, Graphics::Stats().drawCalls);

    // A cut makes all it needs at once, as new heights do.
    const Bitmap cut = picture({250, 400, -300}, 8);
    ground.SetHeights(MakeHeights(2000, hills, 513));
    EXPECT_EQ(picture({0, 400, -300}, 8).pixels, refined.pixels);
    EXPECT_EQ(picture({250, 400, -300}, 8).pixels, cut.pixels);
}

TEST_F(GraphicsTest, GroundShowsNoHolesWhileItsChunksChangeStep) {
    const auto hills = [](Vec2 point) { return 150 + 140 * FractalNoise(point / 60.0f, 5); };
    AddGround({-1000, 0, -1000}, 2000, hills, 513);
    Quality::SetLevel(Quality::kLow);
    // Skirts hang only where neighbours differ in step, so each picture of a descent and of a pass, with finer chunks
    // still coming in a few a frame, has to have them in the right places.
    for (const auto& [from, to, pitch] : {std::tuple(Vec3(0, 700, -300), Vec3(0, 420, 0), 75.0f),
                                          std::tuple(Vec3(-300, 420, 0), Vec3(200, 420, 100), 55.0f)}) {
        for (int frame = 0; frame <= 30; ++frame) {
            camera->Owner().SetPose(Lerp(from, to, frame / 30.0f), Euler(pitch, 20));
            ASSERT_THAT(Capture().pixels, testing::Not(testing::Contains(Pack(kBlack))))
                << "from " << from.y << " m, picture " << frame;
        }
    }
}

}  // namespace
}  // namespace vandrel
