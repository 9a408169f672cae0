/*
 * Holds each simplified mesh against the full one for place and size, so that small shifts cannot
 * add up from level to level, and against the level before it for cost. The egg and the lore stone
 * have one far mesh checked here, so their full mesh plays both parts.
 */
#include "content/art/scenery/scenery.h"

#include "content/art/props/prop_meshes.h"
#include "content/art/scenery/lore_stone.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

/// A far version stands where the near one stood, at about its size, so that the change is not seen as a jump; and it
/// costs less than the level before it.
void ExpectFarStandsInFor(const Mesh& near, const Mesh& before, const Mesh& far) {
    EXPECT_LT(far.TriangleCount(), before.TriangleCount());
    EXPECT_LT(far.vertices.size(), before.vertices.size());
    // A fifth of the longest side serves for all three axes: a model of 10 by 2 by 2 may shift
    // each face of its box by 2.
    const float slack = 0.2f * std::max({near.bounds.Size().x, near.bounds.Size().y, near.bounds.Size().z});
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far.bounds.min[axis], near.bounds.min[axis], slack) << "axis " << axis;
        EXPECT_NEAR(far.bounds.max[axis], near.bounds.max[axis], slack) << "axis " << axis;
    }
    for (const Vertex& vertex : far.vertices) ASSERT_NEAR(Length(vertex.normal), 1, 0.01f);
}

TEST(SceneryModel, EachLevelIsCheaperThanTheOneBeforeAndKeepsThePlaceAndSize) {
    // Frost ends the walk, so a kind numbered after it would not be visited.
    for (int kind = 0; kind <= static_cast<int>(Scenery::Frost); ++kind) {
        for (int variant = 0; variant < VariantCount(static_cast<Scenery>(kind)); ++variant) {
            const SceneryModel& model = ModelOf(static_cast<Scenery>(kind), variant);
            const Mesh* before = model.mesh.get();
            float beforeDistance = 0;
            for (std::size_t level = 0; level < model.lods.size(); ++level) {
                SCOPED_TRACE(model.name + " " + std::to_string(variant) + " level " + std::to_string(level + 1));
                const MeshLod& lod = model.lods[level];
                // Starting from 0, the distances must rise strictly; two levels at the same
                // distance fail.
                EXPECT_GT(lod.fromDistance, beforeDistance);
                ExpectFarStandsInFor(*model.mesh, *before, *lod.mesh);
                before = lod.mesh.get();
                beforeDistance = lod.fromDistance;
            }
        }
    }
    SCOPED_TRACE("egg");
    ExpectFarStandsInFor(*PropMeshes::Egg(), *PropMeshes::Egg(), *PropMeshes::FarEgg());
    SCOPED_TRACE("lore stone");
    ExpectFarStandsInFor(*LoreStoneMesh(), *LoreStoneMesh(), *LoreStoneLods().front().mesh);
}

}  // namespace
}  // namespace vandrel
