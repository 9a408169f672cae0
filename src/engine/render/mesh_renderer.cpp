/*
 * Decides whether a mesh is drawn, in which level of detail and at what size. Submit goes from
 * cheap to costly: cached bounds, draw distance, sighting, choice of mesh, and only then the test
 * for standing between the eye and the view's subject. Quality's `lodBias` stretches both the draw
 * distance and the distances of the cheaper meshes.
 */
#include <algorithm>
#include <cmath>

#include "engine/render/backend/draw_list.h"
#include "engine/render/quality.h"
#include "engine/render/renderers.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

/// Whether the segment, in the mesh's space, passes through one of its triangles.
bool CrossesMesh(const Mesh& mesh, Vec3 from, Vec3 to) {
    const auto corner = [&](std::size_t index) { return mesh.vertices[mesh.indices[index]].position; };
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (SegmentCrossesTriangle(from, to, corner(i), corner(i + 1), corner(i + 2))) return true;
    }
    return false;
}

}  // namespace

Bounds MeshBoundsOf(const Object& object) {
    Bounds bounds;
    for (const MeshRenderer* renderer : object.GetAllBelow<MeshRenderer>()) bounds.Add(renderer->WorldBounds());
    return bounds;
}

// Tests bounding boxes and no triangles, so a segment that passes through an empty corner of a box
// counts as crossed.
bool StillMeshAcross(Vec3 from, Vec3 to) {
    return std::ranges::any_of(FindAll<MeshRenderer>(), [&](const MeshRenderer* renderer) {
        return renderer->IsEnabled() && renderer->material.blend == Material::Blend::Opaque &&
               !dynamic_cast<const SkinnedMeshRenderer*>(renderer) && renderer->WorldBounds().CrossedBy(from, to);
    });
}

void Renderer::AddLooks(LookList& looks) const { looks.Add(material); }

Bounds Renderer::PlacedInWorld(const Bounds& local) const {
    const std::uint64_t version = Owner().WorldVersion();
    // The local box is compared as well as the version, since a new mesh or another bob changes it
    // while the object stands still.
    if (version != placed.worldVersion || local.min != placed.local.min || local.max != placed.local.max) {
        placed = {local, version, local.Transformed(Owner().World())};
    }
    return placed.world;
}

void MeshRenderer::AddLooks(LookList& looks) const {
    if (!mesh) return Renderer::AddLooks(looks);
    looks.Add(material, mesh);
    for (const MeshLod& lod : lods) looks.Add(material, lod.mesh);
}

Bounds MeshRenderer::WorldBounds() const { return mesh ? PlacedInWorld(mesh->bounds) : Bounds{}; }

const MeshPtr& MeshRenderer::MeshAt(float distance) const {
    // Gives the returned reference something lasting to refer to when nothing is to be drawn.
    static const MeshPtr none;
    const float bias = Quality::Settings().lodBias;
    if (distance > drawDistance * bias) return none;
    const float reach = bias * LargestScale(Owner().World());
    const MeshPtr* chosen = &mesh;
    // The last match wins, so `lods` must run from near to far. With a bias of 1, a scale of 2 and
    // meshes from 20 and 50, the switches come at 40 and 100 m, and 60 m picks the first.
    for (const MeshLod& lod : lods) {
        if (distance >= lod.fromDistance * reach) chosen = &lod.mesh;
    }
    return *chosen;
}

float MeshRenderer::ShrinkAt(float distance) const {
    const float reach = drawDistance * Quality::Settings().lodBias;
    // Falls from 1 to 0 over the last kShrinkShare of the reach, so that things do not pop out of
    // view. An infinite reach is answered apart, as interpolating between infinities would give
    // NaN.
    return std::isinf(reach) ? 1 : InverseLerp(reach, reach * (1 - kShrinkShare), distance);
}

bool MeshRenderer::InTheWay(const View& view, const Sighting& sighting, const Mesh& shape, const Transform& world) {
    // The eye is inside the bounds exactly when they are no distance from it.
    if (sighting.distance <= 0) return true;
    // A NaN subject turns the test off. The box goes first because it is far cheaper than trying
    // every triangle.
    if (std::isnan(view.subject.x) || !sighting.bounds.CrossedBy(view.eye, view.subject)) return false;
    // The box is much bigger than a round crown, and holds the trunk below it, so a line that crosses it may pass
    // beside every leaf. Only the few meshes whose box it crosses have their triangles tried.
    return CrossesMesh(shape, world.ApplyInverse(view.eye), world.ApplyInverse(view.subject));
}

bool MeshRenderer::OutOfReach(const View& view, const Bounds& bounds) const {
    return view.DistanceTo(bounds) > drawDistance * Quality::Settings().lodBias;
}

void MeshRenderer::Submit(DrawList& list) {
    const Bounds bounds = WorldBounds();
    if (OutOfReach(list.GetView(), bounds)) return;
    Sighting sighting = list.Sight(bounds, Owner().Layer(), castsShadow);
    if (!sighting) return;
    const MeshPtr& shape = MeshAt(sighting.distance);
    if (!shape) return;
    Transform world = Owner().World();
    world.scale *= ShrinkAt(sighting.distance);
    // Only `seen` is cleared, so the mesh can still be added if the sighting holds for another
    // reason, such as its shadow.
    if (leftOutInTheWay && sighting.seen) sighting.seen = !InTheWay(list.GetView(), sighting, *shape, world);
    if (sighting) list.Add(sighting, shape, material, {world, DrawColor()});
}

}  // namespace vandrel
