#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace vandrel {

/// Wholly on one bone.
SkinWeights OnBone(int bone);

/// The kit that all meshes are made with. Set the brush (the public fields), add shapes, and Build().
///
/// Solids face outwards, also under a mirroring transform. Triangles without area are dropped, so a ring may shrink to
/// a point.
class MeshBuilder {
public:
    /// A corner of a surface. What it leaves unset comes from the brush.
    struct Point {
        Point(Vec3 at = {}, std::optional<Color> paint = {}, std::optional<SkinWeights> bones = {}, Vec2 texel = {})
            : position(at), color(paint), weights(bones), uv(texel) {}
        Point(float x, float y, float z) : position(x, y, z) {}

        Vec3 position;
        std::optional<Color> color;
        std::optional<SkinWeights> weights;
        Vec2 uv{};
    };
    using Ring = std::vector<Point>;

    /// A station of a tube.
    struct Joint {
        Point center;
        float radius = 1;
        /// Multiplies the radius along the tube's `up`: below 1 flattens it.
        float height = 1;
    };

    enum class Ends { Open, Capped };

    // The brush. On an opaque material, a colour with alpha 0 glows.
    Color color = kWhite;
    Transform transform;
    SkinWeights weights;
    /// Whether a shape's faces share rounded normals. Otherwise it is faceted.
    bool smooth = false;

    /// Faces the way of Cross(b - a, c - a): clockwise, seen from the front.
    void Triangle(const Point& a, const Point& b, const Point& c);
    void Quad(const Point& a, const Point& b, const Point& c, const Point& d);
    /// An open surface through rows of equal length. It faces the way of Cross(along a row, from row to row).
    void Sheet(const std::vector<Ring>& rows);
    /// A skin over closed rings of equal length, which may run either way round.
    void Loft(const std::vector<Ring>& rings, Ends ends = Ends::Capped);
    /// Each ring has a corner towards `up`, which is carried along the path without twisting.
    void Tube(const std::vector<Joint>& path, int sides, Ends ends = Ends::Capped, Vec3 up = kUp);
    /// Spins a profile of (radius, height) points about y.
    void Lathe(const std::vector<Vec2>& profile, int sides, Ends ends = Ends::Capped);
    /// 2 × sides × (rings - 1) triangles, with its poles on y.
    void Ellipsoid(Vec3 center, Vec3 radii, int sides = 8, int rings = 5);
    /// 20 × 4^subdivisions even triangles. `displace` gives a factor on the radius for each unit direction.
    void Icosphere(Vec3 center, Vec3 radii, int subdivisions = 1, const std::function<float(Vec3)>& displace = {});
    void Box(Vec3 center, Vec3 size);
    /// A slab centred on z = 0, from an outline in x and y that may be concave and run either way round.
    void Extrude(const std::vector<Vec2>& outline, float thickness);

    /// Adds a finished part under the brush's transform, with its own colours. A mesh without a skin, and a builder's
    /// vertices that are wholly on bone 0, take the brush's weights.
    void Append(const MeshBuilder& part);
    void Append(const Mesh& part);

    /// Stands for all that is added from now on. The edits below act on everything since a mark, in the mesh's space.
    struct Mark {
        std::size_t vertex;
        std::size_t index;
    };
    Mark Here() const { return {mesh.vertices.size(), mesh.indices.size()}; }

    using Painter = std::function<Color(Vec3 position, Vec3 normal, Color old)>;
    /// Vertex by vertex, for gradients.
    void Recolor(const Painter& paint, Mark since = {});
    /// One colour for each triangle, from its centre. For faceted shapes: smooth ones share their vertices.
    void RecolorFaces(const Painter& paint, Mark since = {});
    /// Moves the vertices, and works their normals out anew.
    void Deform(const std::function<Vec3(Vec3 position)>& move, Mark since = {});
    /// Adds a mirror image across x = 0. `otherBone` gives each bone's twin.
    void MirrorX(Mark since = {}, const std::function<int(int bone)>& otherBone = {});
    /// Adds the reverse of each face, for leaves and membranes on a one-sided material.
    void AddBackFaces(Mark since = {});

    int TriangleCount() const { return mesh.TriangleCount(); }
    /// With a bind pose, the mesh is skinned.
    MeshPtr Build(std::vector<Transform> bindPose = {}) const;

private:
    using Face = std::array<std::uint32_t, 3>;

    void AddSurface(std::span<const Point> points, std::span<const Face> faces);
    /// Turns the faces round if they enclose their volume from within.
    void AddSolid(std::span<const Point> points, std::vector<Face> faces, std::size_t hiddenFaces = 0);
    std::uint32_t AddVertex(const Point& point);
    void AddFace(Face face, bool reversed);
    void ComputeNormals(Mark since);
    /// Returns where the copy begins.
    Mark AddReversedCopy(Mark since);

    Mesh mesh;
};

}  // namespace vandrel
