/*
 * Draws small scenes and checks them by single pixels and by the counts in Graphics::Stats(). A
 * scene is placed before the fixture's camera, PixelAt or Capture takes a picture, and the counts
 * read next belong to that picture, so they must be read before another is taken. The overlay test
 * works otherwise: it hands DrawFrame a quad built by Covering and reads the finished frame back.
 */
#include "engine/render/graphics.h"

#include "engine/render/mesh_outline.h"
#include "engine/render/particles.h"
#include "engine/render/quality.h"
#include "support/graphics.h"

namespace vandrel {
namespace {

// One quad over the area, its uv running from (0, 0) at area.min to (1, 1) at the far corner, as
// two triangles that share the diagonal from corner 0 to corner 2. White corners leave the
// texture's own colours as they are.
Overlay Covering(Box2 area, TexturePtr texture, Box2 clip) {
    const auto corner = [&](Vec2 uv) { return Overlay::Vertex{area.min + uv * area.Size(), uv, Pack(kWhite)}; };
    return {
        {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, {0, 1, 2, 0, 2, 3}, {{texture, clip, 0, 6}}};
}

TEST_F(GraphicsTest, ProjectionAndRaysAgree) {
    camera->Owner().SetPose({5, 2, 1}, YawRotation(90));
    camera->fieldOfView = 90;
    // Turned by 90 degrees the camera looks along +x with -z to its right, so the point lies 10 m
    // ahead, 10 m up and 5 m to the right. A 90 degree view reaches 10 m up at that depth, which
    // puts the point at y = 180 and x = 160 + 90 * 5 / 10 = 205.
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
    // Beyond 10 m the small cube takes the place of the 30 m one, which would reach 15 m to each
    // side and cover (5, 5, 40).
    Place<MeshRenderer>(Vec3(0, 0, 40), Cube(30), Plain(kBlue)).lods = {{cube, 10}};
    camera->cullingMask = AllBut(5);
    Quality::Settings().antialiasing = false;

    EXPECT_EQ(PixelAt({-4, 2, 10}), Pack(kRed));
    // Red times green would be black, so a pure green pixel shows that the tint takes the place of
    // the material's colour.
    EXPECT_EQ(PixelAt({4, -2, 10}), Pack(kGreen));
    EXPECT_EQ(PixelAt({0, 0, 40}), Pack(kBlue));
    EXPECT_EQ(PixelAt({5, 5, 40}), Pack(kBlack));
    // Three of the seven renderers are left; the rest are behind the eye, on a masked layer,
    // disabled or past their draw distance. The three end up with the same mesh, so one call draws
    // them in spite of their colours.
    EXPECT_EQ(Graphics::Stats().drawCalls, 1);
    EXPECT_EQ(Graphics::Stats().triangles, 3 * 12);
    // A faceted mesh is drawn with the corners of its faces shared.
    EXPECT_EQ(Graphics::Stats().vertices, 3 * static_cast<int>(FacetedFormOf(cube)->vertices.size()));
}

TEST_F(GraphicsTest, AMeshIsCulledWhereItIsNowAfterItOrItsParentMovesOrItsMeshChanges) {
    Quality::Settings().antialiasing = false;
    Object& parent = Object::Create("Parent");
    auto& block = parent.CreateChild("Block", {0, 0, -10}).Add<MeshRenderer>(Cube(2), Plain(kRed));
    Capture();
    EXPECT_EQ(Graphics::Stats().drawCalls, 0);

    // Each picture is taken after the last one has seen the block elsewhere.
    parent.SetRotation(YawRotation(180));
    // The parent's half turn carries the block from 10 m behind the eye to 10 m before it, with
    // its local position unchanged.
    EXPECT_EQ(PixelAt({0, 0, 10}), Pack(kRed));
    block.Owner().SetLocalPosition({0, 0, 10});
    Capture();
    EXPECT_EQ(Graphics::Stats().drawCalls, 0);
    block.Owner().SetPosition({30, 0, 10});
    Capture();
    EXPECT_EQ(Graphics::Stats().drawCalls, 0);
    // Still centred at x = 30, the larger cube spans x from 5 to 55 and so reaches into the
    // picture.
    block.mesh = Cube(50);
    EXPECT_EQ(PixelAt({6, 0, 10}), Pack(kRed));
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
        // These points lie 1.2 m from the middle of a cube whose sides are 2 m away, so they
        // project within its outline. Those for the far sides read whichever near side covers
        // them.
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
        // Two empty pictures would agree as well, so the pixel must also not be background.
        EXPECT_NE(withShared[i], Pack(kBlack)) << "side " << i;
    }
}

TEST_F(GraphicsTest, AMeshShrinksAwayOverTheLastOfItsDrawDistanceInsteadOfVanishingAtOnce) {
    Quality::Settings().antialiasing = false;
    auto& block = Place<MeshRenderer>(Vec3(0, 0, 100), Cube(20), Plain(kRed));
    // The front of the 20 m cube is at z = 90 and reaches 10 m to either side, so this point is on
    // it only near full size.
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
    // The bind pose puts the bone at (0, 1, 0), so the box's middle is (0, 2, 0) from it. Turned
    // by -90 degrees about z that becomes (2, 0, 0), and from the skin's origin it lands at (2, 0,
    // 10).
    skin.bones[0]->SetLocalRotation(AngleAxis(-90, kForward));

    // Asked before any picture is taken, so the bounds must follow the bones without a draw.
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
    // Red times blue leaves no blue at all; the red has to be bleached first for this channel to
    // pass 150.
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
    // Multiplied by 1.3, shades of 0.8 and 0.9 would give 1.04 and 1.17 and both clip to full red,
    // yet they must stay more than 30 steps apart.
    skin.tint = Color{1.3f, 1.15f, 0.5f};
    EXPECT_LT(PixelAt({-2, 0, 10}).r + 30, PixelAt({2, 0, 10}).r);
}

TEST_F(GraphicsTest, TheSkyMeetsTheFogAndEachSceneStartsAfresh) {
    camera->clear = Camera::Clear::Sky;
    Environment::Current().fogColor = kGreen;
    Environment::Current().sky.cloudCover = 0;
    Place<MeshRenderer>(Vec3(0, -300, 1500), Cube(100), Plain(kRed));
    EXPECT_GT(PixelAt({0, -300, 1450}).g, 245);
    // Just below the horizon the bare sky must have the fog's very colour, or a block lost in the
    // fog would stand out against it.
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
    // The first result tells whether the block cost a draw call, the second whether the pictures
    // with and without it are the same to the last pixel. The block is destroyed so that the next
    // call starts without it.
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
    // The near side of the 40 m cube is at 240 m, past the fog's end at 200; centred at 200 it
    // begins at 180 and still shows.
    EXPECT_EQ(drawn({0, 0, 260}, Plain(kRed)), std::pair(false, true));
    EXPECT_EQ(drawn({0, 0, 260}, Material{.color = kRed, .lit = false, .fog = false}), std::pair(true, false));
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
    // Moves to whichever of the two levels is not in force, so the check holds from either start.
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
    // Disabled, the portrait draws when Render is called. It stands 100 m below the main camera,
    // so the red block is in its view alone.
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
    // One texel of this write falls on the texture, (1, 0); the rest is cut off. With 50 pixels to
    // a texel it is the one under (75, 25), and (75, 75) stays red.
    texture->Write({1, -1}, Bitmap(2, 2, Pack(kGreen)));
    EXPECT_EQ(draw(texture, area).At(75, 25), Pack(kGreen));
    EXPECT_EQ(draw(texture, area).At(75, 75), Pack(kRed));

    // Blocks far apart are sent one by one, and each of them arrives.
    const TexturePtr page = Texture::Create(Bitmap(4, 4, Pack(kRed)), {.smooth = false});
    // Drawn once before the writes, so that they are edits to a texture already in use.
    draw(page, area);
    page->Write({0, 0}, Bitmap(1, 1, Pack(kGreen)));
    page->Write({3, 3}, Bitmap(1, 1, Pack(kBlue)));
    // Texels are 25 pixels wide: 12 falls in texel 0, 37 in 1, 62 in 2 and 87 in 3.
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
