/*
 * Moves a creature's sphere among solid colliders and finds the footing under it. Slide and Walk
 * raise the feet position to the sphere's centre, sweep it and lower the result back to the feet.
 * Land and sea are read as heights through LandAt, apart from the sweep, so both moves end by
 * lifting the feet to that height.
 */
#include "toolkit/creature/creature_body.h"

#include "engine/physics/physics.h"
#include "engine/render/lighting.h"
#include "engine/render/terrain.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

constexpr QueryFilter kSolids{.layers = MaskOf(Layers::kDefault)};
/// The cosine of 52 degrees.
constexpr float kWalkableNormalY = 0.615f;
constexpr float kWadingDepth = 1;
/// Metres kept from a surface, so that the next sweep starts free.
constexpr float kSkin = 0.03f;
constexpr int kMaxSlides = 3;
/// A walker's sphere is smaller, which leaves room under it for steps and slopes.
constexpr float kWalkerShare = 0.7f;

/// Returns where the sphere's centre ends.
Vec3 Sweep(Vec3 center, float radius, Vec3 move, bool climbsWalls) {
    Vec3 lastNormal{};
    for (int slide = 0; slide < kMaxSlides && LengthSquared(move) > 1e-8f; ++slide) {
        const float length = Length(move);
        const Ray path{center, move / length};
        const auto hit = Physics::SphereCast(path, radius, length + kSkin, kSolids);
        if (!hit) return center + move;

        // The cast looks kSkin past the move. A surface met at 0.01 gives -0.02, clamped to 0, so
        // the sphere stays put instead of backing off.
        const float free = Clamp(hit->distance - kSkin, 0, length);
        center = path.At(free);
        const bool isWall = !climbsWalls && hit->normal.y < kWalkableNormalY;
        const Vec3 normal = isWall ? Normalize(Flat(hit->normal)) : hit->normal;
        move = ProjectOnPlane(path.direction * (length - free), normal);
        if (Dot(move, lastNormal) < 0) {
            // Between two surfaces, the only way on is along their crease.
            const Vec3 crease = Normalize(Cross(lastNormal, normal));
            move = crease * Dot(move, crease);
        }
        lastNormal = normal;
    }
    return center;
}

Vec3 AboveLand(Vec3 feet) {
    const auto land = LandAt(feet);
    return land && land->height > feet.y ? WithY(feet, land->height) : feet;
}

}  // namespace

bool Footing::IsWalkable() const { return normal.y >= kWalkableNormalY; }

// The first terrain that covers the point decides, and the higher of it and the sea's floor wins:
// with the sea at 10, terrain at 4 gives 9.
std::optional<Footing> LandAt(Vec3 point) {
    std::optional<Footing> land;
    if (const auto& sea = Environment::Current().sea) land = Footing{sea->level - kWadingDepth};
    for (const Terrain* terrain : FindAll<Terrain>()) {
        if (!terrain->Covers(point)) continue;
        const float height = terrain->HeightAt(point);
        return land && land->height > height ? land : Footing{height, terrain->NormalAt(point)};
    }
    return land;
}

Vec3 CreatureBody::Slide(Vec3 feet, Vec3 move) const {
    const Vec3 up = kUp * centerHeight;
    return AboveLand(Sweep(feet + up, radius, move, true) - up);
}

// At scale 1 the centre is 2.5 up and the radius 1.4, so whatever is lower than 1.1 passes beneath
// the sphere.
Vec3 CreatureBody::Walk(Vec3 feet, Vec3 stride) const {
    const Vec3 up = kUp * centerHeight;
    return AboveLand(Sweep(feet + up, radius * kWalkerShare, stride, false) - up);
}

// The push out of solids may end under the land, hence the second lift.
Vec3 CreatureBody::Free(Vec3 feet) const {
    const Vec3 standing = AboveLand(feet);
    return AboveLand(standing + Physics::Depenetrate(standing + kUp * centerHeight, radius * kWalkerShare, kSolids));
}

// The ray starts at the centre, so a surface between there and the feet counts too. A collider
// must top the land by more than kSkin to replace it.
std::optional<Footing> CreatureBody::FootingUnder(Vec3 feet, float drop) const {
    std::optional<Footing> footing = LandAt(feet);
    if (footing && footing->height < feet.y - drop) footing.reset();
    const auto hit = Physics::Raycast({feet + kUp * centerHeight, kDown}, centerHeight + drop, kSolids);
    if (hit && (!footing || hit->point.y > footing->height + kSkin)) footing = Footing{hit->point.y, hit->normal};
    return footing;
}

}  // namespace vandrel
