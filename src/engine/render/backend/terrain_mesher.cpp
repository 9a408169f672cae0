#include "engine/render/backend/terrain_mesher.h"

#include "engine/math/curve.h"
#include "engine/math/noise.h"

namespace vandrel {
namespace {

constexpr Color kUnpainted = Color::Hex(0x7fae55);
constexpr Color kHollowShade{0.62f, 0.62f, 0.74f};
/// How much a facet's own colour and normal count against the smooth ones of its corners. Wholly flat facets would
/// turn each ridge that crosses the grid into a saw.
constexpr float kFacetShare = 0.6f;
/// Under a low sun even that is too much on dunes and meadows, so they are lit as if rounded off. Ground counts as
/// gentle, and as steep, at these heights of its normal.
constexpr float kGentleNormal = 0.8f;
constexpr float kSteepNormal = 0.65f;
constexpr float kGentleFacetShare = 0.1f;
/// The brightness by which facets differ, which keeps level ground from looking blank.
constexpr float kFacetVariation = 0.045f;

/// Column and row of a triangle's corners.
using Corners = std::array<Int2, 3>;

class Ground {
public:
    Ground(const Terrain& source, const TerrainPatch& part)
        : terrain(source), field(*source.Heights()), patch(part), origin(source.Position()), spacing(field.Spacing()) {}

    float Height(Int2 at) const { return field.At(at.y, at.x) * field.size.y; }
    Vec3 Point(Int2 at) const { return origin + FromXZ(Vec2(at) * spacing, Height(at)); }
    Color Paint(Vec3 point, Vec3 normal) const { return terrain.paint ? terrain.paint(point, normal) : kUnpainted; }

    Vec3 SmoothNormal(Int2 at) const {
        const auto point = [&](int x, int z) { return Point(glm::clamp(at + Int2(x, z), 0, field.resolution - 1)); };
        return Normalize(Cross(point(0, 1) - point(0, -1), point(1, 0) - point(-1, 0)));
    }

    /// Of the ground for two cells around, across which a crest is no longer sharp.
    Vec3 RoundedNormal(Int2 at) const {
        Vec3 sum{};
        for (const Int2& way : {Int2(0, 0), Int2(1, 0), Int2(-1, 0), Int2(0, 1), Int2(0, -1)}) {
            sum += SmoothNormal(glm::clamp(at + way * patch.step, 0, field.resolution - 1));
        }
        return Normalize(sum);
    }

    /// Dark in a hollow, and a little bright on a crest.
    Color Exposure(Int2 at) const {
        float hollow = 0;
        for (const float metres : {8.0f, 28.0f}) {
            const Int2 reach = glm::max(Int2(metres / spacing), 1);
            for (const Int2& way : {Int2(1, 0), Int2(0, 1), Int2(1, 1), Int2(1, -1)}) {
                // Both sides shrink alike at the field's edge, so that an even slope never reads as a hollow.
                const Int2 offset = way * glm::min(reach, glm::min(at, field.resolution - 1 - at));
                hollow += (Height(at + offset) + Height(at - offset) - 2 * Height(at)) / metres;
            }
        }
        if (hollow < 0) return kWhite.Shaded(Lerp(1, 1.07f, -hollow / 3));
        return Lerp(kWhite, kHollowShade, hollow / (hollow + 3));
    }

    template <class Visit>
    void ForEachTriangle(Visit visit) const {
        for (int i = 0; i < patch.cells * patch.cells; ++i) {
            const Int2 a = patch.corner + Int2(i % patch.cells, i / patch.cells) * patch.step;
            const Int2 east = a + Int2(patch.step, 0);
            const Int2 north = a + Int2(0, patch.step);
            const Int2 opposite = a + patch.step;
            // The finest cells are cut as the collider cuts them; coarser ones whichever way keeps a ridge.
            const float middle = 2 * Height(a + patch.step / 2);
            const bool turned = patch.step > 1 && std::abs(Height(a) + Height(opposite) - middle) <
                                                      std::abs(Height(east) + Height(north) - middle);
            visit(Corners{a, north, turned ? opposite : east});
            visit(Corners{east, turned ? a : north, opposite});
        }
    }

private:
    const Terrain& terrain;
    const HeightField& field;
    const TerrainPatch& patch;
    Vec3 origin;
    Vec2 spacing;
};

/// The edge of the patch that runs from a to b, if they lie along one.
std::optional<PatchEdge> EdgeOf(const TerrainPatch& patch, Int2 a, Int2 b) {
    const Int2 far = patch.corner + patch.cells * patch.step;
    if (a.x == b.x && a.x == patch.corner.x) return PatchEdge::West;
    if (a.x == b.x && a.x == far.x) return PatchEdge::East;
    if (a.y == b.y && a.y == patch.corner.y) return PatchEdge::South;
    if (a.y == b.y && a.y == far.y) return PatchEdge::North;
    return std::nullopt;
}

/// Hangs from the edge between two vertices, and is lit and coloured like them.
void AddSkirt(Mesh& mesh, std::uint32_t a, std::uint32_t b, float depth) {
    const auto low = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const std::uint32_t top : {a, b}) {
        mesh.vertices.push_back(mesh.vertices[top]);
        mesh.vertices.back().position.y -= depth;
    }
    mesh.indices.insert(mesh.indices.end(), {b, a, low, b, low, low + 1});
}

/// The part of a convex polygon that lies between two heights.
std::vector<Vec3> Slice(std::vector<Vec3> polygon, float low, float high) {
    for (const auto& [level, side] : {std::pair(low, 1.0f), std::pair(high, -1.0f)}) {
        std::vector<Vec3> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec3 a = polygon[i];
            const Vec3 b = polygon[(i + 1) % polygon.size()];
            const bool inside = (a.y - level) * side >= 0;
            if (inside) kept.push_back(a);
            if (inside != ((b.y - level) * side >= 0)) kept.push_back(Lerp(a, b, InverseLerp(a.y, b.y, level)));
        }
        polygon = std::move(kept);
    }
    return polygon;
}

/// What a corner of the grid brings to each facet that meets there.
struct Shading {
    Color color;
    Color exposure;
    Vec3 normal;
    /// How much the facet's own normal counts against `normal`.
    float facetLight;
};

/// The shading of each corner of the patch, row by row.
std::vector<Shading> ShadeCorners(const Ground& ground, const TerrainPatch& patch) {
    const int side = patch.cells + 1;
    std::vector<Shading> shadings;
    shadings.reserve(side * side);
    for (int i = 0; i < side * side; ++i) {
        const Int2 at = patch.corner + Int2(i % side, i / side) * patch.step;
        const Vec3 normal = ground.SmoothNormal(at);
        const float steep = InverseLerp(kGentleNormal, kSteepNormal, normal.y);
        shadings.push_back({ground.Paint(ground.Point(at), normal), ground.Exposure(at),
                            Lerp(ground.RoundedNormal(at), normal, steep),
                            Lerp(kGentleFacetShare, kFacetShare, steep)});
    }
    return shadings;
}

}  // namespace

GroundMesh MeshGround(const Terrain& terrain, const TerrainPatch& patch) {
    const Ground ground(terrain, patch);
    const int side = patch.cells + 1;
    const std::vector<Shading> shadings = ShadeCorners(ground, patch);

    GroundMesh made;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.reserve(6 * patch.cells * patch.cells + 8 * patch.cells);
    mesh->indices.reserve(6 * patch.cells * patch.cells + 24 * patch.cells);
    ground.ForEachTriangle([&](const Corners& corners) {
        const Vec3 points[] = {ground.Point(corners[0]), ground.Point(corners[1]), ground.Point(corners[2])};
        const Vec3 normal = Normalize(Cross(points[1] - points[0], points[2] - points[0]));
        const Color facet = ground.Paint((points[0] + points[1] + points[2]) / 3.0f, normal);
        const Int2 key = corners[0] + corners[1] + corners[2];
        const float brightness = 1 + (Hash01(key.x, key.y) - 0.5f) * kFacetVariation;

        const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
        for (int k = 0; k < 3; ++k) {
            const Int2 node = (corners[k] - patch.corner) / patch.step;
            const Shading& shading = shadings[node.y * side + node.x];
            const Color color = Lerp(shading.color, facet, kFacetShare) * shading.exposure;
            mesh->vertices.push_back(
                {points[k], Lerp(shading.normal, normal, shading.facetLight), Pack(color.Shaded(brightness))});
            mesh->indices.push_back(first + k);
        }
        for (int k = 0; k < 3; ++k) {
            const int next = (k + 1) % 3;
            const std::optional<PatchEdge> edge = EdgeOf(patch, corners[k], corners[next]);
            if (edge) made.sides[static_cast<std::size_t>(*edge)].emplace_back(first + k, first + next);
        }
    });
    made.skirt = patch.skirt;
    made.facetVertices = static_cast<std::uint32_t>(mesh->vertices.size());
    made.facetIndices = mesh->indices.size();
    made.mesh = std::move(mesh);
    return made;
}

void HangSkirts(GroundMesh& ground, EdgeMask edges) {
    // Neighbours settled for this many pictures let the other mesh go. A second camera that sees them at another
    // step, and the pictures of a frame alternate, keeps both.
    constexpr int kSteadyPictures = 8;
    if (ground.drawn && edges == ground.edges) {
        if (++ground.steadyPictures > kSteadyPictures) ground.before = nullptr;
        return;
    }
    ground.steadyPictures = 0;
    std::shared_ptr<Mesh> mesh;
    if (!ground.drawn) {
        // Nothing has the facets yet, so the skirts go straight onto them.
        mesh = std::const_pointer_cast<Mesh>(std::move(ground.mesh));
        ground.drawn = true;
    } else {
        std::swap(ground.mesh, ground.before);
        std::swap(ground.edges, ground.edgesBefore);
        if (ground.mesh && edges == ground.edges) return;
        // The facets are copied from the mesh in use, so that no third copy of them is kept.
        const Mesh& facets = *ground.before;
        mesh = std::make_shared<Mesh>();
        // Room for all four skirts, where growing would leave room for twice the mesh.
        const std::size_t sideVertices = 2 * kPatchEdges * ground.sides[0].size();
        mesh->vertices.reserve(ground.facetVertices + sideVertices);
        mesh->indices.reserve(ground.facetIndices + 3 * sideVertices);
        mesh->vertices.assign(facets.vertices.begin(), facets.vertices.begin() + ground.facetVertices);
        mesh->indices.assign(facets.indices.begin(),
                             facets.indices.begin() + static_cast<std::ptrdiff_t>(ground.facetIndices));
    }
    for (int edge = 0; edge < kPatchEdges; ++edge) {
        if ((edges & (1u << edge)) == 0) continue;
        for (const auto& [a, b] : ground.sides[static_cast<std::size_t>(edge)]) AddSkirt(*mesh, a, b, ground.skirt);
    }
    ground.mesh = std::move(mesh);
    ground.edges = edges;
}

MeshPtr MeshShallows(const Terrain& terrain, const TerrainPatch& patch, const Sea& sea, float seaFloor) {
    constexpr float kDeepest = 9;
    constexpr float kSurfShare = 0.1f;
    const float bottom = std::max(sea.level - kDeepest, seaFloor + 0.1f);
    const float surf = Lerp(sea.level, bottom, kSurfShare);
    const Gradient water{
        {bottom, sea.shallow.WithAlpha(0)}, {surf, sea.shallow}, {sea.level, Lerp(sea.shallow, kWhite, 0.9f)}};
    // Coarser patches are seen from farther, where depths are told apart less finely.
    const float surface = sea.level + 0.06f * patch.step;

    auto mesh = std::make_shared<Mesh>();
    if (bottom >= sea.level) return mesh;
    const Ground ground(terrain, patch);
    ground.ForEachTriangle([&](const Corners& corners) {
        const std::vector<Vec3> bed{ground.Point(corners[0]), ground.Point(corners[1]), ground.Point(corners[2])};
        for (const std::vector<Vec3>& band : {Slice(bed, bottom, surf), Slice(bed, surf, surface)}) {
            const auto first = static_cast<std::uint32_t>(mesh->vertices.size());
            for (const Vec3& point : band)
                mesh->vertices.push_back({WithY(point, surface), kUp, Pack(water.At(point.y))});
            for (std::uint32_t i = 2; i < band.size(); ++i) {
                mesh->indices.insert(mesh->indices.end(), {first, first + i - 1, first + i});
            }
        }
    });
    return mesh;
}

}  // namespace vandrel
