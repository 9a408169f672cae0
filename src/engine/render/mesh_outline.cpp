#include "engine/render/mesh_outline.h"

#include <algorithm>
#include <bit>
#include <type_traits>
#include <unordered_map>

namespace vandrel {
namespace {

/// A shape is kept apart from its mesh only if it has at most this share of the vertices.
constexpr float kWorthwhileShare = 0.8f;

struct Place {
    std::array<std::uint32_t, 3> position;
    std::uint64_t skin = 0;

    bool operator==(const Place&) const = default;
};

struct PlaceHash {
    std::size_t operator()(const Place& place) const {
        std::uint64_t hash = place.skin * 0x9e3779b97f4a7c15u;
        for (const std::uint32_t bits : place.position) hash = (hash ^ bits) * 0x100000001b3u;
        return static_cast<std::size_t>(hash ^ hash >> 29);
    }
};

Place PlaceOf(const Mesh& mesh, std::size_t vertex, bool skinned) {
    const Vec3& at = mesh.vertices[vertex].position;
    Place place{
        {std::bit_cast<std::uint32_t>(at.x), std::bit_cast<std::uint32_t>(at.y), std::bit_cast<std::uint32_t>(at.z)}};
    if (skinned) place.skin = std::bit_cast<std::uint64_t>(mesh.skin[vertex]);
    return place;
}

/// Null where it would save little.
MeshPtr MakeShape(const Mesh& mesh) {
    const Outline outline = OutlineOf(mesh);
    if (static_cast<float>(outline.firstAt.size()) > kWorthwhileShare * static_cast<float>(mesh.vertices.size())) {
        return nullptr;
    }
    auto shape = std::make_shared<Mesh>();
    shape->vertices.reserve(outline.firstAt.size());
    for (const std::uint32_t vertex : outline.firstAt) shape->vertices.push_back({mesh.vertices[vertex].position});
    shape->indices = outline.indices;
    shape->bounds = mesh.bounds;
    return shape;
}

/// Whether the corners of each face agree on its normal and colour, so that any of them can stand for the face.
bool IsFaceted(const Mesh& mesh) {
    constexpr float kSameNormal = 0.9999f;
    if (!mesh.skin.empty() || mesh.facetsOnLastCorner) return false;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& first = mesh.vertices[mesh.indices[i]];
        for (std::size_t k = 1; k < 3; ++k) {
            const Vertex& corner = mesh.vertices[mesh.indices[i + k]];
            if (corner.color != first.color || Dot(corner.normal, first.normal) < kSameNormal) return false;
        }
    }
    return true;
}

/// Null where the mesh is not faceted or it would save little.
MeshPtr MakeFacetedForm(const Mesh& mesh) {
    if (!IsFaceted(mesh)) return nullptr;
    const Outline outline = OutlineOf(mesh);
    Mesh form;
    for (const std::uint32_t vertex : outline.firstAt) form.vertices.push_back(mesh.vertices[vertex]);
    std::vector<bool> ends(form.vertices.size());
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::array<std::uint32_t, 3> corners{outline.indices[i], outline.indices[i + 1], outline.indices[i + 2]};
        // Turning the triangle round its corners keeps the way it faces.
        const auto free = std::ranges::find_if(corners, [&](std::uint32_t place) { return !ends[place]; });
        if (free == corners.end()) {
            form.vertices.push_back(form.vertices[corners[2]]);
            ends.push_back(false);
            corners[2] = static_cast<std::uint32_t>(form.vertices.size() - 1);
        } else {
            std::ranges::rotate(corners, free + 1);
        }
        ends[corners[2]] = true;
        const Vertex& face = mesh.vertices[mesh.indices[i]];
        Vertex& last = form.vertices[corners[2]];
        last.normal = face.normal;
        last.color = face.color;
        form.indices.insert(form.indices.end(), corners.begin(), corners.end());
    }
    if (static_cast<float>(form.vertices.size()) > kWorthwhileShare * static_cast<float>(mesh.vertices.size())) {
        return nullptr;
    }
    form.bounds = mesh.bounds;
    form.facetsOnLastCorner = true;
    return std::make_shared<Mesh>(std::move(form));
}

/// What `make` gives for a mesh, worked out once while the mesh lives.
template <auto make, class T = std::invoke_result_t<decltype(make), const Mesh&>>
const T& KeptWhileAlive(const MeshPtr& mesh) {
    struct Kept {
        std::weak_ptr<const Mesh> of;
        T made;
    };
    static std::unordered_map<const Mesh*, Kept> kept;
    static std::size_t sweepAt = 64;
    // Entries keep their place in the map while others come and go.
    Kept& entry = kept[mesh.get()];
    // A mesh that has died may have left its address to this one.
    if (entry.of.expired()) {
        entry = {mesh, make(*mesh)};
        if (kept.size() >= sweepAt) {
            std::erase_if(kept, [](const auto& pair) { return pair.second.of.expired(); });
            sweepAt = 2 * std::max<std::size_t>(kept.size(), 32);
        }
    }
    return entry.made;
}

}  // namespace

Outline OutlineOf(const Mesh& mesh) {
    const bool skinned = mesh.skin.size() == mesh.vertices.size();
    static_assert(sizeof(SkinWeights) == sizeof(std::uint64_t));
    Outline outline;
    outline.placeOf.reserve(mesh.vertices.size());
    std::unordered_map<Place, std::uint32_t, PlaceHash> places;
    places.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const auto [found, added] =
            places.try_emplace(PlaceOf(mesh, i, skinned), static_cast<std::uint32_t>(outline.firstAt.size()));
        if (added) outline.firstAt.push_back(static_cast<std::uint32_t>(i));
        outline.placeOf.push_back(found->second);
    }
    outline.indices.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices) outline.indices.push_back(outline.placeOf[index]);
    return outline;
}

const Outline& KeptOutlineOf(const MeshPtr& mesh) { return KeptWhileAlive<OutlineOf>(mesh); }

const MeshPtr& ShapeOf(const MeshPtr& mesh) {
    const MeshPtr& shape = KeptWhileAlive<MakeShape>(mesh);
    return shape ? shape : mesh;
}

const MeshPtr& FacetedFormOf(const MeshPtr& mesh) {
    const MeshPtr& form = KeptWhileAlive<MakeFacetedForm>(mesh);
    return form ? form : mesh;
}

}  // namespace vandrel
