/*
 * Answers casts, nearest points and overlaps for a collider's geometry in world space. A convex
 * shape leaves each question to its hull. Any other goes through SearchTriangles, which takes a
 * world box into the surface's own space and hands the triangles back in world space. Terrain has
 * short cuts through GroundAt, which reads the height straight from the field.
 */
#include "engine/physics/backend/shape.h"

#include "engine/render/terrain.h"

namespace vandrel {
namespace {

/// Metres added to every search box against rounding.
constexpr float kSlack = 0.01f;
/// A long cast searches for triangles over this many metres of ground at a time, nearest first.
constexpr float kCastStride = 8;

/// The stretch of a ray that lies in a box; empty when `min` exceeds `max`.
Range Clip(Ray ray, float maxDistance, const Bounds& box) {
    Range inside{0, maxDistance};
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = box.min[axis] - ray.origin[axis];
        const float toMax = box.max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            if (toMin > 0 || toMax < 0) return {1, 0};
            continue;
        }
        // A ray with negative speed enters by the max side: from x = 10 at -0.5, a box from 0 to 4
        // is entered at 12 and left at 20.
        inside.min = std::max(inside.min, (speed > 0 ? toMin : toMax) / speed);
        inside.max = std::min(inside.max, (speed > 0 ? toMax : toMin) / speed);
    }
    return inside;
}

void KeepNearer(std::optional<SurfacePoint>& best, const SurfacePoint& rival) {
    if (!best || rival.distance < best->distance) best = rival;
}

}  // namespace

// The hull reads `triangles` before `surface` takes it over, which holds because members are set
// up in the order of their declaration. The abs keeps half sizes positive under a mirroring scale.
Shape::Shape(std::shared_ptr<const Surface> triangles, const Transform& pose)
    : hull{pose.Apply(triangles->bounds.Center()), pose.rotation, glm::abs(triangles->bounds.HalfSize() * pose.scale)},
      bounds(hull.WorldBounds()),
      surface(std::move(triangles)),
      transform(pose) {}

// The transform is the corner alone. GroundAt counts on that, for it subtracts the position and
// ignores rotation and scale.
Shape::Shape(const std::shared_ptr<const HeightField>& field, Vec3 corner) : Shape(Surface::Of(field), {corner}) {
    heights = field.get();
}

void Shape::SearchTriangles(const Bounds& box, const Surface::Visitor& visit) const {
    if (!surface) return;
    const Bounds turned = Bounds{box.min - transform.position, box.max - transform.position}.Transformed(
        {.rotation = Inverse(transform.rotation)});
    // The slack goes on while lengths are still in world metres, so it is worth the same at any
    // scale.
    const Bounds local = Grown(turned, kSlack).Transformed({.scale = transform.Unscale(Vec3(1))});
    surface->Search(local, [this, &visit](const Triangle& triangle) {
        Triangle placed{transform.Apply(triangle.a), transform.Apply(triangle.b), transform.Apply(triangle.c)};
        // An odd number of negative scales reverses the winding, which would turn the front to the
        // back. (-1, 1, 1) needs the swap; (-1, -1, 1) is a half turn and does not.
        const bool mirrored = transform.scale.x * transform.scale.y * transform.scale.z < 0;
        if (mirrored) std::swap(placed.b, placed.c);
        visit(placed);
    });
}

std::optional<SurfacePoint> Shape::Cast(Ray ray, float radius, float maxDistance) const {
    if (IsConvex()) return vandrel::Cast(hull, ray, radius, maxDistance);
    if (IsTerrain() && radius == 0 && ray.direction == kDown) {
        const auto ground = GroundAt(ray.origin);
        if (!ground || ground->distance < -kSlack || ground->distance > maxDistance) return std::nullopt;
        return SurfacePoint{ground->point, ground->normal, std::max(ground->distance, 0.0f)};
    }

    std::optional<SurfacePoint> best;
    const auto tryTriangle = [&](const Triangle& triangle) {
        const auto touch = vandrel::Cast(triangle, ray, radius, best ? best->distance : maxDistance);
        if (touch) KeepNearer(best, *touch);
    };
    const Range inside = Clip(ray, maxDistance, Grown(bounds, radius + kSlack));
    const float stride = kCastStride / std::max(Length(XZ(ray.direction)), 1e-3f);
    // A triangle found early may be hit far on, so the search runs until it has passed the best
    // hit: with strides of 8 m from 0, a hit at 20 m ends it at 24.
    for (float from = inside.min; from <= inside.max && !(best && best->distance <= from); from += stride) {
        Bounds stretch;
        stretch.Add(ray.At(from));
        stretch.Add(ray.At(std::min(from + stride, inside.max)));
        SearchTriangles(Grown(stretch, radius), std::ref(tryTriangle));
    }
    return best;
}

std::optional<SurfacePoint> Shape::Nearest(Vec3 point, float reach) const {
    std::optional<SurfacePoint> best;
    if (IsConvex()) {
        best = hull.Nearest(point);
    } else if (const auto ground = GroundAt(point); ground && ground->distance < 0) {
        // Under the terrain the way out is straight up, whatever the reach or the slope.
        return SurfacePoint{ground->point, kUp, ground->distance};
    } else {
        SearchTriangles(Grown({point, point}, reach),
                        [&](const Triangle& triangle) { KeepNearer(best, triangle.Nearest(point)); });
    }
    return best && best->distance <= reach ? best : std::nullopt;
}

bool Shape::Meets(const RoundedBox& mover, Vec3 travel) const {
    if (IsConvex()) return vandrel::Meets(hull, mover, travel);
    Bounds way = mover.WorldBounds();
    way.Add(Bounds{way.min + travel, way.max + travel});
    bool met = false;
    // The search cannot be broken off, so after the first hit `met` only spares the remaining
    // tests.
    SearchTriangles(way, [&](const Triangle& triangle) { met = met || vandrel::Meets(triangle, mover, travel); });
    return met;
}

std::optional<SurfacePoint> Shape::GroundAt(Vec3 point) const {
    const Vec2 place = XZ(point - transform.position);
    if (!heights || !Box2{{}, XZ(heights->size)}.Contains(place)) return std::nullopt;
    const float height = transform.position.y + heights->HeightAt(place);
    // With the terrain at y = 10, a field height of 2.5 and a point at y = 14, the distance is
    // 1.5.
    return SurfacePoint{WithY(point, height), heights->NormalAt(place), point.y - height};
}

}  // namespace vandrel
