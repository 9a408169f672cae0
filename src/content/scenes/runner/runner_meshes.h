#pragma once

#include "engine/render/mesh.h"

/// The crystal mine's pieces, for a tunnel 4 m wide and high whose parts are 10 m long.
namespace vandrel::RunnerMeshes {

/// Rough rock facing +y, to be tinted.
MeshPtr Wall(int seed);
/// The timber frames, lanterns and rails of one part.
MeshPtr Fittings();
/// Obstacles, about a metre across.
MeshPtr CrystalCluster();
MeshPtr Pillar();

}  // namespace vandrel::RunnerMeshes
