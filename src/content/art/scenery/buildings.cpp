/*
 * Builds the meshes of man-made things, each function adding its parts to the Sketch it is given.
 * A part takes the colour and transform that the sketch holds when it is added, unless its joints
 * carry colours of their own, so both are set beforehand. Recolouring works on geometry that is
 * already there, either the whole sketch or what follows a mark from Here(), which makes the order
 * of steps matter. Several shapes leave out small parts or use fewer sides when s.far is set.
 */
#include "content/art/scenery/scenery_shapes.h"

namespace vandrel::SceneryShapes {
namespace {

using Ends = MeshBuilder::Ends;

constexpr Color kTimber = Color::Hex(0x7d5334);
constexpr Color kPaleTimber = Color::Hex(0xb58552);
constexpr Color kIron = Color::Hex(0x3e3a42);
constexpr Color kRaiderRed = Color::Hex(0xb5302f);
constexpr Color kIvory = Color::Hex(0xf0e4c8);

/// Overlapping courses of straw, narrowing to a point.
void Thatch(Sketch& s, float radius, Range heights, Color straw, int courses) {
    // Each course ends narrower than the next one begins, so the upper one juts out over it. With
    // three courses, the first shrinks from the full radius to 0.53 of it, while the second starts
    // at 0.69 and 0.3 below the first one's top. The last ends at radius 0.
    for (int course = 0; course < courses; ++course) {
        const auto start = s.Here();
        const float from = static_cast<float>(course) / courses;
        const float to = (course + 1.0f) / courses;
        s.Lathe({{radius * (1 - from * 0.92f), heights.At(from) - 0.3f}, {radius * (1 - to) * 0.8f, heights.At(to)}}, 9,
                course == 0 ? Ends::Capped : Ends::Open);
        s.Fade(straw, straw.Shaded(0.72f), {heights.At(from), heights.At(to)}, start);
        s.Roughen(Vec3(0.16f), start);
    }
}

}  // namespace

void Hut(Sketch& s) {
    constexpr float kRadius = 4.2f;
    const float eaves = s.Pick({3.8f, 4.6f});
    // Picks from the same place in both lists give a top of 9.2 either way: 3.8 + 5.4 or 4.6 +
    // 4.6.
    const float top = eaves + s.Pick({5.4f, 4.6f});
    s.color = kPaleTimber;
    s.Lathe({{kRadius + 0.2f, -1}, {kRadius, eaves}}, 9, Ends::Open);
    s.color = kTimber;
    for (int post = 0; post < 6 && !s.far; ++post) {
        const Vec3 foot = OnCircle(post * 60.0f + 4, kRadius + 0.1f);
        s.Pole(foot - kUp, foot + kUp * eaves, 0.36f, 0.3f, 3);
    }
    Thatch(s, kRadius + 1.7f, {eaves - 0.2f, top}, s.Pick({Color::Hex(0xdcae55), Color::Hex(0xb9583a)}), s.far ? 1 : 3);
    // Mottled before the doorway and the ivory tubes are added, so that those keep their plain
    // colours.
    s.Mottle(0.08f);

    s.color = Color::Hex(0x2a1a18);
    s.transform.position = kForward * (kRadius - 0.1f);
    s.Extrude({{-1.2f, -0.5f}, {1.2f, -0.5f}, {1.2f, 2}, {0, 3}, {-1.2f, 2}}, 0.8f);
    s.transform = {};
    if (s.far) return;
    s.color = kIvory;
    for (float side : {-1.0f, 1.0f}) {
        s.Tube({{Vec3(0, top - 1, 0), 0.32f},
                {Vec3(side * 1.1f, top + 0.2f, 0), 0.24f},
                {Vec3(side * 0.9f, top + 1.7f, 0), 0}},
               3, Ends::Open, kForward);
    }
}

void Lookout(Sketch& s) {
    constexpr float kDeck = 11;
    constexpr float kEaves = 14.5f;
    s.color = kTimber;
    for (int leg = 0; leg < 4; ++leg) {
        const float angle = 45 + leg * 90.0f;
        s.Pole(OnCircle(angle, 3.8f) - kUp, OnCircle(angle, 2.2f) + kUp * kEaves, 0.4f, 0.24f, s.far ? 3 : 4);
        // Braces run from each leg to the next, and their ends follow the slant of the legs: a leg
        // is 3.49 from the axis at height 2 and 2.77 at height 9, against 3.5 and 2.8 here.
        if (!s.far)
            s.Pole(OnCircle(angle, 3.5f) + kUp * 2.0f, OnCircle(angle + 90, 2.8f) + kUp * 9.0f, 0.18f, 0.18f, 3);
    }
    s.color = kPaleTimber;
    s.Lathe({{3, kDeck - 0.4f}, {3.5f, kDeck + 1.2f}}, 8);
    Thatch(s, 4.3f, {kEaves, kEaves + 3.4f}, Color::Hex(0xb9583a), s.far ? 1 : 2);
    s.Mottle(0.08f);
}

void Fence(Sketch& s) {
    constexpr int kStakes = 7;
    for (int i = 0; i < kStakes; ++i) {
        const Vec3 foot{i - (kStakes - 1) / 2.0f, -0.8f, 0};
        // Lean and height are drawn before the far test, so both forms use up random values in the
        // same order. The tips end 3.3 to 4.1 above the ground.
        const float lean = s.random.Between(-0.25f, 0.25f);
        const Vec3 shoulder = foot + Vec3(lean, s.random.Between(3.1f, 3.9f), 0.3f);
        const MeshBuilder::Joint point{{shoulder + kUp, kPaleTimber.Shaded(1.2f)}, 0};
        if (s.far) {
            // A single taper from foot to point.
            s.Tube({{{foot, kTimber.Shaded(0.7f)}, 0.4f}, point}, 3, Ends::Open, kForward);
            continue;
        }
        s.Tube({{{foot, kTimber.Shaded(0.7f)}, 0.4f}, {{shoulder, kTimber}, 0.36f}, point}, 3, Ends::Open, kForward);
    }
    s.color = kPaleTimber;
    s.Pole({-3.6f, 1.5f, -0.2f}, {3.6f, 1.7f, -0.2f}, 0.2f, 0.2f, 3);
}

void Barrel(Sketch& s) {
    s.Lathe({{0.65f, 0}, {0.8f, 0.4f}, {0.84f, 0.58f}, {0.84f, 1.32f}, {0.8f, 1.5f}, {0.65f, 1.9f}}, 8);
    // The hoops are the two narrow bands of the profile, centred at heights 0.49 and 1.41, both
    // 0.46 from the middle at 0.95. The end bands, centred at 0.2 and 1.7, miss by 0.29 and stay
    // wood.
    s.RecolorFaces([](Vec3 center, Vec3, Color) {
        return std::abs(std::abs(center.y - 0.95f) - 0.46f) < 0.09f ? kIron : kPaleTimber;
    });
    s.Mottle(0.1f);
}

void Crate(Sketch& s) {
    s.color = kPaleTimber;
    s.Box(kUp * 0.8f, Vec3(1.6f));
    s.color = kTimber;
    for (float y : {0.12f, 1.42f}) s.Box(kUp * y, {1.75f, 0.26f, 1.75f});
    for (int corner = 0; corner < 4; ++corner) {
        // One diagonal for each side, from the foot of a corner to the top of the next. A radius
        // of 1.15 puts the corners at 0.81 on both axes, just outside the box's half width of 0.8.
        s.Pole(OnCircle(45 + corner * 90.0f, 1.15f), OnCircle(135 + corner * 90.0f, 1.15f) + kUp * 1.5f, 0.14f, 0.14f,
               3);
    }
}

void Bench(Sketch& s) {
    s.color = kPaleTimber;
    s.Tube({{Vec3(-2, 0.95f, 0), 0.6f, 0.4f}, {Vec3(2, 0.95f, 0), 0.55f, 0.4f}}, 6);
    s.color = kTimber;
    for (float x : {-1.3f, 1.3f}) s.Tube({{Vec3(x, 0.35f, -0.7f), 0.45f}, {Vec3(x, 0.35f, 0.7f), 0.45f}}, 6);
}

void Banner(Sketch& s) {
    s.color = kTimber;
    s.Pole(-kUp, kUp * 8.6f, 0.2f, 0.13f);
    s.Pole({-1.5f, 7.8f, 0.15f}, {1.5f, 7.8f, 0.15f}, 0.11f, 0.11f, 3);
    s.color = kIvory;
    s.Pole(kUp * 8.5f, kUp * 9.8f, 0.26f, 0);
    s.transform.position = kForward * 0.3f;
    // The marks share the cloth's middle plane but are 0.14 thick against its 0.06, so they stand
    // out on both faces.
    for (float x : {-0.55f, 0.0f, 0.55f})
        s.Extrude({{x + 0.3f, 7.1f}, {x - 0.05f, 6.3f}, {x - 0.2f, 5}, {x + 0.22f, 6.2f}}, 0.14f);
    s.color = kRaiderRed;
    s.Extrude({{-1.3f, 7.8f}, {1.3f, 7.8f}, {1.25f, 3.2f}, {0.5f, 4.2f}, {0, 3.5f}, {-0.5f, 4.3f}, {-1.25f, 3}}, 0.06f);
}

void Brazier(Sketch& s) {
    s.color = kIron;
    for (int leg = 0; leg < 3; ++leg) s.Pole(OnCircle(leg * 120.0f, 1.1f) - kUp * 0.3f, kUp * 1.9f, 0.14f, 0.14f, 3);
    s.Lathe({{0.4f, 1.5f}, {1.1f, 1.9f}, {1.3f, 2.4f}}, 7);
    // The fire itself is the scene's, as it moves; the coals under it glow.
    const auto coals = s.Here();
    // The coals start 1.15 wide at height 2.2, where the bowl is 1.22 wide, so their edge stays
    // inside it.
    s.Lathe({{1.15f, 2.2f}, {0.75f, 2.5f}, {0, 2.62f}}, 7);
    s.Mottle(0.2f, coals);
    s.Fade(Color::Hex(0xc2331a, 0), Color::Hex(0xffb347, 0), {2.2f, 2.62f}, coals);
}

}  // namespace vandrel::SceneryShapes
