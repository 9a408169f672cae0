#include "engine/render/lighting.h"

#include "engine/render/graphics.h"
#include "engine/render/quality.h"
#include "engine/render/renderers.h"
#include "support/graphics.h"

namespace vandrel {
namespace {

TEST_F(GraphicsTest, ABodyCastsACoolShadowAtEveryQuality) {
    AddSunlitGround();
    Place<SkinnedMeshRenderer>(Vec3(0, 15, 0), Cube(4)).blobShadowRadius = 3;
    for (const auto& [level, shaded, lit] :
         {std::tuple(Quality::kHigh, Vec3(15, 0, 0), Vec3()), std::tuple(Quality::kLow, Vec3(), Vec3(15, 0, 0))}) {
        Quality::SetLevel(level);
        EXPECT_LT(PixelAt(shaded).r, PixelAt(lit).r - 50);
        EXPECT_GT(PixelAt(shaded).b, PixelAt(shaded).r);
    }
}

TEST_F(GraphicsTest, APosedSkinCastsItsShadowWhereItsBonesHaveMovedIt) {
    AddSunlitGround();
    Quality::SetLevel(Quality::kHigh);
    MeshBuilder builder;
    builder.Box({}, Vec3(4));
    auto& skin = Place<SkinnedMeshRenderer>(Vec3(0, 15, 0), builder.Build({Transform{}}));
    skin.bones = {skin.Owner().CreateChild("Bone")};
    skin.bones[0]->SetLocalPosition({0, 0, -10});
    EXPECT_LT(PixelAt({15, 0, -10}).r, PixelAt({15, 0, 0}).r - 50);
}

TEST_F(GraphicsTest, ACrownThatHoldsTheEyeOrHidesTheSubjectIsLeftOutOfThePictureButStillCastsItsShadow) {
    AddSunlitGround();
    Quality::Settings().antialiasing = false;
    camera->Owner().SetPose({0, 6, -10}, Euler(20, 0));
    Place<MeshRenderer>({0, 2, 25}, Cube(4), Plain(kRed));
    // Leaves before and behind the eye, so that their bounds hold it.
    MeshBuilder leaves;
    leaves.Box({0, 0, 3}, Vec3(3));
    leaves.Box({0, 0, -3}, Vec3(3));
    auto& crown = Place<MeshRenderer>({0, 6, -10}, leaves.Build(), Plain(kGreen));
    const Vec3 beyond{0, 2, 23};
    EXPECT_EQ(PixelAt(beyond), Pack(kGreen));
    const int triangles = Graphics::Stats().triangles;

    crown.leftOutInTheWay = true;
    EXPECT_EQ(PixelAt(beyond), Pack(kRed));
    // Drawn once, into the shadow map, where it had been drawn twice.
    const int crownTriangles = 2 * 12;
    EXPECT_EQ(Graphics::Stats().triangles, triangles - crownTriangles);
    // From outside its bounds it is drawn as ever, unless it stands between the eye and what the picture is of.
    camera->Owner().SetPosition({0, 6, -20});
    EXPECT_EQ(PixelAt(beyond), Pack(kGreen));
    camera->subject = {0, 2, 25};
    EXPECT_EQ(PixelAt(beyond), Pack(kRed));
    camera->subject = {0, 2, -40};
    EXPECT_EQ(PixelAt(beyond), Pack(kGreen));
    // A round crown hides only what lies behind its leaves, not all that lies behind its box: a line that crosses the
    // box by a corner leaves it in the picture.
    MeshBuilder round;
    round.Ellipsoid({}, Vec3(2));
    const Vec3 middle{8, 2, 5};
    Place<MeshRenderer>(middle, round.Build(), Plain(kBlue)).leftOutInTheWay = true;
    camera->subject = {19.6f, 1.6f, 30};
    EXPECT_EQ(PixelAt(middle), Pack(kBlue));
    EXPECT_EQ(PixelAt(beyond), Pack(kGreen));
    camera->subject = {16, -2, 30};
    EXPECT_NE(PixelAt(middle), Pack(kBlue));
}

TEST_F(GraphicsTest, OutOfSightABodyCastsOnlyTheShadowsThatFallInSight) {
    AddSunlitGround();
    Quality::SetLevel(Quality::kHigh);
    // Beside the eye, with its shadow in the middle of the picture.
    Place<MeshRenderer>({-60, 60, 0}, Cube(8));
    EXPECT_LT(PixelAt({0, 0, 0}).r, PixelAt({0, 0, 12}).r - 50);
    const int triangles = Graphics::Stats().triangles;
    // Above the eye and to its right, with its shadow to the right of the picture.
    Place<MeshRenderer>({40, 40, 0}, Cube(4));
    Capture();
    EXPECT_EQ(Graphics::Stats().triangles, triangles);
}

TEST_F(GraphicsTest, AtHighQualityAShadowsEdgeSlopesOverMoreThanATexelOfItsMap) {
    Quality::SetLevel(Quality::kHigh);
    // Metres: the map's 1,024 texels span 1.2 times the shadow distance.
    const float texel = 1.2f * Quality::Settings().shadowDistance / 1024;
    AddSunlitGround();
    // A slab 2 m up, whose side throws a straight edge along z = -5; the camera looks at it from under the slab's rim.
    MeshBuilder slab;
    slab.Box({}, {10, 0.5f, 10});
    Place<MeshRenderer>(Vec3(0, 2, 0), slab.Build(), Material{.color = kWhite});
    camera->Owner().SetPose({2, 1.5f, -7}, Euler(37, 0));
    const Bitmap picture = Capture();

    const auto brightness = [&](float z) {
        const Vec3 pixel = camera->WorldToScreen({2, 0, z});
        return picture.At(FloorToInt(pixel.x), FloorToInt(pixel.y)).r;
    };
    const float lit = brightness(-6), shaded = brightness(-4);
    ASSERT_GT(lit, shaded + 50);
    float slope = 0;
    constexpr float kStep = 0.01f;
    for (float z = -6; z < -4; z += kStep) {
        const float share = (brightness(z) - shaded) / (lit - shaded);
        if (share > 0.1f && share < 0.9f) slope += kStep;
    }
    EXPECT_GT(slope, 1.3f * texel) << "a staircase shows wherever the edge runs askew to the map";
}

TEST_F(GraphicsTest, UnderTheMoonSandDarkensAndKeepsItsWarmthWhileSnowStaysBrightAndBlue) {
    constexpr Color kSand = Color::Hex(0xe6ac5a);
    constexpr Color kSnow = Color::Hex(0xd2e8ff);
    AddSunlitGround();
    Find<Terrain>()->paint = [&](Vec3 point, Vec3) { return point.x < 0 ? kSand : kSnow; };
    Light& moon = *Find<Light>();
    moon.color = {0.55f, 0.65f, 1};
    moon.intensity = 0.5f;
    Environment& night = Environment::Current();
    night.ambient = {0.24f, 0.27f, 0.42f};
    night.sky.exposure = Sky::kNightExposure;
    const auto brightness = [](Color32 pixel) { return pixel.r + pixel.g + pixel.b; };
    const Color32 sand = PixelAt({-8, 0, 0});
    const Color32 snow = PixelAt({8, 0, 0});
    EXPECT_LT(brightness(sand) + 180, brightness(snow));
    EXPECT_GE(sand.r, sand.b);
    EXPECT_GT(snow.b, snow.r + 40);
}

TEST_F(GraphicsTest, LightsKeepToTheirRangeAndLayers) {
    AddSunlitGround();
    Find<Light>()->cullingMask = MaskOf(9);
    Environment::Current().ambient = kBlack;
    Light& lamp = Place<Light>({10, 3, 0});
    lamp.kind = Light::Kind::Point;
    lamp.color = kRed;
    EXPECT_GT(PixelAt({10, 0, 0}).r, 150);
    EXPECT_EQ(PixelAt({-10, 0, 0}), Pack(kBlack));
}

}  // namespace
}  // namespace vandrel
