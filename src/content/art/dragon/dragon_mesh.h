#pragma once

#include "content/art/dragon/sculptor.h"

namespace vandrel {

struct DragonMeshes {
    MeshPtr near;
    MeshPtr middle;
    MeshPtr far;
};

/// Made on first use and then kept: dragons of one look share their meshes.
DragonMeshes MeshesFor(const DragonLook& look);

/// The parts of that mesh. The body is the neck, trunk and tail with the crest and the tail's tip.
void SculptBody(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton);
void SculptHead(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton);
void SculptWings(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton);
void SculptLegs(Sculptor& sculptor, const DragonLook& look, const DragonSkeleton& skeleton);

/// Thin skin lets the light through, so it is never quite in shade.
constexpr Color Translucent(Color color) { return color.WithAlpha(0.58f); }
/// For pale parts that face the ground, which would turn grey in the cool shade without the light it throws back.
constexpr Color Sunlit(Color color) { return color.WithAlpha(0.68f); }
constexpr Color Glowing(Color color) { return color.WithAlpha(0); }

}  // namespace vandrel
