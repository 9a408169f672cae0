/*
 * Supplies the triangles near a box, from a mesh or from a height field, each in the surface's own
 * space. A mesh is searched through a Bullet tree that is built once and shared by all who ask for
 * that mesh while someone holds it. A height field needs no tree, because the box itself tells
 * which grid cells to read. Both may visit triangles that miss the box, so callers test each one.
 */
#include <unordered_map>

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>

#include "engine/physics/backend/bullet_math.h"
#include "engine/physics/backend/shape.h"
#include "engine/render/terrain.h"

namespace vandrel {
namespace {

class MeshSurface final : public Surface {
public:
    // Bullet gets a view and no copy: it reads the mesh's own arrays, which must stay in place.
    // The mesh needs at least one vertex, since front() of an empty vector is undefined.
    explicit MeshSurface(MeshPtr source) : mesh(std::move(source)) {
        for (const Vertex& vertex : mesh->vertices) bounds.Add(vertex.position);
        btIndexedMesh view;
        view.m_numTriangles = mesh->TriangleCount();
        view.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh->indices.data());
        view.m_triangleIndexStride = 3 * sizeof(std::uint32_t);
        view.m_numVertices = static_cast<int>(mesh->vertices.size());
        view.m_vertexBase = reinterpret_cast<const unsigned char*>(&mesh->vertices.front().position);
        view.m_vertexStride = sizeof(Vertex);
        triangles.addIndexedMesh(view);
        // Comes last, because constructing the shape builds the tree from the triangles added
        // above.
        tree.emplace(&triangles, /*useQuantizedAabbCompression=*/true);
    }

    void Search(const Bounds& box, const Visitor& visit) const override {
        Relay relay(visit);
        tree->processAllTriangles(&relay, ToBullet(box.min), ToBullet(box.max));
    }

private:
    struct Relay : btTriangleCallback {
        explicit Relay(const Visitor& visitor) : visit(visitor) {}
        void processTriangle(btVector3* corners, int, int) override {
            visit({FromBullet(corners[0]), FromBullet(corners[1]), FromBullet(corners[2])});
        }

        // Only a reference, so a Relay must not outlive the search that made it.
        const Visitor& visit;
    };

    MeshPtr mesh;
    btTriangleIndexVertexArray triangles;
    // Points to `triangles`, which points into `mesh`. Declared in this order, they are destroyed
    // from the user to the used.
    std::optional<btBvhTriangleMeshShape> tree;
};

/// Reads the very samples that are drawn, so an edit costs no rebuilding.
class TerrainSurface final : public Surface {
public:
    explicit TerrainSurface(std::shared_ptr<const HeightField> source) : field(std::move(source)) {
        // Samples are shares of the full height: 0.25 with a size.y of 40 is 10 m. An empty field
        // is not allowed, as minmax needs a sample.
        const auto [low, high] = std::ranges::minmax(field->samples);
        bounds = {{0, low * field->size.y, 0}, WithY(field->size, high * field->size.y)};
    }

    void Search(const Bounds& box, const Visitor& visit) const override {
        const Vec2 spacing = field->Spacing();
        const auto cellOf = [&](Vec3 point) {
            // A cell needs a sample on its far side too, so the last of 5 samples starts no cell.
            // With a spacing of 2, x = 7 falls in cell 3, and x = 100 is clamped to 3 as well.
            return Int2(glm::clamp(XZ(point) / spacing, 0.0f, static_cast<float>(field->resolution - 2)));
        };
        const auto corner = [&](int row, int column) {
            return FromXZ(Vec2(column, row) * spacing, field->At(row, column) * field->size.y);
        };
        const Int2 first = cellOf(box.min);
        const Int2 last = cellOf(box.max);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const Vec3 origin = corner(row, column);
                const Vec3 east = corner(row, column + 1);
                const Vec3 north = corner(row + 1, column);
                const Vec3 opposite = corner(row + 1, column + 1);
                const auto [low, high] = std::minmax({origin.y, east.y, north.y, opposite.y});
                if (high < box.min.y || low > box.max.y) continue;
                // The cell is split from east to north, and both halves are wound to face up.
                // One-sided casts from above depend on that.
                visit({origin, north, east});
                visit({east, north, opposite});
            }
        }
    }

private:
    std::shared_ptr<const HeightField> field;
};

}  // namespace

std::shared_ptr<const Surface> Surface::Of(const MeshPtr& mesh) {
    // A live surface holds its mesh, so an address that is used again finds only an expired entry.
    static std::unordered_map<const Mesh*, std::weak_ptr<const Surface>> shared;
    if (const auto found = shared.find(mesh.get()); found != shared.end()) {
        if (auto surface = found->second.lock()) return surface;
    }
    // Clears out dead entries whenever a new surface is due, so the map does not grow with meshes
    // long gone.
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    const auto surface = std::make_shared<const MeshSurface>(mesh);
    shared[mesh.get()] = surface;
    return surface;
}

// Not shared: each call makes a surface of its own, at the cost of one pass over the samples.
std::shared_ptr<const Surface> Surface::Of(std::shared_ptr<const HeightField> field) {
    return std::make_shared<const TerrainSurface>(std::move(field));
}

}  // namespace vandrel
