#pragma once

#include "game/core/open_world_placement.h"

namespace vandrel {

/// Closes the seams between neighbouring terrains when it wakes. It gives them edited copies of their heights, so the
/// shared originals never change.
class OpenWorldTerrainStitcher : public Component {
public:
    /// Early, so that whatever looks at the ground as it wakes sees it stitched.
    static constexpr int kOrder = -1000;

    /// When empty, every active terrain.
    TerrainList terrains;
    /// Metres from a shared edge within which heights lean towards the mean of both sides.
    float blendDistance = 60;

    void OnWake() override;
};

}  // namespace vandrel
