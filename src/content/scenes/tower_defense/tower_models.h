#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace vandrel::TowerDefense {

enum class TowerKind { Ballista, Mortar, Roost, Frost, Hoard, Starfall };

struct TowerModel {
    /// What turns: towards the target, or by itself.
    Object& turret;
    /// In the turret's space.
    Vec3 muzzle;
};

/// Adds the look of one level, from 0, below `root`. Each level stands taller and is more richly fitted.
TowerModel AddTowerModel(Object& root, TowerKind kind, int level);

/// A flagstone, one cell across, and a round plinth.
MeshPtr TileMesh();
MeshPtr PlinthMesh();
/// One metre across: a faint disc with a bright rim.
MeshPtr RangeDiscMesh();
MeshPtr CannonballMesh();
/// What the raiders are after.
MeshPtr ClutchMesh();

}  // namespace vandrel::TowerDefense
