#pragma once

#include <functional>
#include <memory>

#include "engine/physics/backend/convex.h"
#include "engine/render/mesh.h"

namespace vandrel {

struct HeightField;

inline Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

/// Triangles that can be searched by place.
class Surface {
public:
    using Visitor = std::function<void(const Triangle&)>;

    /// Shared by everyone who asks for the same mesh.
    static std::shared_ptr<const Surface> Of(const MeshPtr& mesh);
    static std::shared_ptr<const Surface> Of(std::shared_ptr<const HeightField> field);

    virtual ~Surface() = default;
    /// Visits at least those that reach into the box. Both are in the surface's own space.
    virtual void Search(const Bounds& box, const Visitor& visit) const = 0;

    Bounds bounds;
};

/// A collider's geometry where it stands in the world. An empty shape has empty bounds.
class Shape {
public:
    Shape() = default;
    explicit Shape(const RoundedBox& solid) : hull(solid), bounds(solid.WorldBounds()) {}
    Shape(const MeshPtr& mesh, const Transform& pose) : Shape(Surface::Of(mesh), pose) {}
    Shape(const std::shared_ptr<const HeightField>& field, Vec3 corner);

    bool IsConvex() const { return !surface; }
    bool IsTerrain() const { return heights != nullptr; }
    /// The shape itself when it is convex, otherwise a box around it.
    const RoundedBox& Hull() const { return hull; }
    const Bounds& WorldBounds() const { return bounds; }

    std::optional<SurfacePoint> Cast(Ray ray, float radius, float maxDistance) const;
    /// The nearest surface within reach. Inside a convex shape or under the terrain, the distance is negative.
    std::optional<SurfacePoint> Nearest(Vec3 point, float reach) const;
    bool Meets(const RoundedBox& mover, Vec3 travel = {}) const;
    /// The terrain's surface straight above or below a point; the distance is the point's height over it.
    std::optional<SurfacePoint> GroundAt(Vec3 point) const;
    /// A convex shape has no triangles.
    void SearchTriangles(const Bounds& box, const Surface::Visitor& visit) const;

private:
    Shape(std::shared_ptr<const Surface> triangles, const Transform& pose);

    RoundedBox hull;
    Bounds bounds;
    std::shared_ptr<const Surface> surface;
    const HeightField* heights = nullptr;  ///< Kept alive by `surface`.
    Transform transform;
};

}  // namespace vandrel
