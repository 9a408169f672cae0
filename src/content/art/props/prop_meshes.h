#pragma once

#include "engine/render/mesh.h"

/// What there is to pick up. Each mesh is made on first use and shared, so all its copies are drawn in one call.
/// Those marked grey take their colour from a tint.
namespace vandrel::PropMeshes {

/// 0.9 high, standing on its origin.
const MeshPtr& Egg();
/// Its level of detail from `kFarEggDistance` metres on.
const MeshPtr& FarEgg();
inline constexpr float kFarEggDistance = 60;
/// A wreath of twigs and leaves to go around it.
const MeshPtr& EggBed();
/// One across, on edge and facing z.
const MeshPtr& Coin();
const MeshPtr& FarCoin();
/// 2.4 wide, standing at its origin on a slab of rock, with its lock towards +z.
const MeshPtr& Chest();
/// Upright, and 2.4 long.
const MeshPtr& Key();

// Grey, about their origin, and about one in radius.

const MeshPtr& Gem();
/// Tilted hoops set with beads, to go around a gem or an emblem.
const MeshPtr& Orbits();
const MeshPtr& Star();
const MeshPtr& Heart();
const MeshPtr& Bolt();
const MeshPtr& Chevrons();
const MeshPtr& Shield();
const MeshPtr& Magnet();
const MeshPtr& Snowflake();
const MeshPtr& GhostEgg();

}  // namespace vandrel::PropMeshes
