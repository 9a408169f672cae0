/*
 * Shapes are laid out as a Surface, a point list with triangles that index into it, then handed
 * on: open sheets to AddSurface, closed bodies to AddSolid. JoinRows turns rows of equal width
 * into a grid. Tubes, lathes and ellipsoids only build rings for Loft, which joins and caps them,
 * while icospheres split an icosahedron. New points go at the end of the list, so earlier face
 * indices stay valid.
 */
#include <map>
#include <utility>

#include "engine/math/polygon.h"
#include "engine/render/mesh_builder.h"

// MeshBuilder's shapes.
namespace vandrel {
namespace {

using Face = std::array<std::uint32_t, 3>;
using Point = MeshBuilder::Point;
using Ring = MeshBuilder::Ring;

struct Surface {
    std::vector<Point> points;
    std::vector<Face> faces;
};

// The first row, which must exist, sets the width: a shorter row makes `at` throw, and a longer
// one loses its extra points. A closed row of 4 joins its last point to its first, as i = 3 gives
// b = row + 0; an open one stops at i = 2.
Surface JoinRows(const std::vector<Ring>& rows, bool closed) {
    Surface surface;
    const auto width = static_cast<std::uint32_t>(rows.front().size());
    for (const Ring& row : rows) {
        for (std::uint32_t i = 0; i < width; ++i) surface.points.push_back(row.at(i));
    }
    for (std::uint32_t row = 0; row + width < surface.points.size(); row += width) {
        for (std::uint32_t i = 0; i + (closed ? 0 : 1) < width; ++i) {
            const std::uint32_t a = row + i;
            const std::uint32_t b = row + (i + 1) % width;
            surface.faces.push_back({a, b, b + width});
            surface.faces.push_back({a, b + width, a + width});
        }
    }
    return surface;
}

/// Closes the ring that begins at `first` with a fan about its centre.
void AddCap(Surface& surface, std::uint32_t first, std::uint32_t count, bool reversed) {
    // The centre copies the ring's first point, so it keeps that point's other values; only its
    // position moves to the average. `count` must not be 0.
    Point center = surface.points[first];
    Vec3 offsets{};
    for (std::uint32_t i = 0; i < count; ++i) offsets += surface.points[first + i].position - center.position;
    center.position += offsets / static_cast<float>(count);
    const auto hub = static_cast<std::uint32_t>(surface.points.size());
    surface.points.push_back(center);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t a = first + i;
        const std::uint32_t b = first + (i + 1) % count;
        surface.faces.push_back(reversed ? Face{hub, b, a} : Face{hub, a, b});
    }
}

Surface Icosahedron() {
    constexpr float t = 1.618034f;
    Surface surface{{{-1, t, 0},
                     {1, t, 0},
                     {-1, -t, 0},
                     {1, -t, 0},
                     {0, -1, t},
                     {0, 1, t},
                     {0, -1, -t},
                     {0, 1, -t},
                     {t, 0, -1},
                     {t, 0, 1},
                     {-t, 0, -1},
                     {-t, 0, 1}},
                    {{0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
                     {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
                     {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1}}};
    // The corners all lie about 1.902 from the origin, so this scales the shape without bending
    // it.
    for (Point& point : surface.points) point.position = Normalize(point.position);
    return surface;
}

void SubdivideSphere(Surface& sphere) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
    const auto between = [&](std::uint32_t a, std::uint32_t b) {
        // The key is ordered, so two faces that share an edge get the same midpoint. The stored
        // index is the size before the append, which is where the new point lands.
        const auto [entry, isNew] = midpoints.try_emplace(std::minmax(a, b), sphere.points.size());
        if (isNew) sphere.points.emplace_back(Normalize(sphere.points[a].position + sphere.points[b].position));
        return entry->second;
    };
    // The old faces are taken out first, because the loop refills the same list: 20 become 80.
    for (const auto& [a, b, c] : std::exchange(sphere.faces, {})) {
        const Face middle{between(a, b), between(b, c), between(c, a)};
        const auto [ab, bc, ca] = middle;
        sphere.faces.insert(sphere.faces.end(), {{a, ab, ca}, {b, bc, ab}, {c, ca, bc}, middle});
    }
}

}  // namespace

void MeshBuilder::Triangle(const Point& a, const Point& b, const Point& c) {
    const Face face{0, 1, 2};
    AddSurface(std::array{a, b, c}, {&face, 1});
}

// The second row is d, c so that the triangles come out as a, b, c and a, c, d.
void MeshBuilder::Quad(const Point& a, const Point& b, const Point& c, const Point& d) { Sheet({{a, b}, {d, c}}); }

void MeshBuilder::Sheet(const std::vector<Ring>& rows) {
    if (rows.size() < 2) return;
    const Surface surface = JoinRows(rows, false);
    AddSurface(surface.points, surface.faces);
}

void MeshBuilder::Loft(const std::vector<Ring>& rings, Ends ends) {
    if (rings.size() < 2 || rings.front().empty()) return;
    Surface surface = JoinRows(rings, true);
    const auto width = static_cast<std::uint32_t>(rings.front().size());
    // Must be worked out before AddCap appends its centres.
    const auto lastRing = static_cast<std::uint32_t>(surface.points.size()) - width;
    // Even open ends are capped at first: only a closed surface tells its inside from its outside.
    AddCap(surface, 0, width, true);
    // Each cap adds one face per ring point, so with 8 points the caps are the last 16 faces.
    AddCap(surface, lastRing, width, false);
    AddSolid(surface.points, std::move(surface.faces), ends == Ends::Open ? 2 * width : 0);
}

void MeshBuilder::Tube(const std::vector<Joint>& path, int sides, Ends ends, Vec3 up) {
    std::vector<Ring> rings;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Joint& joint = path[i];
        const Vec3 before = path[i == 0 ? 0 : i - 1].center.position;
        const Vec3 after = path[std::min(i + 1, path.size() - 1)].center.position;
        // Each direction is normalised before the sum, so a long and a short segment weigh the
        // same in the ring's tilt.
        const Vec3 along =
            Normalize(Normalize(joint.center.position - before) + Normalize(after - joint.center.position));
        // `up` carries over from ring to ring, which keeps the tube from twisting. Where it runs
        // along the path nothing is left of it, and an axis well away from the path takes over.
        up = Normalize(ProjectOnPlane(up, along));
        if (up == Vec3{}) up = Normalize(ProjectOnPlane(std::abs(along.z) < 0.9f ? kForward : kUp, along));
        const Vec3 across = Cross(up, along);
        Ring& ring = rings.emplace_back(sides, joint.center);
        for (int k = 0; k < sides; ++k) {
            const float angle = kTau * k / sides;
            ring[k].position += (up * (std::cos(angle) * joint.height) + across * std::sin(angle)) * joint.radius;
        }
    }
    Loft(rings, ends);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, int sides, Ends ends) {
    std::vector<Ring> rings;
    for (const Vec2& point : profile) {
        Ring& ring = rings.emplace_back();
        // A profile point is a radius and a height. With 8 sides, k = 2 stands at 90 degrees.
        for (int k = 0; k < sides; ++k) ring.emplace_back(WithY(OnCircle(360.0f * k / sides, point.x), point.y));
    }
    Loft(rings, ends);
}

void MeshBuilder::Ellipsoid(Vec3 center, Vec3 radii, int sides, int rings) {
    // The poles are written out because a float sine of pi is not quite 0. Both end rings shrink
    // to a point, so open ends leave no hole.
    std::vector<Vec2> profile{{0, -1}};
    for (int i = 1; i < rings; ++i) profile.emplace_back(std::sin(kPi * i / rings), -std::cos(kPi * i / rings));
    profile.emplace_back(0, 1);
    MeshBuilder ball;
    ball.color = color;
    ball.smooth = smooth;
    ball.transform = {.position = center, .scale = radii};
    ball.Lathe(profile, sides, Ends::Open);
    Append(ball);
}

void MeshBuilder::Icosphere(Vec3 center, Vec3 radii, int subdivisions, const std::function<float(Vec3)>& displace) {
    Surface sphere = Icosahedron();
    for (int i = 0; i < subdivisions; ++i) SubdivideSphere(sphere);
    for (Point& point : sphere.points) {
        // `displace` gets the direction on the unit sphere, before centre and radii apply.
        // Neighbouring faces share points, so it cannot tear them apart.
        point.position = center + point.position * radii * (displace ? displace(point.position) : 1.0f);
    }
    AddSolid(sphere.points, std::move(sphere.faces));
}

void MeshBuilder::Box(Vec3 center, Vec3 size) {
    // A negative size on one axis would mirror the box and turn its faces inside out.
    const Vec3 half = glm::abs(size) * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            const auto corner = [&](Vec2 uv) {
                Vec3 offset;
                offset[axis] = side;
                // Flipping u with the side gives opposite faces the same corner order as seen from
                // outside.
                offset[(axis + 1) % 3] = (2 * uv.x - 1) * side;
                offset[(axis + 2) % 3] = 2 * uv.y - 1;
                return Point(center + offset * half, {}, {}, uv);
            };
            Quad(corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1}));
        }
    }
}

void MeshBuilder::Extrude(const std::vector<Vec2>& outline, float thickness) {
    if (outline.size() < 3) return;
    std::vector<Ring> rings(2);
    for (const Vec2& point : outline) {
        rings[0].emplace_back(Vec3(point, -thickness / 2));
        rings[1].emplace_back(Vec3(point, thickness / 2));
    }
    Surface surface = JoinRows(rings, true);
    const auto count = static_cast<std::uint32_t>(outline.size());
    // A fan like AddCap's could leave a concave outline, hence the triangulation. With 5 points,
    // {0, 1, 2} becomes {0, 2, 1} on the first ring and {5, 6, 7} on the second.
    for (const auto& [a, b, c] : Triangulate(outline)) {
        surface.faces.push_back({a, c, b});
        surface.faces.push_back({a + count, b + count, c + count});
    }
    AddSolid(surface.points, std::move(surface.faces));
}

}  // namespace vandrel
