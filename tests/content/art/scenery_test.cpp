#include "content/art/scenery/scenery.h"

#include "content/art/props/prop_meshes.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

/// A far version stands where the near one stood, at about its size, so that the change is not seen as a jump.
void ExpectFarStandsInFor(const Mesh& near, const Mesh& far) {
    EXPECT_LT(far.TriangleCount(), near.TriangleCount());
    EXPECT_LT(far.vertices.size(), near.vertices.size());
    const float slack = 0.2f * std::max({near.bounds.Size().x, near.bounds.Size().y, near.bounds.Size().z});
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(far.bounds.min[axis], near.bounds.min[axis], slack) << "axis " << axis;
        EXPECT_NEAR(far.bounds.max[axis], near.bounds.max[axis], slack) << "axis " << axis;
    }
    for (const Vertex& vertex : far.vertices) ASSERT_NEAR(Length(vertex.normal), 1, 0.01f);
}

TEST(SceneryModel, EveryFarVersionIsCheaperAndKeepsItsPlaceAndSize) {
    for (int kind = 0; kind <= static_cast<int>(Scenery::Frost); ++kind) {
        for (int variant = 0; variant < VariantCount(static_cast<Scenery>(kind)); ++variant) {
            const SceneryModel& model = ModelOf(static_cast<Scenery>(kind), variant);
            if (!model.farMesh) continue;
            SCOPED_TRACE(model.name + " " + std::to_string(variant));
            EXPECT_GT(model.farDistance, 0);
            ExpectFarStandsInFor(*model.mesh, *model.farMesh);
        }
    }
    SCOPED_TRACE("egg");
    ExpectFarStandsInFor(*PropMeshes::Egg(), *PropMeshes::FarEgg());
}

}  // namespace
}  // namespace vandrel
