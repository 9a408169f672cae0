#include "engine/render/graphics.h"

#include "engine/math/noise.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_outline.h"
#include "engine/render/particles.h"
#include "engine/render/quality.h"
#include "support/fixtures.h"
#include "support/ground.h"

namespace vandrel {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

MeshPtr Cube(float side) {
    MeshBuilder builder;
    builder.Box({}, Vec3(side));
    return builder.Build();
}

template <class T, class... Arguments>
T& Place(Vec3 position, Arguments... arguments) {
    Object& object = Object::Create("Thing");
    object.SetPosition(position);
    return object.Add<T>(arguments...);
}

Material Plain(Color color) { return {.color = color, .lit = false}; }

Overlay Covering(Box2 area, TexturePtr texture, Box2 clip) {
    const auto corner = [&](Vec2 uv) { return Overlay::Vertex{area.min + uv * area.Size(), uv, Pack(kWhite)}; };
    return {
        {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, {0, 1, 2, 0, 2, 3}, {{texture, clip, 0, 6}}};
}

class GraphicsTest : public EngineTest {
protected:
    GraphicsTest() {
        Resize({320, 180});
        camera->clear = Camera::Clear::Color;
    }

    Color32 PixelAt(Vec3 point) {
        const Vec3 pixel = camera->WorldToScreen(point);
        return Capture().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    void AddSunlitGround() {
        Place<Light>({}).Owner().SetRotation(Euler(45, 90));
        AddGround({-100, 0, -100}, 200, [](Vec2) { return 0.0f; }).paint = [](Vec3, Vec3) { return kWhite; };
        camera->Owner().SetPose({0, 30, -30}, Euler(45, 0));
    }

    Ref<Camera> camera = Place<Camera>({});
};

TEST_F(GraphicsTest, ProjectionAndRaysAgree) {
    camera->Owner().SetPose({5, 2, 1}, YawRotation(90));
    camera->fieldOfView = 90;
    EXPECT_LT(Distance(camera->WorldToScreen({15, 12, -4}), {205, 180, 10}), 1e-3f);
    EXPECT_LT(camera->WorldToViewport({0, 2, 1}).z, 0);
    EXPECT_LT(Angle(camera->ScreenToRay({205, 180}).direction, {10, 10, -5}), 0.1f);
}

TEST_F(GraphicsTest, MeshesAreBatchedCulledAndSimplified) {
    const MeshPtr cube = Cube(2);
    Place<MeshRenderer>(Vec3(-4, 2, 10), cube, Plain(kRed));
    Place<MeshRenderer>(Vec3(4, -2, 10), cube, Plain(kRed)).tint = kGreen;
    Place<MeshRenderer>(Vec3(0, 0, -10), cube, Plain(kRed));
    Place<MeshRenderer>(Vec3(0, 0, 10), cube, Plain(kRed)).Owner().SetLayer(5);
    Place<MeshRenderer>(Vec3(0, 0, 20), cube, Plain(kRed)).SetEnabled(false);
    Place<MeshRenderer>(Vec3(0, 0, 30), cube, Plain(kRed)).drawDistance = 20;
    Place<MeshRenderer>(Vec3(0, 0, 40), Cube(30), Plain(kBlue)).lods = {{cube, 10}};
    camera->cullingMask = AllBut(5);
    Quality::Settings().antialiasing = false;

    EXPECT_EQ(PixelAt({-4, 2, 10}), Pack(kRed));
    EXPECT_EQ(PixelAt({4, -2, 10}), Pack(kGreen));
    EXPECT_EQ(PixelAt({0, 0, 40}), Pack(kBlue));
    EXPECT_EQ(PixelAt({5, 5, 40}), Pack(kBlack));
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    EXPECT_EQ(Graphics::Stats().triangles, 3 * 12);
    // A faceted mesh is drawn with the corners of its faces shared.
    EXPECT_EQ(Graphics::Stats().vertices, 3 * static_cast<int>(FacetedFormOf(cube)->vertices.size()));
}

TEST_F(GraphicsTest, AFacetedMeshDrawnWithItsCornersSharedLooksAsWithThemApart) {
    MeshBuilder builder;
    builder.Box({}, Vec3(4));
    builder.RecolorFaces([](Vec3, Vec3 normal, Color) {
        return Color{0.5f + 0.5f * normal.x, 0.6f, 0.5f + 0.5f * normal.z};
    });
    const MeshPtr cube = builder.Build();
    ASSERT_TRUE(FacetedFormOf(cube)->facetsOnLastCorner);

    Place<Light>({}).Owner().SetRotation(Euler(50, 120));
    // Fog, like lamps, is the last corner's over a face drawn so.
    auto& box = Place<MeshRenderer>(Vec3(0, 0, 12), cube, Material{.fog = false});
    box.Owner().SetRotation(Euler(30, 40));
    Quality::Settings().antialiasing = false;
    const auto faces = [&] {
        std::vector<Color32> seen;
        for (const Vec3& side : {kUp, -kUp, kRight, -kRight, kForward, -kForward}) {
            seen.push_back(PixelAt(box.Owner().World().Apply(side * 1.2f)));
        }
        return seen;
    };
    const std::vector<Color32> withShared = faces();
    // Under a texture, its texels keep the corners apart.
    box.material.texture = Texture::Create(Bitmap(1, 1, Pack(kWhite)));
    const std::vector<Color32> withApart = faces();
    for (std::size_t i = 0; i < withShared.size(); ++i) {
        const auto gap = [&](auto channel) { return std::abs(withShared[i].*channel - withApart[i].*channel); };
        EXPECT_LE(std::max({gap(&Color32::r), gap(&Color32::g), gap(&Color32::b)}), 2) << "side " << i;
        EXPECT_NE(withShared[i], Pack(kBlack)) << "side " << i;
    }
}

TEST_F(GraphicsTest, AMeshShrinksAwayOverTheLastOfItsDrawDistanceInsteadOfVanishingAtOnce) {
    Quality::Settings().antialiasing = false;
    auto& block = Place<MeshRenderer>(Vec3(0, 0, 100), Cube(20), Plain(kRed));
    const Vec3 nearEdge{8.5f, 0, 90};
    EXPECT_EQ(PixelAt(nearEdge), Pack(kRed));
    // 90 m from the eye, two thirds of the way through the last 15 m of its 100.
    block.drawDistance = 100;
    EXPECT_EQ(PixelAt({0, 0, 90}), Pack(kRed));
    EXPECT_EQ(PixelAt(nearEdge), Pack(kBlack));
    block.drawDistance = 110;
    EXPECT_EQ(PixelAt(nearEdge), Pack(kRed));
}

TEST_F(GraphicsTest, SkinFollowsItsBonesWithOrWithoutDrawing) {
    MeshBuilder builder;
    builder.Box({0, 3, 0}, Vec3(2));
    auto& skin = Place<SkinnedMeshRenderer>(Vec3(0, 0, 10), builder.Build({{{0, 1, 0}}}), Plain(kRed));
    skin.bones = {skin.Owner().CreateChild("Bone")};
    skin.bones[0]->SetLocalRotation(AngleAxis(-90, kForward));

    EXPECT_LT(Distance(MeshBoundsOf(skin.Owner()).Center(), {2, 0, 10}), 1e-4f);
    EXPECT_EQ(PixelAt({2, 0, 10}), Pack(kRed));
    EXPECT_EQ(PixelAt({0, 3, 10}), Pack(kBlack));
}

TEST_F(GraphicsTest, ABleachingSkinTakesAColouredTintButKeepsItsHueUnderAGreyOne) {
    MeshBuilder builder;
    builder.color = kRed;
    builder.Box({}, Vec3(2));
    auto& skin = Place<SkinnedMeshRenderer>(Vec3(0, 0, 10), builder.Build({Transform{}}), Plain(kWhite));
    skin.tintBleach = 1;
    skin.tint = kWhite;
    EXPECT_EQ(PixelAt({0, 0, 10}), Pack(kRed));
    skin.tint = Color{0, 0, 1};
    EXPECT_GT(PixelAt({0, 0, 10}).b, 150);
}

TEST_F(GraphicsTest, APaleSkinKeepsItsShadesUnderABrightTint) {
    MeshBuilder builder;
    for (const auto& [x, grey] : {std::pair(-2.0f, 0.8f), {2.0f, 0.9f}}) {
        builder.color = kWhite.Shaded(grey);
        builder.Box({x, 0, 0}, Vec3(2));
    }
    auto& skin = Place<SkinnedMeshRenderer>(Vec3(0, 0, 10), builder.Build({Transform{}}), Plain(kWhite));
    skin.tintBleach = 1;
    skin.tint = Color{1.3f, 1.15f, 0.5f};
    EXPECT_LT(PixelAt({-2, 0, 10}).r + 30, PixelAt({2, 0, 10}).r);
}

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

TEST_F(GraphicsTest, TheSkyMeetsTheFogAndEachSceneStartsAfresh) {
    camera->clear = Camera::Clear::Sky;
    Environment::Current().fogColor = kGreen;
    Environment::Current().sky.cloudCover = 0;
    Place<MeshRenderer>(Vec3(0, -300, 1500), Cube(100), Plain(kRed));
    EXPECT_GT(PixelAt({0, -300, 1450}).g, 245);
    EXPECT_EQ(PixelAt({3, -1, 10}), Pack(kGreen));
    EXPECT_GT(PixelAt({0, 5, 10}).b, 200);

    LoadScene("Next");
    EXPECT_EQ(Environment::Current().fogColor, Environment{}.fogColor);
}

TEST_F(GraphicsTest, WhatTheFogHasWhollyHiddenIsNotDrawnAndIsMissedByNoPixel) {
    camera->clear = Camera::Clear::Sky;
    Environment::Current().sky.cloudCover = 0;
    Environment::Current().fogStart = 50;
    Environment::Current().fogEnd = 200;
    Quality::Settings().antialiasing = false;
    const auto drawn = [&](Vec3 at, Material material) {
        Ref<Object> block = Place<MeshRenderer>(at, Cube(40), material).Owner();
        const Bitmap with = Capture();
        const int calls = Graphics::Stats().drawCalls;
        block->SetActive(false);
        const Bitmap without = Capture();
        const int callsWithout = Graphics::Stats().drawCalls;
        block->DestroyNow();
        return std::pair(calls > callsWithout, with.pixels == without.pixels);
    };
    // Just within the fog's close, and just beyond it: the same sky, drawn or not.
    EXPECT_EQ(drawn({0, 0, 200}, Plain(kRed)), std::pair(true, false));
    EXPECT_EQ(drawn({0, 0, 260}, Plain(kRed)), std::pair(false, true));
    EXPECT_EQ(drawn({0, 0, 260}, Material{.color = kRed, .lit = false, .fog = false}), std::pair(true, false));
}

TEST_F(GraphicsTest, ParticlesLinesAndTrailsBlend) {
    Material glow = Plain(kRed);
    glow.blend = Material::Blend::Additive;
    Place<ParticleSystem>(Vec3(), ParticleSettings{.rate = 0}, glow).Emit({.position = {0, 0, 9}, .size = 3});
    auto& line = Place<LineRenderer>({});
    line.points = {{-5, 0, 10}, {5, 0, 10}};
    line.material = Plain(kGreen);
    auto& trail = Place<TrailRenderer>({-5, 3, 10});
    trail.material = Plain(kBlue);
    Frames();
    trail.Owner().Move({10, 0, 0});
    Frames();

    EXPECT_EQ(PixelAt({0, 0, 10}), Pack({1, 1, 0}));
    EXPECT_GT(PixelAt({0, 3, 10}).b, 240);
    Seconds(1.1);
    EXPECT_EQ(PixelAt({0, 3, 10}), Pack(kBlack));
}

TEST_F(GraphicsTest, ParticlesAreDrawnWithinTheirDrawDistanceAlone) {
    auto& sparks = Place<ParticleSystem>(Vec3(), ParticleSettings{.rate = 0, .drawDistance = 20}, Plain(kRed));
    const auto sparkAt = [&](float distance) {
        sparks.Clear();
        sparks.Emit({.position = {0, 0, distance}, .size = 2});
        return PixelAt({0, 0, distance});
    };
    // Its box comes 1.5 m nearer than the spark.
    EXPECT_NE(sparkAt(21), Pack(kBlack));
    EXPECT_EQ(sparkAt(22), Pack(kBlack));
}

TEST_F(GraphicsTest, ParticlesWhollyOffThePictureAreLeftOut) {
    auto& sparks = Place<ParticleSystem>(Vec3(), ParticleSettings{.rate = 0}, Plain(kRed));
    // At 10 m the picture reaches 10.3 m to either side and 5.8 m up and down.
    for (const Vec3& place : {Vec3(0, 0, 10), Vec3(14, 0, 10), Vec3(0, -9, 10), Vec3(-3, 0, -10)}) {
        sparks.Emit({.position = place, .size = 1});
    }
    // Its middle is off the picture, but its edge reaches into it.
    sparks.Emit({.position = {10.6f, 0, 10}, .size = 1.5f});
    Frames();

    EXPECT_GT(PixelAt({0, 0, 10}).r, 240);
    EXPECT_GT(Capture().At(319, 90).r, 100);
    EXPECT_EQ(Graphics::Stats().vertices, 2 * 4);
}

TEST_F(GraphicsTest, AParticleCloudFadesWhereTheEyeIsInsideIt) {
    Material mist = Plain(kRed);
    mist.blend = Material::Blend::Alpha;
    auto& cloud = Place<ParticleSystem>(Vec3(), ParticleSettings{.rate = 0, .fadeNear = 20}, mist);
    cloud.Emit({.position = {-2, 0, 5}, .size = 2, .lifetime = 9});
    cloud.Emit({.position = {12, 0, 60}, .size = 12, .lifetime = 9});
    Frames();

    EXPECT_NEAR(PixelAt({-2, 0, 5}).r, 255 / 4, 12);
    EXPECT_EQ(PixelAt({12, 0, 60}), Pack(kRed));
}

// The driver builds its code for a mix of shader, state, picture and texture when a draw first asks for it, which on a
// first run costs a frame up to 100 ms. A load readies all that its scene may ask for: hidden things, particles yet
// to be emitted, lamps yet to be lit, targets yet to be drawn into, at the quality in force and at the next one.
TEST_F(GraphicsTest, WhatALoadReadiesIsAllThatItsSceneLaterAsksFor) {
    Capture();
    Ref<ParticleSystem> sparks;
    Ref<Object> hidden;
    Ref<Light> lamp;
    Ref<Camera> portrait;
    LoadScene("Looks", [&] {
        Place<Camera>({});
        Place<Light>({}).Owner().SetRotation(Euler(45, 90));
        const TexturePtr stripes = Texture::Create(Bitmap(4, 3), {.repeat = true});
        Place<MeshRenderer>(Vec3(0, 0, 10), Cube(2), Material{.texture = stripes, .gloss = 0.5f});
        hidden = Place<MeshRenderer>(Vec3(3, 0, 10), Cube(2), Material{.blend = Material::Blend::Alpha}).Owner();
        hidden->SetActive(false);
        sparks = Place<ParticleSystem>(Vec3(0, 0, 8), ParticleSettings{.rate = 0},
                                       Material{.blend = Material::Blend::Additive, .lit = false});
        lamp = Place<Light>({0, 0, 8});
        lamp->kind = Light::Kind::Point;
        lamp->SetEnabled(false);
        portrait = Place<Camera>({0, 0, 2});
        portrait->target = Texture::CreateTarget(64, 64);
        portrait->SetEnabled(false);
    });
    Capture();

    const auto firstDraws = [&] {
        Capture();
        return Graphics::Stats().firstDraws;
    };
    sparks->Emit({.position = {0, 0, 9}, .size = 3});
    hidden->SetActive(true);
    lamp->SetEnabled(true);
    portrait->Render();
    EXPECT_EQ(firstDraws(), 0);
    Quality::SetLevel(Quality::Level() == Quality::kHigh ? Quality::kLow : Quality::kHigh);
    portrait->Render();
    EXPECT_EQ(firstDraws(), 0);

    // What the load could not know of is counted.
    Place<MeshRenderer>(Vec3(0, 2, 10), Cube(1), Material{.texture = Texture::Create(Bitmap(3, 3)), .lit = false});
    EXPECT_GT(firstDraws(), 0);
    EXPECT_EQ(firstDraws(), 0);
}

TEST_F(GraphicsTest, TheOverlayShowsTargetsAndEditedTexturesWithinItsClip) {
    camera->background = kBlue;
    Place<MeshRenderer>(Vec3(0, -98, 10), Cube(4), Plain(kRed));
    Camera& portrait = Place<Camera>({0, -100, 0});
    portrait.SetEnabled(false);
    portrait.clear = Camera::Clear::Color;
    portrait.background = kClear;
    portrait.target = Texture::CreateTarget(64, 64);
    portrait.Render();
    Capture();

    const Box2 area{{0, 0}, {100, 100}};
    const auto draw = [&](const TexturePtr& texture, Box2 clip) {
        Graphics::DrawFrame(Covering(area, texture, clip));
        return Graphics::ReadFrame();
    };
    EXPECT_EQ(draw(portrait.target, area).At(50, 70), Pack(kRed));
    EXPECT_EQ(draw(portrait.target, area).At(50, 30), Pack(kBlue));
    EXPECT_EQ(draw(portrait.target, {{0, 0}, {100, 60}}).At(50, 70), Pack(kBlue));

    const TexturePtr texture = Texture::Create(Bitmap(2, 2, Pack(kRed)), {.smooth = false});
    EXPECT_EQ(draw(texture, area).At(75, 25), Pack(kRed));
    texture->Write({1, -1}, Bitmap(2, 2, Pack(kGreen)));
    EXPECT_EQ(draw(texture, area).At(75, 25), Pack(kGreen));
    EXPECT_EQ(draw(texture, area).At(75, 75), Pack(kRed));

    // Blocks far apart are sent one by one, and each of them arrives.
    const TexturePtr page = Texture::Create(Bitmap(4, 4, Pack(kRed)), {.smooth = false});
    draw(page, area);
    page->Write({0, 0}, Bitmap(1, 1, Pack(kGreen)));
    page->Write({3, 3}, Bitmap(1, 1, Pack(kBlue)));
    const Bitmap shown = draw(page, area);
    EXPECT_EQ(shown.At(12, 12), Pack(kGreen));
    EXPECT_EQ(shown.At(87, 87), Pack(kBlue));
    EXPECT_EQ(shown.At(62, 37), Pack(kRed));

    // A clear texture is sent only what is written on it, and all of it again to a new context.
    const TexturePtr clear = Texture::CreateClear({4, 4}, {.smooth = false});
    clear->Write({3, 0}, Bitmap(1, 1, Pack(kGreen)));
    for (const bool restarted : {false, true}) {
        if (restarted) {
            Graphics::Stop();
            Graphics::Start();
        }
        const Bitmap drawn = draw(clear, area);
        EXPECT_EQ(drawn.At(87, 12), Pack(kGreen)) << restarted;
        EXPECT_EQ(drawn.At(37, 62), Pack(kBlue)) << restarted;
    }
}

}  // namespace
}  // namespace vandrel
