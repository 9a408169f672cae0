#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace vandrel {

/// Three standing stones with glowing runes, leaning in over a round altar: about 12 m high and 14 m across.
MeshPtr LoreStoneMesh();
/// Its plainer forms, for MeshRenderer::lods.
std::vector<MeshLod> LoreStoneLods();

}  // namespace vandrel
