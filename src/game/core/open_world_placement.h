#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/random.h"
#include "engine/render/terrain.h"

namespace vandrel {

class Creature;

using TerrainList = std::vector<Ref<Terrain>>;

/// Where the world is, how high its ground lies, and who the player is. The world is the union of the terrains.
namespace OpenWorldPlacement {

/// The name of the collider that caps the sky; it never counts as ground.
inline constexpr const char* kCeilingName = "Ceiling";

/// The active terrains by rising x, then z. It searches the scene: fetch it once and keep it.
TerrainList GetTerrains();

/// The ground that a terrain covers, in square metres.
float AreaOf(const Terrain& terrain);
/// The list by falling area; equally large terrains keep their order, on which saved indices into it rely.
TerrainList LargestFirst(const TerrainList& terrains);
/// The rectangle that holds every terrain of the list, in x and z; an empty one, min above max, for none.
Box2 WorldArea(const TerrainList& terrains);
/// The first terrain of the list whose rectangle holds the point's x and z, edges included; null when none does.
Terrain* TerrainAt(const TerrainList& terrains, Vec3 point);
bool OverTerrain(const TerrainList& terrains, Vec3 point);
/// Whether the point, and the four points half a margin away along x and z, are all over terrain.
bool InsideWorld(const TerrainList& terrains, Vec3 point, float margin);

/// The highest solid surface at the point's x and z, creatures and the ceiling aside. Nothing outside the world.
std::optional<float> GroundHeight(const TerrainList& terrains, Vec3 point, float margin);
/// The point moved onto that surface, or left as it is where there is none.
Vec3 OnGround(const TerrainList& terrains, Vec3 point, float margin = 0);

/// A ground point at least `margin` inside one terrain. Always draws twice: x, then z.
std::optional<Vec3> RandomGroundPointOn(const Terrain& terrain, const TerrainList& terrains, SeededRandom& random,
                                        float margin);
/// The same on a terrain that one more draw picks by area. Nothing, and no draw, for an empty list.
std::optional<Vec3> RandomGroundPoint(const TerrainList& terrains, SeededRandom& random, float margin);

/// The bounds of the scenery that the ground's ray passes through, such as a tree's crown or a thatched roof, creatures
/// aside. It searches the scene: fetch it once and keep it.
std::vector<Bounds> SceneryWithoutColliders();
/// The point, raised to `clearance` metres above any of that scenery that it lies in.
Vec3 ClearOf(std::span<const Bounds> scenery, Vec3 point, float clearance);

/// The active creature flagged as the player; null when there is none.
Creature* FindPlayer();

}  // namespace OpenWorldPlacement
}  // namespace vandrel
