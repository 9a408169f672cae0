#include "engine/render/mesh_outline.h"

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

TEST(MeshOutline, CornersOfASkinMeetOnlyWhereTheyHangFromTheSameBones) {
    MeshBuilder builder;
    const MeshBuilder::Point a({0, 0, 0}, {}, OnBone(0));
    const MeshBuilder::Point b({1, 0, 0}, {}, OnBone(0));
    builder.Triangle(a, b, {{0, 1, 0}, {}, OnBone(0)});
    builder.Triangle(a, b, {{0, -1, 0}, {}, OnBone(0)});
    builder.Triangle({{0, 0, 0}, {}, OnBone(1)}, b, {{0, 0, 1}, {}, OnBone(1)});
    const Outline outline = OutlineOf(*builder.Build({Transform{}, Transform{}}));
    const std::vector<std::uint32_t>& place = outline.placeOf;
    ASSERT_EQ(place.size(), 9u);
    EXPECT_EQ(place[0], place[3]);
    EXPECT_EQ(place[1], place[4]);
    EXPECT_NE(place[0], place[6]);
    EXPECT_EQ(place[1], place[7]);
    EXPECT_EQ(outline.firstAt.size(), 6u);
}

}  // namespace
}  // namespace vandrel
