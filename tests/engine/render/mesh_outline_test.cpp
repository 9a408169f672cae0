/*
 * Checks the meshes and tables derived from a built mesh by joining corners that meet. ShapeOf
 * brings a box down to its eight corners, FacetedFormOf keeps enough vertices for each triangle to
 * end on one with its own normal and colour, and OutlineOf numbers the places where corners meet.
 * Where joining does not apply, the first two hand back the very mesh they were given.
 */
#include "engine/render/mesh_outline.h"

#include <algorithm>
#include <functional>
#include <ranges>

#include <gtest/gtest.h>

#include "engine/render/mesh_builder.h"

namespace vandrel {
namespace {

/// The corners of each triangle, in order.
std::vector<Vec3> Corners(const Mesh& mesh) {
    std::vector<Vec3> corners;
    for (const std::uint32_t index : mesh.indices) corners.push_back(mesh.vertices[index].position);
    return corners;
}

TEST(MeshOutline, AFacetedSolidDrawsEachCornerOnceWithTheSameTriangles) {
    MeshBuilder builder;
    builder.Box({1, 2, 3}, {1, 2, 3});
    const MeshPtr box = builder.Build();
    const MeshPtr& shape = ShapeOf(box);
    ASSERT_NE(shape, box);
    EXPECT_EQ(shape->vertices.size(), 8u);
    // The order of the triangles and of their corners is kept, so the two lists can be compared as
    // they are.
    EXPECT_EQ(Corners(*shape), Corners(*box));
    EXPECT_EQ(ShapeOf(box), shape);
}

TEST(MeshOutline, ASmoothSolidIsItsOwnShape) {
    MeshBuilder builder;
    builder.smooth = true;
    builder.Ellipsoid({}, Vec3(1));
    const MeshPtr ball = builder.Build();
    EXPECT_EQ(ShapeOf(ball), ball);
}

TEST(MeshOutline, AFacetedSolidSharesItsCornersAndEndsEachTriangleOnAVertexCarryingItsFace) {
    MeshBuilder builder;
    builder.Box({1, 2, 3}, {1, 2, 3});
    // The sides get different colours, so that a triangle ending on a neighbour's vertex is
    // noticed.
    builder.RecolorFaces([](Vec3 p, Vec3, Color) { return Color{p.x, p.y / 4, p.z / 6}; });
    const MeshPtr box = builder.Build();
    const MeshPtr& form = FacetedFormOf(box);
    ASSERT_NE(form, box);
    EXPECT_TRUE(form->facetsOnLastCorner);
    EXPECT_LE(form->vertices.size(), box->vertices.size() / 2);
    ASSERT_EQ(form->indices.size(), box->indices.size());
    std::vector<int> endings(form->vertices.size());
    for (std::size_t i = 0; i < box->indices.size(); i += 3) {
        const auto corner = [&](const Mesh& mesh, std::size_t k) -> const Vertex& {
            // The remainder lets a turned index wrap: k = 2 turned by 2 is corner 1.
            return mesh.vertices[mesh.indices[i + k % 3]];
        };
        // The same triangle, turned round its corners at most.
        const auto turnedBy = [&](std::size_t turn) {
            // Turning keeps the winding; swapping two corners would reverse it and match none of
            // the three turns.
            return std::ranges::all_of(std::views::iota(0u, 3u), [&](std::size_t k) {
                return corner(*form, k).position == corner(*box, k + turn).position;
            });
        };
        EXPECT_TRUE(turnedBy(0) || turnedBy(1) || turnedBy(2)) << "triangle " << i / 3;
        const Vertex& last = corner(*form, 2);
        // Corner 0 of the box will do, since all three corners of a flat face carry the same
        // normal and colour.
        EXPECT_EQ(last.normal, corner(*box, 0).normal);
        EXPECT_EQ(last.color, corner(*box, 0).color);
        ++endings[form->indices[i + 2]];
    }
    // A vertex can carry the look of one triangle only, so twelve triangles need at least twelve
    // vertices, against the eight of ShapeOf's mesh.
    EXPECT_LE(std::ranges::max(endings), 1);
    EXPECT_EQ(FacetedFormOf(box), form);
    EXPECT_NE(ShapeOf(box), form);
}

TEST(MeshOutline, OnlyAnUnskinnedMeshWhoseFacesAreEachOfOneNormalAndColourIsDrawnWithItsCornersShared) {
    const auto built = [](const std::function<void(MeshBuilder&)>& make, std::vector<Transform> bindPose = {}) {
        MeshBuilder builder;
        make(builder);
        return builder.Build(std::move(bindPose));
    };
    const MeshPtr smooth = built([](MeshBuilder& b) {
        b.smooth = true;
        b.Ellipsoid({}, Vec3(1));
    });
    const MeshPtr skinned = built([](MeshBuilder& b) { b.Box({}, Vec3(1)); }, {Transform{}});
    const MeshPtr partlySmooth = built([](MeshBuilder& b) {
        b.Box({}, Vec3(1));
        b.smooth = true;
        b.Ellipsoid({0, 1, 0}, Vec3(0.5f));
    });
    // A flat disc that fades from its middle to its rim, as a mark on the ground does.
    const MeshPtr faded = built([](MeshBuilder& b) {
        b.Lathe({{0, 0}, {1, 0}}, 8, MeshBuilder::Ends::Open);
        // The disc's faces share one normal, but alpha runs from 1 in the middle to 0 at the rim,
        // so a triangle has no single colour.
        b.Recolor([](Vec3 p, Vec3, Color) { return kWhite.WithAlpha(1 - Length(p)); });
    });
    for (const MeshPtr& mesh : {smooth, skinned, partlySmooth, faded}) EXPECT_EQ(FacetedFormOf(mesh), mesh);
}

TEST(MeshOutline, CornersOfASkinMeetOnlyWhereTheyHangFromTheSameBones) {
    MeshBuilder builder;
    const MeshBuilder::Point a({0, 0, 0}, {}, OnBone(0));
    const MeshBuilder::Point b({1, 0, 0}, {}, OnBone(0));
    builder.Triangle(a, b, {{0, 1, 0}, {}, OnBone(0)});
    builder.Triangle(a, b, {{0, -1, 0}, {}, OnBone(0)});
    builder.Triangle({{0, 0, 0}, {}, OnBone(1)}, b, {{0, 0, 1}, {}, OnBone(1)});
    const Outline outline = OutlineOf(*builder.Build({Transform{}, Transform{}}));
    // One entry for each corner, in the order added. Entries 0, 3 and 6 lie at the origin, but 6
    // hangs from bone 1; entries 1, 4 and 7 are the same point on bone 0.
    const std::vector<std::uint32_t>& place = outline.placeOf;
    ASSERT_EQ(place.size(), 9u);
    EXPECT_EQ(place[0], place[3]);
    EXPECT_EQ(place[1], place[4]);
    EXPECT_NE(place[0], place[6]);
    EXPECT_EQ(place[1], place[7]);
    // Six places remain: the origin on bone 0, the origin on bone 1, the shared point at x = 1,
    // and the three tips.
    EXPECT_EQ(outline.firstAt.size(), 6u);
}

}  // namespace
}  // namespace vandrel
