/*
 * Builds large set pieces: a nest, bones, a pool and a burnt patch. Symmetrical shapes model one
 * side and mirror it, so parts on the middle line must lie outside the mirrored range. Colouring
 * steps are placed between additions for the same reason: what comes later keeps its own colour.
 * The far forms drop fine parts and cut the number of sides.
 */
#include "content/art/scenery/scenery_shapes.h"
#include "engine/math/noise.h"

namespace vandrel::SceneryShapes {
namespace {

using Ends = MeshBuilder::Ends;

constexpr Color kOldBone = Color::Hex(0xdcbd8c, 0.8f);
constexpr Color kBleachedBone = Color::Hex(0xfff0cc, 0.8f);

void WeaveBranches(Sketch& s) {
    constexpr int kBranches = 54;
    for (int i = 0; i < kBranches; ++i) {
        const float angle = i * 137.5f;
        // One layer value serves all three joints, which keeps a branch on the nest's sloping
        // wall: 0 lies 6.1 out and 0.3 up, 1 lies 4.9 out and 1.35 up. The slack only pushes
        // outwards, and most at the thin end, so that ends stick out.
        const float layer = s.random.Value();
        const auto at = [&](float turn, float slack) {
            const float radius = Lerp(6.1f, 4.9f, layer) + s.random.Between(0, slack);
            return OnCircle(angle + turn, radius) + kUp * (Lerp(0.3f, 1.35f, layer) + s.random.Between(-0.3f, 0.45f));
        };
        s.color = Lerp(Color::Hex(0x5e3c26), Color::Hex(0xb8854c), s.random.Value());
        s.Tube({{at(-26, 0.5f), 0.14f}, {at(0, 0.2f), 0.22f}, {at(30, 1.5f), 0.06f}}, 3, Ends::Open);
    }
}

void StrewStraw(Sketch& s) {
    constexpr int kStraws = 40;
    for (int i = 0; i < kStraws; ++i) {
        const float angle = i * 137.5f;
        const float radius = s.random.Between(2.6f, 3.6f);
        s.color = Lerp(Color::Hex(0xe0ac48), Color::Hex(0xffe9a0), s.random.Value());
        // Rises as it moves outwards, to follow the inner slope of the bowl up to its rim.
        s.Leaf(OnCircle(angle, radius) + kUp * 0.3f, OnCircle(angle + 12, radius + 0.8f) + kUp * 1.05f,
               OnCircle(angle + 26, radius + 1.6f) + kUp * 1.6f, 0.22f);
    }
}

}  // namespace

void Nest(Sketch& s) {
    s.Lathe({{6.5f, -0.3f}, {5.8f, 0.9f}, {4.8f, 1.3f}, {3.9f, 0.7f}, {2.9f, 0.2f}, {0, 0.12f}}, s.far ? 9 : 14);
    // Straw colour inside radius 3.2 turns to dark brown at 5. This comes before the branches and
    // straws, which bring their own colours.
    s.Recolor([](Vec3 p, Vec3, Color) {
        return Lerp(Color::Hex(0xf2cb6b), Color::Hex(0x60402a), InverseLerp(3.2f, 5, Length(Flat(p))));
    });
    s.Mottle(0.07f);
    if (s.far) return;
    WeaveBranches(s);
    StrewStraw(s);
}

void Skull(Sketch& s) {
    s.Tube({{Vec3(0, 1, -1.5f), 0.7f},
            {Vec3(0, 1.1f, -0.7f), 1.3f, 0.9f},
            {Vec3(0, 1.05f, 0.5f), 1.15f, 0.85f},
            {Vec3(0, 0.85f, 1.4f), 0.72f, 0.7f},
            {Vec3(0, 0.85f, 3), 0.55f, 0.7f},
            {Vec3(0, 0.7f, 3.4f), 0.25f}},
           s.far ? 4 : 6);
    // Everything from here on lies on the +x side and is copied to the other by MirrorX at the
    // end. The head above is centred on x = 0 and must stay before this mark.
    const auto half = s.Here();
    s.Tube({{Vec3(0.7f, 1.7f, -0.7f), 0.42f}, {Vec3(1.3f, 2.4f, -1.9f), 0.3f}, {Vec3(1.2f, 3.5f, -2.9f), 0}},
           s.far ? 3 : 4, Ends::Open);
    s.Pole({0.95f, 0.3f, -0.6f}, {0.4f, -0.05f, 3}, 0.35f, 0.2f, s.far ? 3 : 4);
    for (float z : {1.5f, 2.1f, 2.7f}) {
        if (!s.far) s.Pole({0.48f, 0.75f, z}, {0.52f, 0, z + 0.1f}, 0.16f, 0, 3);
    }
    // Has to run before the dark sockets are added, or it would paint them as bone.
    s.Fade(kOldBone, kBleachedBone, {0, 1.8f});
    s.color = Color::Hex(0x3a2622);
    s.Ellipsoid({0.78f, 1.4f, 0.45f}, {0.36f, 0.36f, 0.52f}, s.far ? 4 : 5, s.far ? 2 : 3);
    if (!s.far) s.Ellipsoid({0.24f, 1.1f, 2.85f}, {0.14f, 0.14f, 0.26f}, 4, 2);
    s.MirrorX(half);
}

void Ribs(Sketch& s) {
    constexpr int kPairs = 6;
    std::vector<MeshBuilder::Joint> spine{{Vec3(0, 0, 9), 0.4f}};
    for (int pair = 0; pair < kPairs; ++pair) {
        // Swells towards the middle of the chest: about 0.78 for the first pair, 1.0 for the third
        // and 0.71 for the last.
        const float size = 0.55f + 0.45f * std::sin(kPi * (pair + 1.2f) / (kPairs + 1));
        const auto at = [&](float x, float y) { return Vec3(x * size, y * size, 5.5f - 2.2f * pair); };
        if (s.far) {
            s.Tube({{at(0, 6), 0.3f}, {at(3.6f, 4.8f), 0.34f}, {at(3.5f, -1), 0.14f}}, 3, Ends::Open, kForward);
        } else {
            s.Tube({{at(0, 6), 0.3f}, {at(2.6f, 5.6f), 0.36f}, {at(4.1f, 3.2f), 0.32f}, {at(3.5f, -1), 0.14f}}, 3,
                   Ends::Open, kForward);
        }
        spine.push_back({at(0, 6), 0.5f});
    }
    // Mirrors the whole sketch, so it must run while that holds nothing but ribs. The spine lies
    // on the middle line and its tail bends to one side.
    s.MirrorX();
    // Starts at 1 to skip the end joint at the ground, and runs before the tail joints are pushed,
    // so that just the six joints above ribs get a spike.
    for (std::size_t i = 1; i < spine.size() && !s.far; ++i)
        s.Pole(spine[i].center.position, spine[i].center.position + Vec3(0, 1.7f, -0.6f), 0.4f, 0, 3);
    spine.push_back({Vec3(0.8f, 1.2f, -9), 0.4f});
    spine.push_back({Vec3(3, -0.1f, -14), 0.15f});
    s.Tube(spine, s.far ? 3 : 4, Ends::Open);
    s.Fade(kOldBone, kBleachedBone, {0, 4});
}

void Spring(Sketch& s) {
    constexpr int kSides = 14;
    const auto ring = [&](float radius, float y, Color color) {
        MeshBuilder::Ring points;
        for (int side = 0; side < kSides; ++side) {
            const float angle = 360.0f * side / kSides;
            // Both waves go round a whole number of times, so the outline closes without a step.
            // The radius varies by at most 0.19 of itself.
            const float lobe =
                1 + 0.13f * std::sin(Radians(angle * (2 + s.variant))) + 0.06f * std::sin(Radians(angle * 5));
            points.emplace_back(OnCircle(angle, radius * lobe) + kUp * y, color);
        }
        return points;
    };
    // The water partly glows, so that it stays bright in the shade of the peak.
    s.Loft({ring(9.4f, -1.6f, Color::Hex(0xc98a4b)), ring(8.2f, 0.4f, Color::Hex(0xd9a560)),
            ring(7.2f, 0.7f, Color::Hex(0xe9cf9a)), ring(6.7f, 0.4f, Color::Hex(0xf1dcae)),
            ring(6.69f, 0.4f, Color::Hex(0x9ff0dc, 0.5f)), ring(4.4f, 0.4f, Color::Hex(0x35cfd0, 0.5f)),
            ring(0, 0.4f, Color::Hex(0x1690c4, 0.5f))});
    const auto stones = s.Here();
    const MeshBuilder::Ring rim = ring(7.9f, 0.4f, kWhite);
    // These index the 14 points of the rim, so they must stay below kSides.
    for (int side : {0, 1, 4, 8, 9, 11})
        s.Lump(rim[side].position, Vec3(1.3f, 0.9f, 1.3f) * s.random.Between(0.7f, 1.4f));
    s.Fade(Color::Hex(0x8a8378), Color::Hex(0xcfc6b2), {0, 1.4f}, stones);
}

void ScorchMark(Sketch& s) {
    constexpr int kCorners = 30;
    constexpr int kEmbers = 16;
    constexpr float kLift = 0.06f;
    constexpr Color kSoot = Color::Hex(0x20171a, 0.9f);
    std::vector<MeshBuilder::Ring> rings(3);
    // Runs one step past the last corner: point 30 repeats point 0, and the modulo gives it the
    // same reach, so the edge meets itself.
    for (int i = 0; i <= kCorners; ++i) {
        const Vec3 out = YawDirection(360.0f * i / kCorners);
        // Stretched towards +z, where the reach can grow to 13.5, while behind it stays at 9 or
        // less.
        const float reach = Lerp(6, 9, Hash01(i % kCorners, s.variant)) * (1 + 0.5f * std::max(out.z, 0.0f));
        rings[0].emplace_back(out * reach + kUp * kLift, kSoot.WithAlpha(0));
        rings[1].emplace_back(out * reach * 0.55f + kUp * kLift, kSoot.WithAlpha(0.7f));
        rings[2].emplace_back(kUp * kLift, kSoot);
    }
    s.Sheet(rings);

    // Claw marks, still glowing.
    s.color = Color::Hex(0xff6a22);
    for (float x : {-1.1f, 0.0f, 1.1f}) {
        // Lifted twice as high as the soot, so that the two don't share a plane and flicker.
        s.Leaf({x, 2 * kLift, -2.5f}, {x * 1.2f + 0.3f, 2 * kLift, 0}, {x * 1.3f, 2 * kLift, 3.2f}, 0.3f);
    }
    for (int i = 0; i < kEmbers; ++i) s.Ellipsoid(FromXZ(s.random.InCircle() * 4.5f, kLift), Vec3(0.15f), 3, 2);
}

}  // namespace vandrel::SceneryShapes
