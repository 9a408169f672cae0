/*
 * Builds small plants, stones and ice spikes from a handful of cheap primitives. Most shapes
 * spread their parts round the vertical axis by angle, with feet at or a little below the ground
 * so that no gap shows, and then colour the whole sketch by height.
 */
#include "content/art/scenery/scenery_shapes.h"

namespace vandrel::SceneryShapes {
namespace {

void Tuft(Sketch& s, int blades, float height, Color root, Color tip) {
    for (int i = 0; i < blades; ++i) {
        const Vec3 out = OnCircle(360.0f * i / blades + s.random.Between(0, 40), 1);
        const Vec3 side = Cross(kUp, out) * 0.17f;
        const Vec3 foot = out * 0.2f - kUp * 0.1f;
        s.Triangle({foot - side, root}, {out * 0.75f + kUp * height * s.random.Between(0.7f, 1), tip},
                   {foot + side, root});
    }
    // A lone triangle shows from one side only, hence the back faces. Solid parts belong after
    // this call, as in Flowers, so that they aren't doubled.
    s.AddBackFaces();
}

}  // namespace

void Grass(Sketch& s) { Tuft(s, 5, 1.2f, Color::Hex(0x6cba44, 0.8f), Color::Hex(0xcdee70, 0.8f)); }

void DryGrass(Sketch& s) { Tuft(s, 6, 1.3f, Color::Hex(0xd0a552, 0.8f), Color::Hex(0xf0e592, 0.8f)); }

void Flowers(Sketch& s) {
    Tuft(s, 3, 0.9f, Color::Hex(0x4c9a3c), Color::Hex(0x8fce54));
    s.color = s.Pick({Color::Hex(0xffe14d, 0.8f), Color::Hex(0xff7aa8, 0.8f), Color::Hex(0xf7f2ff, 0.8f)});
    for (int i = 0; i < 3; ++i)
        s.Ellipsoid(OnCircle(i * 120.0f + 20, 0.7f) + kUp * (0.6f + 0.14f * i), {0.3f, 0.13f, 0.3f}, 4, 2);
}

void Fern(Sketch& s) {
    constexpr int kFronds = 5;
    for (int i = 0; i < kFronds; ++i) {
        const Vec3 out = OnCircle(360.0f * i / kFronds + s.random.Between(0, 30), 1);
        // The frond climbs to 0.9 and then droops to 0.7 at its tip, so the fade below is lightest
        // at the bend.
        s.Leaf({}, out * 0.8f + kUp * 0.9f, out * 2.0f + kUp * 0.7f, 0.7f);
    }
    s.Fade(Color::Hex(0x2c6b3c), Color::Hex(0x6fb552), {0, 0.9f});
}

void Mushrooms(Sketch& s) {
    for (const Vec3& top : {Vec3(0, 0.9f, 0), Vec3(0.7f, 0.5f, 0.3f)}) {
        s.color = Color::Hex(0xf3e8d2);
        s.Pole(WithY(top, -0.1f), top, 0.16f, 0.12f, 3);
        s.color = Color::Hex(0xe2492f);
        // The cap grows with the height of its stalk: 0.585 across the radius at height 0.9, but
        // 0.325 at 0.5.
        s.Ellipsoid(top, Vec3(0.65f, 0.3f, 0.65f) * top.y, 5, 2);
    }
}

void Pebbles(Sketch& s) {
    s.color = Color::Hex(0xc97d4e);
    s.Ellipsoid({}, {0.6f, 0.45f, 0.5f}, 5, 2);
    s.Ellipsoid({0.9f, 0, 0.4f}, {0.35f, 0.25f, 0.3f}, 4, 2);
    s.Roughen(Vec3(0.1f));
}

void Agave(Sketch& s) {
    constexpr int kLeaves = 9;
    // Successive leaves turn by the golden angle, so they don't line up. They also get steeper,
    // from 1.7 out and 0.6 up for the first to 0.5 out and 1.8 up for the ninth.
    for (int i = 0; i < kLeaves; ++i)
        s.Pole(-kUp * 0.1f, OnCircle(i * 137.5f, 1.7f - 0.15f * i) + kUp * (0.6f + 0.15f * i), 0.3f, 0, 3);
    s.Fade(Color::Hex(0x37806a), Color::Hex(0x9ccf8a), {0, 1.4f});
}

void Frost(Sketch& s) {
    for (int i = 0; i < 3; ++i) {
        const Vec3 out = OnCircle(i * 120.0f, 0.3f);
        s.Pole(out - kUp * 0.2f, out * 2.4f + kUp * (0.8f + 0.4f * i), 0.32f, 0, 4);
    }
    s.Fade(Color::Hex(0x5fb6ee, 0.7f), Color::Hex(0xd4f6ff, 0.7f), {0, 1.3f});
}

}  // namespace vandrel::SceneryShapes
