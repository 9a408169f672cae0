/*
 * Collects triangles in one growing mesh. New shapes pass through AddSurface, which places their
 * points with the brush's transform, adds the faces and then derives normals from the winding, so
 * winding decides which way a surface faces. Edits work on the tail of the arrays since a Mark,
 * and expect the faces there to use only vertices from that same tail. Each vertex has its entry
 * in `skin` until Build, which copies the result out.
 */
#include "engine/render/mesh_builder.h"

#include <map>

namespace vandrel {
namespace {

/// Twice the triangle's area, along its normal.
Vec3 AreaVector(Vec3 a, Vec3 b, Vec3 c) { return Cross(b - a, c - a); }

/// Unlike Normalize, copes with the tiny area of a tooth's face.
Vec3 Direction(Vec3 v) { return LengthSquared(v) > 0 ? v / Length(v) : kUp; }

bool IsOnRootBone(const SkinWeights& skin) { return skin.bones[0] == 0 && skin.weights[0] == 255; }

}  // namespace

// The first weight defaults to 255 and the rest to 0. The index is stored in 8 bits, so it must
// lie in 0..255.
SkinWeights OnBone(int bone) { return {.bones = {static_cast<std::uint8_t>(bone)}}; }

// The normal stays zero until ComputeNormals has run over the new faces.
std::uint32_t MeshBuilder::AddVertex(const Point& point) {
    mesh.vertices.push_back({transform.Apply(point.position), {}, Pack(point.color.value_or(color)), point.uv});
    mesh.skin.push_back(point.weights.value_or(weights));
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void MeshBuilder::AddFace(Face face, bool reversed) {
    if (reversed) std::swap(face[1], face[2]);
    mesh.indices.insert(mesh.indices.end(), face.begin(), face.end());
}

void MeshBuilder::AddSurface(std::span<const Point> points, std::span<const Face> faces) {
    constexpr float kNoArea = 1e-16f;
    const Mark start = Here();
    // A smooth shape is welded wherever its points coincide, so that a ring shrunk to a point has one normal.
    std::map<std::array<float, 5>, std::uint32_t> welded;
    // Texture coordinates are part of the key, so a texture seam keeps separate vertices. Where
    // points are welded, the first one's colour and weights win. The map lasts for one call, so
    // separate shapes are never joined.
    const auto vertexFor = [&](const Point& point) {
        if (!smooth) return AddVertex(point);
        const Vec3 at = point.position;
        const auto [entry, isNew] = welded.try_emplace({at.x, at.y, at.z, point.uv.x, point.uv.y});
        if (isNew) entry->second = AddVertex(point);
        return entry->second;
    };
    for (const auto& [a, b, c] : faces) {
        // The squared length of twice the area, measured before the brush's transform, so a small
        // brush scale does not make faces vanish. Legs of 1 mm give 1e-12 and stay; legs of 0.01
        // mm give 1e-20 and are dropped.
        if (LengthSquared(AreaVector(points[a].position, points[b].position, points[c].position)) < kNoArea) continue;
        // A mirroring transform turns the winding round, so it is turned back here, before the
        // normals are taken from it.
        AddFace({vertexFor(points[a]), vertexFor(points[b]), vertexFor(points[c])}, IsMirrored(transform));
    }
    ComputeNormals(start);
}

// The sum is six times the signed volume: 6 for a unit cube facing outwards, -6 for one facing
// inwards. Hidden faces must come last in the list. They count towards the volume, which needs a
// closed solid, and are cut off before drawing.
void MeshBuilder::AddSolid(std::span<const Point> points, std::vector<Face> faces, std::size_t hiddenFaces) {
    float volume = 0;
    for (const auto& [a, b, c] : faces) {
        volume += Dot(points[a].position - points[0].position,
                      AreaVector(points[a].position, points[b].position, points[c].position));
    }
    faces.resize(faces.size() - hiddenFaces);
    if (volume < 0) {
        for (Face& face : faces) std::swap(face[1], face[2]);
    }
    AddSurface(points, faces);
}

// Area vectors are summed without normalizing, so a triangle of area 3 pulls a shared normal three
// times as hard as one of area 1. A vertex whose sum is zero gets kUp.
void MeshBuilder::ComputeNormals(Mark since) {
    const auto added = std::span(mesh.vertices).subspan(since.vertex);
    for (Vertex& vertex : added) vertex.normal = {};
    for (std::size_t i = since.index; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](int k) -> Vertex& { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 area = AreaVector(corner(0).position, corner(1).position, corner(2).position);
        for (int k = 0; k < 3; ++k) corner(k).normal += area;
    }
    for (Vertex& vertex : added) vertex.normal = Direction(vertex.normal);
}

void MeshBuilder::Append(const MeshBuilder& part) { Append(part.mesh); }

void MeshBuilder::Append(const Mesh& part) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    // In a mesh with a bind pose, bone 0 is a real choice and is kept. Without one it may be just
    // the default, so the brush's weights replace it.
    const bool ownsItsRoot = !part.bindPose.empty();
    for (std::size_t i = 0; i < part.vertices.size(); ++i) {
        Vertex vertex = part.vertices[i];
        vertex.position = transform.Apply(vertex.position);
        // Normals take the inverse of the scale to stay square to a stretched surface: under a
        // scale of (2, 1, 1), (1, 1, 0) turns towards (0.5, 1, 0).
        vertex.normal = Direction(transform.rotation * transform.Unscale(vertex.normal));
        mesh.vertices.push_back(vertex);
        const bool weighted = !part.skin.empty() && (ownsItsRoot || !IsOnRootBone(part.skin[i]));
        mesh.skin.push_back(weighted ? part.skin[i] : weights);
    }
    for (std::size_t i = 0; i < part.indices.size(); i += 3) {
        AddFace({base + part.indices[i], base + part.indices[i + 1], base + part.indices[i + 2]},
                IsMirrored(transform));
    }
}

void MeshBuilder::Recolor(const Painter& paint, Mark since) {
    for (Vertex& vertex : std::span(mesh.vertices).subspan(since.vertex)) {
        vertex.color = Pack(paint(vertex.position, vertex.normal, Unpack(vertex.color)));
    }
}

void MeshBuilder::RecolorFaces(const Painter& paint, Mark since) {
    for (std::size_t i = since.index; i < mesh.indices.size(); i += 3) {
        Vertex& a = mesh.vertices[mesh.indices[i]];
        Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 center = (a.position + b.position + c.position) / 3.0f;
        const Vec3 normal = Direction(AreaVector(a.position, b.position, c.position));
        // The painter is given the first corner's old colour for the whole face.
        a.color = b.color = c.color = Pack(paint(center, normal, Unpack(a.color)));
    }
}

// The winding is kept, so a move that mirrors the shape would leave its normals pointing inwards.
void MeshBuilder::Deform(const std::function<Vec3(Vec3)>& move, Mark since) {
    for (Vertex& vertex : std::span(mesh.vertices).subspan(since.vertex)) vertex.position = move(vertex.position);
    ComputeNormals(since);
}

MeshBuilder::Mark MeshBuilder::AddReversedCopy(Mark since) {
    // Taken before anything is added, so the loops stop at the old end. With a mark at vertex 10
    // and the end at 34, the shift is 24 and index 12 becomes 36. Normals are copied as they are,
    // for the caller to turn.
    const Mark end = Here();
    const auto shift = static_cast<std::uint32_t>(end.vertex - since.vertex);
    for (std::size_t i = since.vertex; i < end.vertex; ++i) {
        mesh.vertices.push_back(mesh.vertices[i]);
        mesh.skin.push_back(mesh.skin[i]);
    }
    for (std::size_t i = since.index; i < end.index; i += 3) {
        AddFace({mesh.indices[i] + shift, mesh.indices[i + 1] + shift, mesh.indices[i + 2] + shift}, true);
    }
    return end;
}

void MeshBuilder::MirrorX(Mark since, const std::function<int(int)>& otherBone) {
    for (std::size_t i = AddReversedCopy(since).vertex; i < mesh.vertices.size(); ++i) {
        mesh.vertices[i].position.x *= -1;
        mesh.vertices[i].normal.x *= -1;
        if (!otherBone) continue;
        // All four slots are mapped, even those of weight 0, so `otherBone` must also accept the 0
        // in unused slots.
        for (std::uint8_t& bone : mesh.skin[i].bones) bone = static_cast<std::uint8_t>(otherBone(bone));
    }
}

void MeshBuilder::AddBackFaces(Mark since) {
    for (std::size_t i = AddReversedCopy(since).vertex; i < mesh.vertices.size(); ++i) mesh.vertices[i].normal *= -1;
}

MeshPtr MeshBuilder::Build(std::vector<Transform> bindPose) const {
    auto built = std::make_shared<Mesh>(mesh);
    for (const Vertex& vertex : built->vertices) built->bounds.Add(vertex.position);
    built->bindPose = std::move(bindPose);
    // The skin is dropped only in the copy, so the builder keeps its weights and can be appended
    // or built again.
    if (built->bindPose.empty()) built->skin = std::vector<SkinWeights>();
    return built;
}

}  // namespace vandrel
