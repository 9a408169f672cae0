/*
 * Gives sketches their shared strokes and finishing passes. Strokes add geometry through the mesh
 * builder, and the passes then move or recolour what has been added since a mark. Variation comes
 * from hashes and noise seeded by the variant, not from the sketch's random sequence, so adding a
 * pass does not disturb later random draws.
 */
#include "content/art/scenery/scenery_shapes.h"

#include "engine/math/noise.h"

namespace vandrel {
namespace {

/// A fixed value in -1..1 for a place.
float Jitter(Vec3 point, int seed) {
    // Rounding to sixteenths lets corners that differ by a tiny error share a value. The small
    // offset moves the rounding edge away from round numbers: 1/32 gives 0.637 and rounds to 1,
    // even with an error either way.
    const auto cell = [](float x) { return RoundToInt(x * 16 + 0.137f); };
    return 2 * Hash01(cell(point.x) + 977 * cell(point.y), cell(point.z), seed) - 1;
}

}  // namespace

void Sketch::Pole(Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides) {
    Tube({{from, fromRadius}, {to, toRadius}}, sides, Ends::Open, Normalize(Vec3(0.6f, 0.1f, 0.8f)));
}

void Sketch::Lump(Vec3 center, Vec3 radii, bool fine) {
    Icosphere(center, radii, fine ? 1 : 0, [&](Vec3 direction) {
        // Height is mixed into both coordinates so that top and bottom do not mirror each other,
        // and the centre is added so that lumps in different places differ.
        const Vec2 across = Vec2(direction.x + 2.3f * direction.y, direction.z - 1.7f * direction.y) + XZ(center);
        return 1 + 0.24f * Noise(across * 0.9f, variant);
    });
}

void Sketch::Leaf(Vec3 root, Vec3 middle, Vec3 tip, float width) {
    const Mark start = Here();
    // The tip must not lie straight above or below the root, or the cross product is zero and has
    // no direction.
    const Vec3 side = Normalize(Cross(kUp, tip - root)) * (width / 2);
    Triangle(root, middle - side, middle + side);
    Triangle(middle - side, tip, middle + side);
    AddBackFaces(start);
}

void Sketch::Roughen(Vec3 amount, Mark since) {
    // Three seeds per variant, one for each axis: variant 1 uses 3 to 5 and variant 2 uses 6 to 8.
    const int seed = variant * 3;
    Deform([&](Vec3 p) { return p + amount * Vec3(Jitter(p, seed), Jitter(p, seed + 1), Jitter(p, seed + 2)); }, since);
}

// Scales the colour already there, so it belongs after Fade, which replaces colours outright.
// Faces with the same normal get the same shade.
void Sketch::Mottle(float amount, Mark since) {
    Recolor([&](Vec3, Vec3 normal, Color old) { return old.Shaded(1 + amount * Jitter(normal, variant)); }, since);
}

void Sketch::Fade(Color low, Color high, Range heights, Mark since) {
    const auto paint = [&](Vec3 p, Vec3, Color) { return Lerp(low, high, InverseLerp(heights.min, heights.max, p.y)); };
    // From afar a face shows one colour, and one colour a face lets its corners be shared.
    far ? RecolorFaces(paint, since) : Recolor(paint, since);
}

}  // namespace vandrel
