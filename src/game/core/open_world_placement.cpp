/*
 * Answers questions about the ground by combining two tests: the terrains' rectangles say whether
 * a point is in the world, and a ray cast straight down finds the surface there. Random points
 * build on both, drawing from the caller's generator so that a seed repeats them. Scenery without
 * colliders is invisible to the ray, so its bounds are gathered separately and ClearOf lifts
 * points out of them.
 */
#include "game/core/open_world_placement.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"
#include "toolkit/creature/creature.h"

namespace vandrel::OpenWorldPlacement {
namespace {

// Together these reach from a height of 800 down to -400; a surface outside that range is not
// found.
constexpr float kRayStartHeight = 800;
constexpr float kRayLength = 1200;
/// Wider things, such as the sea, are not scenery that anything could hang in.
constexpr float kWidestCrown = 40;

bool IsGround(const Collider& collider) {
    // A creature's colliders may sit on its child objects, so the creature is sought up the
    // hierarchy.
    return collider.Name() != kCeilingName && !collider.Owner().GetAbove<Creature>();
}

const Terrain& PickByArea(const TerrainList& terrains, float draw) {
    float total = 0;
    for (const auto& terrain : terrains) total += AreaOf(*terrain);
    // Larger terrains take a larger share of the draw. With areas of 100 and 300 and a draw of
    // 0.5, 200 remains, then 100 after the first terrain and -200 after the second, which is
    // picked.
    float remaining = total * draw;
    for (const auto& terrain : terrains) {
        remaining -= AreaOf(*terrain);
        if (remaining <= 0) return *terrain;
    }
    // Rounding can leave a trace above 0 after the last terrain. The list must not be empty, which
    // RandomGroundPoint checks.
    return *terrains.front();
}

}  // namespace

TerrainList GetTerrains() {
    std::vector<Terrain*> found = FindAll<Terrain>();
    // Sorting by position keeps the order independent of the search, so that indices and seeded
    // draws mean the same terrain.
    std::ranges::stable_sort(found, {}, [](const Terrain* t) { return std::pair(t->Position().x, t->Position().z); });
    return {found.begin(), found.end()};
}

float AreaOf(const Terrain& terrain) { return terrain.Size().x * terrain.Size().z; }

TerrainList LargestFirst(const TerrainList& terrains) {
    TerrainList sorted = terrains;
    std::ranges::stable_sort(sorted, std::greater{}, [](const Terrain* terrain) { return AreaOf(*terrain); });
    return sorted;
}

Box2 WorldArea(const TerrainList& terrains) {
    // Starts inside out, so that the first terrain replaces both corners.
    Box2 world{Vec2(kInfinity), Vec2(-kInfinity)};
    for (const Terrain* terrain : terrains) {
        world = {glm::min(world.min, terrain->Area().min), glm::max(world.max, terrain->Area().max)};
    }
    return world;
}

Terrain* TerrainAt(const TerrainList& terrains, Vec3 point) {
    for (Terrain* terrain : terrains) {
        if (terrain && terrain->Covers(point)) return terrain;
    }
    return nullptr;
}

bool OverTerrain(const TerrainList& terrains, Vec3 point) { return TerrainAt(terrains, point) != nullptr; }

bool InsideWorld(const TerrainList& terrains, Vec3 point, float margin) {
    // The empty vector stands for the point itself. With a margin of 10, the others lie 5 metres
    // away.
    const Vec3 directions[] = {{}, kRight, -kRight, kForward, -kForward};
    return std::ranges::all_of(directions, [&](Vec3 way) { return OverTerrain(terrains, point + way * (margin / 2)); });
}

std::optional<float> GroundHeight(const TerrainList& terrains, Vec3 point, float margin) {
    if (!InsideWorld(terrains, point, margin)) return std::nullopt;
    for (const Hit& hit : Physics::RaycastAll({WithY(point, kRayStartHeight), kDown}, kRayLength)) {
        // The first hit that counts as ground is taken, so this relies on hits that run from the
        // top down.
        if (IsGround(*hit.collider)) return hit.point.y;
    }
    return std::nullopt;
}

Vec3 OnGround(const TerrainList& terrains, Vec3 point, float margin) {
    return WithY(point, GroundHeight(terrains, point, margin).value_or(point.y));
}

std::optional<Vec3> RandomGroundPointOn(const Terrain& terrain, const TerrainList& terrains, SeededRandom& random,
                                        float margin) {
    // Two separate statements fix the order of the draws, which C++ would leave open between the
    // arguments of one call.
    const float across = random.Value();
    const float along = random.Value();
    const Box2 area = terrain.Area();
    // For a side from 0 to 1000 and a margin of 50, a draw of 0.1 gives 0 + 50 + 900 * 0.1 = 140.
    const Vec3 point = FromXZ(area.min + margin + (area.Size() - 2 * margin) * Vec2(across, along));
    const std::optional<float> ground = GroundHeight(terrains, point, margin);
    return ground ? std::optional(WithY(point, *ground)) : std::nullopt;
}

std::optional<Vec3> RandomGroundPoint(const TerrainList& terrains, SeededRandom& random, float margin) {
    if (terrains.empty()) return std::nullopt;
    return RandomGroundPointOn(PickByArea(terrains, random.Value()), terrains, random, margin);
}

std::vector<Bounds> SceneryWithoutColliders() {
    std::vector<Bounds> found;
    for (const MeshRenderer* renderer : FindAll<MeshRenderer>()) {
        const Object& owner = renderer->Owner();
        if (owner.Get<Collider>() || owner.GetAbove<Creature>()) continue;
        const Bounds bounds = renderer->WorldBounds();
        // Both sides must fit: 30 by 45 metres is left out.
        if (!bounds.IsEmpty() && std::max(bounds.Size().x, bounds.Size().z) <= kWidestCrown) found.push_back(bounds);
    }
    return found;
}

Vec3 ClearOf(std::span<const Bounds> scenery, Vec3 point, float clearance) {
    // Leaving one box can put the point inside another that was already checked, so the passes
    // repeat until one changes nothing. With boxes from 0 to 6 and 6.5 to 9 and a clearance of 1,
    // a height of 3 becomes 7, then 10. A positive clearance puts the point above the box it was
    // in, so no box raises it twice and the loop ends.
    for (bool raised = true; raised;) {
        raised = false;
        for (const Bounds& bounds : scenery) {
            if (!bounds.Contains(point)) continue;
            point.y = bounds.max.y + clearance;
            raised = true;
        }
    }
    return point;
}

Creature* FindPlayer() { return Creature::Player(); }

}  // namespace vandrel::OpenWorldPlacement
