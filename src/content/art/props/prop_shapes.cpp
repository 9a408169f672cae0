/*
 * Adds the shapes shared by the prop meshes to the caller's builder, using whatever transform and
 * colour it has set and leaving both alone. Flat outlines run clockwise from the top of a dial,
 * and the eggshell is one curve that both the shell and its spots follow.
 */
#include "content/art/props/prop_shapes.h"

namespace vandrel::PropMeshes {

Outline StarOutline(int points, float outerRadius, float innerRadius) {
    Outline outline;
    // Five points give ten corners 36 degrees apart, with the first tip at the top.
    for (int i = 0; i < 2 * points; ++i)
        outline.push_back(OnDial(180.0f * i / points, i % 2 ? innerRadius : outerRadius));
    return outline;
}

void AddJewel(MeshBuilder& m, const Outline& outline, float thickness, float tableShare) {
    const auto ring = [&](float share, float depth) {
        MeshBuilder::Ring points;
        for (const Vec2& corner : outline) points.emplace_back(Vec3(corner * share, depth * thickness));
        return points;
    };
    // The end rings have all their corners in one point, so the open ends leave no hole. A
    // thickness of 0.7 puts the tables at 0.28 and the points at 0.35 on either side.
    m.Loft({ring(0, -0.5f), ring(tableShare, -0.4f), ring(1, 0), ring(tableShare, 0.4f), ring(0, 0.5f)},
           MeshBuilder::Ends::Open);
}

void AddHoop(MeshBuilder& m, Vec3 center, float radius, float thickness, int steps, Range degrees, int sides) {
    std::vector<MeshBuilder::Ring> rings;
    // One ring more than there are steps; on a full circle the last falls on the first and closes
    // the hoop.
    for (int step = 0; step <= steps; ++step) {
        const Vec3 outwards{OnDial(degrees.At(static_cast<float>(step) / steps), 1), 0};
        MeshBuilder::Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 around = OnDial(360.0f * side / sides, thickness / 2);
            ring.emplace_back(center + outwards * (radius + around.x) + kForward * around.y);
        }
    }
    m.Loft(rings);
}

Vec3 OnShell(float fromFoot, float yaw) {
    const float low = std::cos(Radians(fromFoot));
    // Fuller below the middle: the radius is about 0.35 at 60 degrees from the foot but 0.29 at
    // 120.
    return YawDirection(yaw) * (0.37f * std::sin(Radians(fromFoot)) * (1 + 0.2f * low)) + kUp * (0.5f - 0.5f * low);
}

void AddShell(MeshBuilder& m, int sides, int rings) {
    std::vector<Vec2> profile;
    for (int ring = 0; ring <= rings; ++ring) profile.emplace_back(OnShell(180.0f * ring / rings, 90));
    m.Lathe(profile, sides);
}

void AddShellSpot(MeshBuilder& m, float fromFoot, float yaw, Vec2 radius) {
    constexpr int kCorners = 7;
    constexpr Vec3 kMiddle{0, 0.5f, 0};
    const auto point = [&](Vec2 offset, float lift) {
        // Circles around the shell shrink towards its ends, so yaw is stretched to keep the spot
        // round: at 30 degrees one degree across takes two of yaw. The spot's centre must not be
        // at 0 or 180, where the sine is 0. The lift keeps the spot clear of the shell's flat
        // facets.
        return kMiddle + (OnShell(fromFoot + offset.y, yaw - offset.x / std::sin(Radians(fromFoot))) - kMiddle) * lift;
    };
    for (int i = 0; i < kCorners; ++i) {
        m.Triangle(point({}, 1.03f), point(OnDial(360.0f * i / kCorners, 1) * radius, 1.008f),
                   point(OnDial(360.0f * (i + 1) / kCorners, 1) * radius, 1.008f));
    }
}

}  // namespace vandrel::PropMeshes
