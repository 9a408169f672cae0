#pragma once

#include "engine/render/mesh_builder.h"

// What the props' meshes have in common.
namespace vandrel::PropMeshes {

using Outline = std::vector<Vec2>;

/// The mesh that `Draw` makes, made once.
template <void (*Draw)(MeshBuilder&)>
const MeshPtr& Shared() {
    static const MeshPtr mesh = [] {
        MeshBuilder builder;
        Draw(builder);
        return builder.Build();
    }();
    return mesh;
}

/// The colour, lit from within: by 0 not at all, and by 1 whatever the light.
constexpr Color Glowing(Color color, float glow) { return color.WithAlpha(1 - glow); }
constexpr Color Grey(float shade, float glow) { return Glowing(kWhite.Shaded(shade), glow); }

/// A point of the xy plane, clockwise from the top.
inline Vec2 OnDial(float degrees, float radius) { return XZ(YawDirection(degrees)) * radius; }
Outline StarOutline(int points, float outerRadius, float innerRadius);

/// An outline in x and y cut like a jewel: on either side it slopes up to a smaller copy of itself, then to a point.
void AddJewel(MeshBuilder& m, const Outline& outline, float thickness, float tableShare = 0.62f);
/// A ring about z, or the part of one between two angles of the dial.
void AddHoop(MeshBuilder& m, Vec3 center, float radius, float thickness, int steps, Range degrees = {0, 360},
             int sides = 4);
/// An eggshell one high, standing on the origin.
void AddShell(MeshBuilder& m, int sides, int rings);
/// A point of that shell, at an angle (0..180) from its foot.
Vec3 OnShell(float fromFoot, float yaw);
/// A round spot that follows the shell; `radius` is in degrees.
void AddShellSpot(MeshBuilder& m, float fromFoot, float yaw, Vec2 radius);

}  // namespace vandrel::PropMeshes
