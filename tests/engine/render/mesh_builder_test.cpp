/*
 * Builds solids with MeshBuilder and checks them by signed volume. Volume sums over a mesh's
 * triangles, and a missing or reversed face or a wrong size moves the sum, so one number tests
 * shape and winding together.
 */
#include "engine/render/mesh_builder.h"

#include <gtest/gtest.h>

namespace vandrel {
namespace {

/// Positive for a closed surface that faces outwards. Also checks each normal against its triangle's winding.
float Volume(const Mesh& mesh) {
    // Adds up the signed tetrahedra between the origin and the triangles. Outside a closed surface
    // they cancel, so the origin need not lie inside it.
    float volume = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vec3 area = Cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                mesh.vertices[mesh.indices[i + 2]].position - a.position);
        EXPECT_GT(Dot(area, a.normal), 0);
        volume += Dot(a.position, area) / 6;
    }
    return volume;
}

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsUnderAnyTransform) {
    // A four-sided ring of radius 1 is a square of area 2: the cone holds 2 * 3 / 3 = 2 and the
    // upright tube 2 * 2 = 4. The round solids fall a little short of the true 8.38 and 4.19
    // because their faces are flat.
    const struct {
        const char* name;
        float volume;
        void (*add)(MeshBuilder&);
    } solids[] = {
        {"box", 6,
         [](MeshBuilder& b) {
             b.Box({1, 1, 1}, {1, 2, 3});
         }},
        {"cone", 2,
         [](MeshBuilder& b) {
             b.Lathe({{1, 0}, {0, 3}}, 4);
         }},
        {"cone from the top", 2,
         [](MeshBuilder& b) {
             b.Lathe({{0, 3}, {1, 0}}, 4);
         }},
        {"upright tube", 4,
         [](MeshBuilder& b) {
             b.Tube({{{0, 0, 0}, 1}, {{0, 2, 0}, 1}}, 4);
         }},
        {"flat tube", 2,
         [](MeshBuilder& b) {
             b.Tube({{{0, 0, 2}, 1, 0.5f}, {{0, 0, 0}, 1, 0.5f}}, 4);
         }},
        {"ellipsoid", 8.3f,
         [](MeshBuilder& b) {
             b.Ellipsoid({}, {1, 2, 1}, 32, 24);
         }},
        {"icosphere", 4.15f, [](MeshBuilder& b) { b.Icosphere({}, Vec3(0.5f), 3, [](Vec3) { return 2.0f; }); }},
        {"concave slab", 3,
         [](MeshBuilder& b) {
             b.Extrude({{1, 1}, {2, 1}, {2, 0}, {0, 0}, {0, 2}, {1, 2}}, 1);
         }},
    };
    for (const auto& solid : solids) {
        // Mirroring turns the winding round, so the builder must turn it back or the volume comes
        // out negative.
        for (const float mirror : {1.0f, -1.0f}) {
            SCOPED_TRACE(solid.name);
            MeshBuilder builder;
            builder.transform = {{3, -2, 5}, Euler(20, 50), {mirror, 1, 1}};
            solid.add(builder);
            EXPECT_NEAR(Volume(*builder.Build()), solid.volume, 0.05f);
        }
    }
}

TEST(MeshBuilder, MirrorsOnlyWhatFollowsTheMarkOntoTheTwinBones) {
    MeshBuilder builder;
    builder.Box({}, Vec3(1));
    const MeshBuilder::Mark wing = builder.Here();
    builder.weights = OnBone(1);
    builder.Box({3, 0, 0}, Vec3(2));
    builder.MirrorX(wing, [](int bone) { return bone == 1 ? 2 : bone; });

    const MeshPtr mesh = builder.Build(std::vector<Transform>(3));
    // 1 for the middle box and 8 for each wing; mirroring the middle box as well would give 18.
    EXPECT_NEAR(Volume(*mesh), 17, 1e-3f);
    EXPECT_EQ(mesh->bounds.min.x, -4);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const float x = mesh->vertices[i].position.x;
        EXPECT_EQ(mesh->skin[i].bones[0], x > 1 ? 1 : x < -1 ? 2 : 0);
    }
}

}  // namespace
}  // namespace vandrel
