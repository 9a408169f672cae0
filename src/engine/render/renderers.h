#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace vandrel {

class DrawList;
class LookList;
struct Sighting;
struct View;
struct Outline;

/// Something that cameras draw while it is active and enabled. Its fields are read live.
class Renderer : public Component {
public:
    Material material;
    /// Stands in for the material's colour on this renderer alone; may exceed 1.
    std::optional<Color> tint;
    bool castsShadow = true;

    virtual Bounds WorldBounds() const = 0;
    /// Adds what it shows to a camera's picture.
    virtual void Submit(DrawList& list) = 0;
    /// Adds every look that Submit may draw it with, whether it shows now or not.
    virtual void AddLooks(LookList& looks) const;

protected:
    Color DrawColor() const { return tint.value_or(material.color); }
    /// The box in the object's space, as placed in the world now. Worked out again only when the object has moved or
    /// the box is another: most renderers stand still, and every picture asks for their bounds.
    Bounds PlacedInWorld(const Bounds& local) const;

private:
    struct PlacedBounds {
        Bounds local;
        std::uint64_t worldVersion = 0;
        Bounds world;
    };
    mutable PlacedBounds placed;
};

/// The union of the bounds of the mesh renderers, skinned or not, on and below an object.
Bounds MeshBoundsOf(const Object& object);
/// Whether the bounds of an opaque mesh that stands still and is drawn lie across the segment: what may hide one end
/// from the other where no collider says so, as with leaves. Skinned meshes, which move, do not count. A box is
/// coarse, so this errs on the side of hidden.
bool StillMeshAcross(Vec3 from, Vec3 to);

/// Those that share a mesh and a material are drawn together, in one call.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MeshPtr shape, Material look = {}) : mesh(std::move(shape)) { material = std::move(look); }

    MeshPtr mesh;
    /// By rising distance.
    std::vector<MeshLod> lods;
    /// Metres beyond which it is not drawn, multiplied by Quality's `lodBias`.
    float drawDistance = kInfinity;
    /// Left out of a picture whose eye is inside its bounds, or whose subject its triangles hide, though it still casts
    /// its shadow there: what has no collider to keep a camera out, such as a tree's crown, would otherwise fill the
    /// picture from within, or hide a creature that walks through its trunk.
    bool leftOutInTheWay = false;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void AddLooks(LookList& looks) const override;

protected:
    /// The last share of the draw distance, over which the mesh shrinks away instead of vanishing at once.
    static constexpr float kShrinkShare = 0.15f;

    /// Null when nothing is drawn at that distance.
    const MeshPtr& MeshAt(float distance) const;
    /// Whether the view is too far from the bounds for anything to be drawn: then the tests of sight and shadow,
    /// which cost more, can be spared.
    bool OutOfReach(const View& view, const Bounds& bounds) const;
    /// What the mesh's scale is multiplied by at that distance: 1 until the last share of the draw distance.
    float ShrinkAt(float distance) const;
    /// Whether bounds so sighted hold the view's eye, or the shape so placed hides the view's subject from it.
    static bool InTheWay(const View& view, const Sighting& sighting, const Mesh& shape, const Transform& world);
};

/// A mesh that follows bone objects, one for each of its bind poses.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    std::vector<Ref<Object>> bones;
    /// Where shadows are off or out of reach, a soft dark patch of this radius (metres) lies on the terrain below.
    float blobShadowRadius = 0;
    /// 0..1: how far the mesh's colours fade to grey under a strongly coloured tint, so that blue on red is not mud.
    float tintBleach = 0;
    /// Runs before the bones are read for drawing or bounds, so that a pose that only the eye needs is set at the last
    /// moment. It is copied with the renderer: capture handles, not pointers.
    std::function<void()> beforeReadingBones;

    /// Of the pose that the bones are in now.
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void AddLooks(LookList& looks) const override;

private:
    /// The box about each bone's vertices, in that bone's space.
    struct BoneBounds {
        MeshPtr measured;
        std::vector<Bounds> boxes;
    };

    Transform BonePose(const Mesh& shape, std::size_t bone) const;
    void Pose(const Mesh& shape, const Outline& outline, Mesh& posed, Mesh* posedShape) const;

    mutable BoneBounds boneBounds;
};

/// A ribbon through points, turned towards the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    bool loop = false;
    /// Lies in the horizontal plane instead of facing the camera.
    bool flat = false;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;
    /// Metres of line for each repeat of a repeating texture; 0 stretches it once over the whole line.
    float textureLength = 0;
    /// Metres from the eye within which the line fades, to nothing at the eye: a beam that marks a place from afar
    /// would otherwise flood what it marks once the eye is there. 0 never fades.
    float fadeWithin = 0;

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void AddLooks(LookList& looks) const override;

private:
    std::vector<Vec3> WorldPoints() const;
    /// The share of its colours that the line keeps at the distance of the eye.
    float Nearness(const View& view, const Bounds& bounds) const;
};

/// A ribbon left behind by its moving object; "start" is the end at the object.
class TrailRenderer : public Renderer {
public:
    float seconds = 1;
    float minPointDistance = 0.5f;
    bool emitting = true;
    float startWidth = 1;
    float endWidth = 0;
    Color startColor = kWhite;
    Color endColor = kWhite.WithAlpha(0);

    void Clear() { marks->clear(); }
    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    void AddLooks(LookList& looks) const override;

    /// After whatever moves the object.
    static constexpr int kOrder = 1000;
    void OnLateUpdate() override;
    void OnDisable() override { Clear(); }

private:
    struct Mark {
        Vec3 position;
        float time = 0;
        /// The trail was not emitting just before this mark.
        bool afterGap = false;
    };

    /// Oldest first. While it emits, the last one follows the object.
    Transient<std::vector<Mark>> marks;
    bool wasEmitting = false;
};

}  // namespace vandrel
