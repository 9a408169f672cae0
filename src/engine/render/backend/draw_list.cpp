/*
 * Sorts what one camera draws into batches, kept apart for the picture and for the shadow map.
 * Begin has to come first, as Sight and the Add methods read the view that it sets; each thing is
 * then judged by Sight and added, and Sort follows once the picture is complete. Add gathers
 * copies of a mesh into one instanced batch, while AddSingle gives its mesh a batch of its own.
 * LookList applies the same rules for stage and mesh form without drawing anything.
 */
#include "engine/render/backend/draw_list.h"

#include "engine/render/mesh_outline.h"
#include "engine/render/renderers.h"
#include "engine/render/terrain.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

Stage StageOf(const Material& material) {
    // Tested before the blend mode, so an opaque material without depth test is drawn on top as
    // well, and for that reason casts no shadow.
    if (!material.depthTest) return Stage::OnTop;
    return material.blend == Material::Blend::Opaque ? Stage::Opaque : Stage::Transparent;
}

bool DiffersOnlyInColor(Material a, const Material& b) {
    // The copy takes the other's colour, so that the comparison skips it. Colour is carried by
    // each instance and need not split a batch.
    a.color = b.color;
    return a == b;
}

bool CastsShadow(const Material& material) { return StageOf(material) == Stage::Opaque; }

/// Whether it shows as the sky behind it and no more. Swaying may carry a vertex a little nearer than its bounds.
bool HiddenInFog(const Sighting& sighting, const Material& material, Stage stage, const View& view) {
    constexpr float kLeeway = 1;
    return material.fog && stage != Stage::Backdrop && sighting.distance > view.fogCloses + kLeeway;
}

template <class T>
void SubmitAll(DrawList& list) {
    for (T* drawn : FindAll<T>()) {
        if (drawn->IsActiveAndEnabled() && InMask(list.GetView().mask, drawn->Owner().Layer())) drawn->Submit(list);
    }
}

/// What the picture draws of a mesh.
const MeshPtr& DrawnForm(const MeshPtr& mesh, const Material& material) {
    return material.texture ? mesh : FacetedFormOf(mesh);
}

}  // namespace

void LookList::Add(const Material& material, Stage stage, bool faceted) {
    looks.push_back({material, stage == Stage::Opaque ? StageOf(material) : stage, faceted});
}

void LookList::Add(const Material& material, const MeshPtr& mesh) {
    if (mesh) Add(material, Stage::Opaque, DrawnForm(mesh, material)->facetsOnLastCorner);
}

void LookList::AddScene() {
    for (const Terrain* terrain : FindAll<Terrain>(Inactive::Include)) terrain->AddLooks(*this);
    for (const Renderer* renderer : FindAll<Renderer>(Inactive::Include)) renderer->AddLooks(*this);
}

void DrawList::Begin(const View& pictureView, std::optional<ShadowVolume> shadowVolume) {
    view = pictureView;
    shadows = shadowVolume;
    // Both containers have to be emptied together, because byMesh holds indices into batches.
    for (Pass* pass : {&seen, &casters}) {
        pass->batches.clear();
        pass->byMesh.clear();
    }
    // The meshes are kept and handed out again, so a transient mesh from the last picture must not
    // be used after this.
    transientCount = 0;
}

void DrawList::AddScene() {
    SubmitAll<Terrain>(*this);
    SubmitAll<Renderer>(*this);
}

void DrawList::Sort() {
    // Solids near to far, so that what they hide is never shaded; the rest far to near.
    std::ranges::stable_sort(seen.batches, {}, [](const Batch& batch) {
        // Keys for solids at 5 and 20 m are 5 and 20, for transparent things -5 and -20, which
        // reverses their order. Equal keys keep the order of adding: the sun and the clouds both
        // have distance 0, so the clouds, submitted later, cover the sun.
        return std::pair(batch.stage, batch.stage == Stage::Opaque ? batch.distance : -batch.distance);
    });
    // Its indices mean places from before the sort. Anything added afterwards starts new batches.
    seen.byMesh.clear();
}

Sighting DrawList::Sight(const Bounds& bounds, int layer, bool castsShadow) const {
    // A default Sighting is neither seen nor casting, so adding with it does nothing.
    if (bounds.IsEmpty()) return {};
    Sighting sighting{bounds, view->DistanceTo(bounds), layer};
    sighting.seen = sighting.distance < view->farPlane && view->frustum.Touches(bounds);
    sighting.inShadowVolume = shadows && shadows->frustum.Touches(bounds);
    // What is out of sight casts only where its shadow can fall on something in sight.
    sighting.castsShadow =
        castsShadow && sighting.inShadowVolume && (sighting.seen || shadows->CanShade(bounds, view->frustum));
    return sighting;
}

void DrawList::Add(const Sighting& sighting, const MeshPtr& mesh, const Material& material, const Instance& instance) {
    // Alpha blending depends on the order, so each copy takes its own place in it.
    if (material.blend == Material::Blend::Alpha) {
        return AddSingle(sighting, {DrawnForm(mesh, material), nullptr, material}, instance);
    }
    if (sighting.seen && !HiddenInFog(sighting, material, StageOf(material), *view)) {
        seen.Add(sighting, mesh, material, instance);
    }
    // Decided apart from the picture: something out of view or lost in fog can still throw a
    // shadow into it.
    if (sighting.castsShadow && CastsShadow(material)) casters.Add(sighting, mesh, material, instance);
}

void DrawList::Pass::Add(const Sighting& sighting, const MeshPtr& mesh, const Material& material,
                         const Instance& instance) {
    // Mirroring reverses the winding of the triangles, so mirrored copies cannot share a draw call
    // with the others.
    const bool mirrored = IsMirrored(instance.transform);
    // One mesh can have several batches, which differ in layer, shadow, mirroring or material.
    const auto [first, last] = byMesh.equal_range(mesh.get());
    auto found = std::find_if(first, last, [&](const auto& entry) {
        const Batch& batch = batches[entry.second];
        return batch.layer == sighting.layer && batch.receivesShadow == sighting.inShadowVolume &&
               batch.mirrored == mirrored && DiffersOnlyInColor(batch.material, material);
    });
    if (found == last) {
        // The size before push_back is the index of the batch about to be added. An index stays
        // good when the vector grows, where a pointer would not.
        found = byMesh.emplace(mesh.get(), batches.size());
        batches.push_back({casts ? ShapeOf(mesh) : DrawnForm(mesh, material), nullptr, material, StageOf(material),
                           sighting.layer, sighting.inShadowVolume, mirrored});
    }
    Batch& batch = batches[found->second];
    batch.bounds.Add(sighting.bounds);
    // A batch is sorted by its nearest copy: with copies at 30 and 8 m it counts as 8.
    batch.distance = std::min(batch.distance, sighting.distance);
    batch.instances.push_back(instance);
}

void DrawList::AddSingle(const Sighting& sighting, Batch batch, const Instance& instance) {
    // Nothing to draw, as with the cloud mesh when the cover is zero.
    if (batch.Geometry().indices.empty()) return;
    if (batch.stage == Stage::Opaque) batch.stage = StageOf(batch.material);
    batch.layer = sighting.layer;
    batch.receivesShadow = sighting.inShadowVolume;
    batch.mirrored = IsMirrored(instance.transform);
    batch.bounds = sighting.bounds;
    batch.distance = sighting.distance;
    batch.instances = {instance};
    if (sighting.castsShadow && CastsShadow(batch.material)) {
        // A copy, made before the batch is moved into the seen list below. Only the copy is
        // reduced to its bare shape, so the picture keeps the full mesh.
        Batch& caster = casters.batches.emplace_back(batch);
        if (caster.shared) caster.shared = ShapeOf(caster.shared);
        if (caster.transientShape) caster.transient = caster.transientShape;
    }
    if (sighting.seen && !HiddenInFog(sighting, batch.material, batch.stage, *view)) {
        seen.batches.push_back(std::move(batch));
    }
}

Mesh& DrawList::NewTransientMesh() {
    // Batches hold pointers to these meshes. A deque leaves its elements in place when it grows at
    // the end, so those pointers stay valid while more meshes are requested.
    if (transientCount == transientMeshes.size()) transientMeshes.emplace_back();
    Mesh& mesh = transientMeshes[transientCount++];
    mesh.vertices.clear();
    mesh.indices.clear();
    return mesh;
}

}  // namespace vandrel
