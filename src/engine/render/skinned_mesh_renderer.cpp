/*
 * Draws a mesh bent by bones, posing its vertices on the CPU at each Submit. WorldBounds comes
 * first, as it lets the bones be brought up to date and yields the sighting that chooses the level
 * of detail. Pose then writes world positions into transient meshes, one for the picture and one
 * for the shadow, and a tint may recolour the first. A mesh without skin is drawn like a plain
 * one, and a soft patch on the ground can stand in for the sun's shadow.
 */
#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/sprites.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_outline.h"
#include "engine/render/renderers.h"
#include "engine/render/terrain.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

// The code below reads a skin entry for each vertex without checking, so a mesh with too few
// counts as unskinned.
bool IsSkinned(const Mesh& mesh) { return !mesh.bindPose.empty() && mesh.skin.size() == mesh.vertices.size(); }

// One box for each bone, in that bone's own space, so the boxes hold for any pose. A vertex counts
// for each bone that pulls at it: its posed place is a weighted mean of where those bones carry
// it, and so lies within the bounds of their moved boxes.
std::vector<Bounds> MeasureBones(const Mesh& mesh) {
    std::vector<Bounds> boxes(mesh.bindPose.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        for (int k = 0; k < 4; ++k) {
            if (mesh.skin[i].weights[k] == 0) continue;
            const int bone = mesh.skin[i].bones[k];
            boxes.at(bone).Add(mesh.bindPose.at(bone).ApplyInverse(mesh.vertices[i].position));
        }
    }
    return boxes;
}

/// 0 for a grey, and 1 from a moderately strong colour on.
float Vividness(Color color) {
    const auto [least, most] = std::minmax({color.r, color.g, color.b});
    return InverseLerp(0, 0.4f * most, most - least);
}

void Bleach(Mesh& mesh, float amount) {
    const int share = RoundToInt(256 * Clamp01(amount));
    if (share == 0) return;
    for (Vertex& vertex : mesh.vertices) {
        Color32& color = vertex.color;
        // Taken before the channels change. For (200, 100, 50) the grey is (400 + 100) / 3 = 166,
        // and a share of 128 gives (183, 133, 108).
        const int grey = (2 * std::max({color.r, color.g, color.b}) + color.g) / 3;
        for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) *channel += (grey - *channel) * share / 256;
    }
}

/// Deepens a pale mesh's mid-tones until a bright tint no longer burns them out. What is white stays white.
void MakeRoomFor(Color tint, Mesh& mesh) {
    constexpr float kBrightestMean = 0.82f;
    constexpr float kSteepestCurve = 4;
    const auto value = [](Color32 color) { return std::max({color.r, color.g, color.b}); };
    float mean = 0;
    for (const Vertex& vertex : mesh.vertices) mean += value(vertex.color);
    mean /= 255.0f * static_cast<float>(mesh.vertices.size());
    const float room = kBrightestMean / std::max({tint.r, tint.g, tint.b, 1.0f});
    // Written as a negation so that the NaN mean of a mesh without vertices returns here too. A
    // mean of 1 would make the logarithm below zero and divide by it.
    if (!(mean > room && mean < 1)) return;

    const float power = std::min(std::log(room) / std::log(mean), kSteepestCurve);
    std::array<int, 256> shares;
    // One power less, because the channels are multiplied by the share, all three alike to keep
    // the hue. At power 2 a brightest channel of 51 gets share 51 and becomes 10; 255 gets 256 and
    // is unchanged.
    for (std::size_t i = 0; i < shares.size(); ++i) shares[i] = RoundToInt(256 * std::pow(i / 255.0f, power - 1));
    for (Vertex& vertex : mesh.vertices) {
        Color32& color = vertex.color;
        const int share = shares[value(color)];
        for (std::uint8_t* channel : {&color.r, &color.g, &color.b}) *channel = *channel * share / 256;
    }
}

/// The top of the land or the sea; minus infinity where there is neither.
float SurfaceHeight(const std::vector<Terrain*>& terrains, Vec3 point) {
    const std::optional<Sea>& sea = Environment::Current().sea;
    float height = sea ? sea->level : -kInfinity;
    for (const Terrain* terrain : terrains) {
        // Heights() is asked first, since Covers and HeightAt read through that pointer.
        if (terrain->Heights() && terrain->Covers(point)) height = std::max(height, terrain->HeightAt(point));
    }
    return height;
}

/// Drapes a soft patch over the ground below a body. It grows and pales as the body rises.
Material BlobShadowLook() { return AsSprite({.texture = SoftDot(), .lit = false}); }

void AddBlobShadow(DrawList& list, Vec3 body, float radius, int layer) {
    constexpr int kSide = 5;
    constexpr float kSightDistance = 250;
    constexpr float kFadeHeight = 200;
    constexpr Color kShade{0.05f, 0.06f, 0.16f, 0.55f};
    if (Distance(body, list.GetView().eye) > kSightDistance) return;

    const std::vector<Terrain*> terrains = FindAll<Terrain>();
    const float ground = SurfaceHeight(terrains, body);
    // Without land or sea the ground is minus infinity, which makes the rise at least 1 and leaves
    // the patch out. At 50 above ground the rise is 0.25: the size factor is 1.45 and the alpha
    // 0.55 * 0.75.
    const float rise = InverseLerp(0, kFadeHeight, body.y - ground);
    if (rise >= 1 || body.y < ground - radius) return;

    const float size = 2 * radius * (1.2f + rise);
    Mesh& patch = list.NewTransientMesh();
    Bounds bounds;
    for (int i = 0; i < kSide * kSide; ++i) {
        const Vec2 uv = Vec2(i % kSide, i / kSide) / (kSide - 1.0f);
        Vec3 point = body + FromXZ((uv - 0.5f) * size);
        const float height = SurfaceHeight(terrains, point);
        // A point that hangs over nothing takes the height under the body. The small lift keeps
        // the patch from sinking into the surface.
        point.y = (std::isfinite(height) ? height : ground) + 0.02f * size;
        patch.vertices.push_back({.position = point, .uv = uv});
        bounds.Add(point);
    }
    JoinGrid(patch, 0, kSide);
    list.AddSingle(list.Sight(bounds, layer, false), {nullptr, &patch, BlobShadowLook(), Stage::Decal},
                   {.color = kShade.WithAlpha(kShade.a * (1 - rise))});
}

}  // namespace

Transform SkinnedMeshRenderer::BonePose(const Mesh& shape, std::size_t bone) const {
    const Object* object = bone < bones.size() ? bones[bone].Get() : nullptr;
    // A bone without an object stays where the bind pose has it, relative to the owner.
    return object ? object->World() : Owner().World() * shape.bindPose[bone];
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    // Has to run before any bone is read. Submit asks for the bounds before it poses, so the pose
    // sees the same update.
    if (beforeReadingBones) beforeReadingBones();
    if (!mesh || !IsSkinned(*mesh)) return MeshRenderer::WorldBounds();
    if (boneBounds.measured != mesh) boneBounds = {mesh, MeasureBones(*mesh)};
    Bounds bounds;
    for (std::size_t i = 0; i < boneBounds.boxes.size(); ++i) {
        bounds.Add(boneBounds.boxes[i].Transformed(BonePose(*mesh, i)));
    }
    return bounds;
}

// Posed here rather than in a shader: one pose then serves both the picture and its shadow map. Each place is posed
// once, however many faces meet there.
void SkinnedMeshRenderer::Pose(const Mesh& shape, const Outline& outline, Mesh& posed, Mesh* posedShape) const {
    std::vector<Mat4> matrices(shape.bindPose.size());
    for (std::size_t i = 0; i < matrices.size(); ++i) {
        // From the mesh's space into the bone's, then out to the world. The posed vertices are
        // therefore in world space already, and Submit passes no transform with them.
        matrices[i] = BonePose(shape, i).Matrix() * glm::inverse(shape.bindPose[i].Matrix());
    }
    // With w at 1 a point is moved; with 0 the translation in m[3] drops out, as a direction
    // needs. Weights are bytes, where 255 means 1.
    const auto moved = [&](std::uint32_t vertex, Vec3 v, float w) {
        Vec4 sum{};
        const SkinWeights& skin = shape.skin[vertex];
        for (int k = 0; k < 4; ++k) {
            if (skin.weights[k] == 0) continue;
            const Mat4& m = matrices.at(skin.bones[k]);
            sum += (m[0] * v.x + m[1] * v.y + m[2] * v.z + m[3] * w) * (skin.weights[k] * (1.0f / 255));
        }
        return sum;
    };
    std::vector<Vec3> places(outline.firstAt.size());
    for (std::size_t place = 0; place < places.size(); ++place) {
        // The first vertex at a place speaks for the others there, so their faces cannot come
        // apart. Normals are still turned vertex by vertex.
        const std::uint32_t vertex = outline.firstAt[place];
        const Vec4 position = moved(vertex, shape.vertices[vertex].position, 1);
        // Dividing by w forgives weights that do not quite add up.
        places[place] = Vec3(position) / position.w;
    }
    posed.vertices = shape.vertices;
    posed.indices = shape.indices;
    for (std::uint32_t i = 0; i < posed.vertices.size(); ++i) {
        Vertex& vertex = posed.vertices[i];
        vertex.position = places[outline.placeOf[i]];
        vertex.normal = moved(i, vertex.normal, 0);
    }
    if (!posedShape) return;
    posedShape->vertices.resize(places.size());
    for (std::size_t place = 0; place < places.size(); ++place) posedShape->vertices[place].position = places[place];
    posedShape->indices = outline.indices;
}

void SkinnedMeshRenderer::Submit(DrawList& list) {
    if (!mesh) return;
    const Sighting sighting = list.Sight(WorldBounds(), Owner().Layer(), castsShadow);
    const MeshPtr& shape = MeshAt(sighting.distance);
    if (!shape) return;
    // Only where the sun's shadows are not drawn at all: one that falls out of sight is not drawn either.
    if (blobShadowRadius > 0 && !(castsShadow && sighting.inShadowVolume)) {
        // Done before the check of the sighting, because the patch may be in view when the body is
        // not; it gets a sighting of its own.
        AddBlobShadow(list, Position(), blobShadowRadius, sighting.layer);
    }
    if (!sighting) return;

    if (!IsSkinned(*shape)) return list.Add(sighting, shape, material, {Owner().World(), DrawColor()});
    Mesh& posed = list.NewTransientMesh();
    Mesh* posedShape = sighting.castsShadow ? &list.NewTransientMesh() : nullptr;
    Pose(*shape, KeptOutlineOf(shape), posed, posedShape);
    // Works on this frame's copy, so the shared mesh keeps its colours. Bleaching goes first
    // because it alters the brightness that MakeRoomFor measures.
    if (tint && tintBleach > 0) {
        Bleach(posed, tintBleach * Vividness(*tint));
        MakeRoomFor(*tint, posed);
    }
    list.AddSingle(sighting, {.transient = &posed, .material = material, .transientShape = posedShape},
                   {.color = DrawColor()});
}

void SkinnedMeshRenderer::AddLooks(LookList& looks) const {
    MeshRenderer::AddLooks(looks);
    if (blobShadowRadius > 0) looks.Add(BlobShadowLook(), Stage::Decal);
}

}  // namespace vandrel
