/*
 * Draws the eggs, nest, coins, chest and key, each into a builder of its own, with Shared keeping
 * the result. Random details use fixed seeds, so a mesh comes out the same every time. Transforms
 * and colours stay set on the builder until changed, and recolouring reaches back over what is
 * already drawn; the order of steps therefore matters, and a mark from Here limits a step to what
 * was drawn since.
 */
#include "content/art/props/prop_meshes.h"
#include "content/art/props/prop_shapes.h"
#include "engine/math/noise.h"
#include "engine/math/random.h"

namespace vandrel::PropMeshes {
namespace {

constexpr Color kGold = Glowing(Color::Hex(0xffc526), 0.75f);
constexpr Color kPaleGold = Glowing(Color::Hex(0xffec8f), 0.8f);
constexpr Color kDeepGold = Glowing(Color::Hex(0xe88a10), 0.75f);
constexpr Color kRuby = Glowing(Color::Hex(0xf0284a), 0.7f);
constexpr Color kTurquoise = Glowing(Color::Hex(0x2fe0d0), 0.7f);

void DrawEggShell(MeshBuilder& m, int sides, int rings) {
    constexpr float kHeight = 0.9f;
    // Left set on return: DrawEgg relies on it to put its spots on a shell of the same size.
    m.transform.scale = Vec3(kHeight);
    m.smooth = true;
    AddShell(m, sides, rings);
    m.Recolor([](Vec3 position, Vec3, Color) {
        // Positions come already scaled, so this brings them back to 0..1. The pale blend below
        // ends at 1.1, past the tip, which therefore gets only about 0.91 of it.
        const float up = position.y / kHeight;
        const Color body = Lerp(Color::Hex(0x3548b8), Color::Hex(0x22c4cc), SmoothStep(0, 0.5f, up));
        return Glowing(Lerp(body, Color::Hex(0xd8fff0), SmoothStep(0.55f, 1.1f, up)), 0.35f);
    });
}

/// Its spots are too small to see from where this is used.
void DrawFarEgg(MeshBuilder& m) { DrawEggShell(m, 8, 6); }

void DrawEgg(MeshBuilder& m) {
    // The shell goes first, because its recolouring would paint over the spots.
    DrawEggShell(m, 14, 10);

    SeededRandom random(3);
    for (int row = 0; row < 4; ++row) {
        // The top row sits about 136 degrees from the foot, where the shell is narrower and has
        // room for fewer spots.
        const int spots = row == 3 ? 4 : 6;
        for (int i = 0; i < spots; ++i) {
            m.color = (i + row) % 3 ? kPaleGold : kGold;
            // Rows are 28 degrees apart and stray by at most 7, so the centres of two rows stay at
            // least 14 degrees apart.
            const float fromFoot = 52.0f + 28 * row + random.Between(-7, 7);
            AddShellSpot(m, fromFoot, 360 * (i + 0.5f * row) / spots, Vec2(1.2f, 1) * random.Between(5, 10));
        }
    }
}

/// A slab of rock that reaches down far enough for any slope. Its sides bulge and dent, so that it reads as a
/// boulder rather than a cut block, and darken towards the ground.
void AddPlinth(MeshBuilder& m, Vec3 scale) {
    constexpr float kBulge = 0.16f;
    const auto slab = m.Here();
    m.transform.scale = scale;
    m.Lathe({{2.3f, -1.8f}, {2.05f, -0.45f}, {1.8f, -0.08f}, {1.65f, 0}}, 9);
    // The deforming below works on points already scaled, so it divides by the scale itself. Any
    // transform the caller had set is lost here.
    m.transform = {};
    m.Deform(
        [scale](Vec3 at) {
            const Vec2 across = XZ(at) / XZ(scale);
            // Noise taken by direction and height pushes the sides in or out, while the height is
            // kept so that the top stays level at 0.
            const float bulge = 1 + kBulge * Noise(Normalize(across) * 1.6f + Vec2(at.y / scale.y), 11);
            return WithY(at * bulge, at.y);
        },
        slab);
    m.RecolorFaces(
        [scale](Vec3 center, Vec3 normal, Color) {
            // 0 at the slab's foot, 1.8 scaled units down, and 1 at its top.
            const float up = Clamp01(1 + center.y / (1.8f * scale.y));
            const float facing = 0.06f * Noise(XZ(normal) * 3.0f, 4);
            return Color::Hex(0x9a8e90).Shaded(0.72f + 0.3f * up + facing);
        },
        slab);
}

void DrawEggBed(MeshBuilder& m) {
    constexpr int kTwigs = 16;
    SeededRandom random(5);
    // On a slope the bed rests on a rock, rather than hanging over the ground.
    AddPlinth(m, Vec3(0.3f));
    // Twigs start 22.5 degrees apart but span 84, so they overlap, each rising from low on the
    // inside to high on the outside, which makes them look woven.
    for (int i = 0; i < kTwigs; ++i) {
        const float yaw = 360.0f * i / kTwigs;
        const float radius = random.Between(0.34f, 0.46f);
        const auto at = [&](float turn, float reach, float y) { return WithY(YawDirection(yaw + turn) * reach, y); };
        m.color = Lerp(Color::Hex(0x6b4226), Color::Hex(0xc79a52), random.Value());
        m.Tube(
            {{at(-42, radius, -0.14f), 0.03f}, {at(0, radius, 0.06f), 0.055f}, {at(42, radius + 0.14f, 0.17f), 0.012f}},
            4, MeshBuilder::Ends::Open);
    }
}

void DrawCoin(MeshBuilder& m) {
    constexpr float kFace = 0.035f;
    // Turns the lathe's axis from y to z, so that the coin stands on edge.
    m.transform.rotation = Euler(90, 0);
    m.color = kGold;
    m.Lathe({{0.37f, -kFace}, {0.4f, -0.07f}, {0.5f, -0.055f}, {0.5f, 0.055f}, {0.4f, 0.07f}, {0.37f, kFace}}, 14);
    // Must run before the star is added, or the star's inner facets would turn deep gold too.
    // Distance is taken in x and y because the faces are already turned.
    m.RecolorFaces([](Vec3 center, Vec3, Color old) { return Length(Vec2(center)) < 0.36f ? kDeepGold : old; });
    m.transform = {};
    m.color = kPaleGold;
    // Its middle stands out 0.1 on either side, beyond the rim's 0.07.
    AddJewel(m, StarOutline(5, 0.42f, 0.2f), 0.2f);
}

void DrawFarCoin(MeshBuilder& m) {
    m.transform.rotation = Euler(90, 0);
    // Glowing replaces the alpha, so the glow is 0.8 and does not build on the 0.75 already in the
    // gold.
    m.color = Glowing(kGold, 0.8f);
    m.Lathe({{0, -0.14f}, {0.56f, 0}, {0, 0.14f}}, 7);
}

/// A slice of the chest from `left` to `right`: a box under a barrel lid, `proud` bigger than the woodwork.
void AddChestSlice(MeshBuilder& m, float left, float right, float proud) {
    const auto ring = [&](float x) {
        // Goes up the back, over the lid in seven points and down the front. Both rings have the
        // same 13 points, so they join corner to corner.
        MeshBuilder::Ring points{{x, -0.3f, -0.62f - proud}, {x, 0.3f, -0.68f - proud}, {x, 0.62f, -0.72f - proud}};
        for (int step = 0; step <= 6; ++step) {
            const Vec2 arc = OnDial(-90 + 30.0f * step, 0.76f + proud);
            points.emplace_back(x, 0.95f + 0.85f * arc.y, arc.x);
        }
        points.insert(points.end(), {{x, 0.62f, 0.72f + proud}, {x, 0.3f, 0.68f + proud}, {x, -0.3f, 0.62f + proud}});
        return points;
    };
    m.Loft({ring(left), ring(right)});
}

void DrawChest(MeshBuilder& m) {
    AddPlinth(m, {1.2f, 1, 1});
    // Marked after the plinth, so that the rock keeps its own colour.
    const auto woodwork = m.Here();
    AddChestSlice(m, -1.15f, 1.15f, 0);
    m.RecolorFaces(
        [](Vec3 center, Vec3 normal, Color) {
            // The end walls stay plain. Below the lid the bands follow height; on the lid they
            // follow the slope of each facet.
            const float plank =
                std::abs(normal.x) > 0.5f ? 0 : std::sin(center.y < 0.95f ? 7 * center.y : 40 * normal.y);
            return Glowing(Color::Hex(0x9c3326).Shaded(0.92f + 0.12f * plank), 0.2f);
        },
        woodwork);

    // Everything from here to MirrorX is drawn on the right side only and then copied to the left.
    // Fittings on the middle line come after it, or they would be doubled.
    const auto half = m.Here();
    m.color = Glowing(kGold, 0.35f);
    AddChestSlice(m, 0.88f, 1.1f, 0.05f);
    AddChestSlice(m, 0.38f, 0.5f, 0.035f);
    for (const float z : {-0.64f, 0.64f}) m.Ellipsoid({1.05f, 0.06f, z}, {0.22f, 0.2f, 0.2f}, 6, 3);
    // Turns the ring to lie flat against the chest's end wall.
    m.transform = {{1.2f, 0.6f, 0}, Euler(0, 90)};
    AddHoop(m, {}, 0.2f, 0.08f, 8);
    m.transform = {};
    m.MirrorX(half);
    m.Box({0, 0.84f, 0}, {2.4f, 0.12f, 1.64f});
    m.Box({0, 0.99f, 0}, {2.4f, 0.1f, 1.64f});
    // What is inside shines through the crack of the lid.
    m.color = Glowing(Color::Hex(0xfffbd0), 1);
    // Fills the gap from 0.9 to 0.94 between the two gold bands, and is set back 0.02 from their
    // edges.
    m.Box({0, 0.92f, 0}, {2.36f, 0.05f, 1.6f});

    m.color = kGold;
    m.transform.position = {0, 0.82f, 0.84f};
    AddJewel(m, {{0, 0.34f}, {0.28f, 0.22f}, {0.25f, -0.16f}, {0, -0.38f}, {-0.25f, -0.16f}, {-0.28f, 0.22f}}, 0.16f);
    m.color = Color::Hex(0x2a1420);
    // Deeper than the lock plate, 0.18 against 0.16, so the dark keyhole is not buried in it.
    m.Extrude({{0, 0.14f},
               {0.08f, 0.07f},
               {0.035f, -0.01f},
               {0.07f, -0.17f},
               {-0.07f, -0.17f},
               {-0.035f, -0.01f},
               {-0.08f, 0.07f}},
              0.18f);
    m.transform = {};
    m.color = kTurquoise;
    m.Ellipsoid({0, 1.6f, 0}, {0.22f, 0.14f, 0.22f}, 6, 3);

    SeededRandom random(2);
    for (int i = 0; i < 12; ++i) {
        m.color = i % 2 ? kGold : kPaleGold;
        // Yaw runs from -100 to 109 degrees, with 0 at the lock, so the coins lie around the front
        // and sides and leave the back bare.
        const Vec3 spot = YawDirection(-100.0f + 19 * i) * Vec3(1.45f, 0, 1.1f) * random.Between(1, 1.2f);
        m.transform = {WithY(spot, 0.04f), Euler(random.Between(5, 28), 70.0f * i)};
        m.Lathe({{0.15f, 0}, {0.15f, 0.04f}}, 7);
    }
}

void DrawKey(MeshBuilder& m) {
    constexpr Color kBronze = Glowing(Color::Hex(0xe08a3c), 0.45f);
    constexpr Color kWorn = Glowing(Color::Hex(0xffc987), 0.5f);
    constexpr Vec3 kBow{0, 0.62f, 0};
    m.color = kBronze;
    for (const float degrees : {0.0f, 105.0f, -105.0f})
        AddHoop(m, kBow + Vec3(OnDial(degrees, 0.32f), 0), 0.23f, 0.15f, 9, {0, 360}, 5);
    // The shaft's top ends inside the ruby, which hides it.
    m.Lathe({{0, -1.2f}, {0.1f, -1.12f}, {0.085f, 0.5f}}, 6);
    // Starts on the shaft's axis, so no gap shows between them; the step in to 0.32 cuts the bit
    // into two teeth.
    m.Extrude({{0, -0.55f},
               {0.52f, -0.55f},
               {0.52f, -0.72f},
               {0.32f, -0.72f},
               {0.32f, -0.87f},
               {0.52f, -0.87f},
               {0.52f, -1.05f},
               {0, -1.05f}},
              0.11f);
    m.color = kWorn;
    for (const float y : {0.16f, 0.0f, -0.42f}) m.Ellipsoid({0, y, 0}, {0.17f, 0.07f, 0.17f}, 6, 3);
    m.color = kRuby;
    m.Icosphere(kBow, Vec3(0.19f), 0);
}

}  // namespace

const MeshPtr& Egg() { return Shared<DrawEgg>(); }
const MeshPtr& FarEgg() { return Shared<DrawFarEgg>(); }
const MeshPtr& EggBed() { return Shared<DrawEggBed>(); }
const MeshPtr& Coin() { return Shared<DrawCoin>(); }
const MeshPtr& FarCoin() { return Shared<DrawFarCoin>(); }
const MeshPtr& Chest() { return Shared<DrawChest>(); }
const MeshPtr& Key() { return Shared<DrawKey>(); }

}  // namespace vandrel::PropMeshes
