#pragma once

#include <deque>
#include <optional>
#include <unordered_map>

#include "engine/render/backend/view.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace vandrel {

/// In the order of drawing. The sea and the sky come between the first two.
enum class Stage { Opaque, Backdrop, Decal, Transparent, OnTop };

struct Instance {
    Transform transform;
    Color color = kWhite;
};

/// What a picture needs of something with certain bounds.
struct Sighting {
    Bounds bounds;
    float distance = 0;
    int layer = 0;
    bool seen = false;
    bool castsShadow = false;
    bool inShadowVolume = false;

    explicit operator bool() const { return seen || castsShadow; }
};

/// One draw call.
struct Batch {
    const Mesh& Geometry() const { return shared ? *shared : *transient; }

    MeshPtr shared;
    const Mesh* transient = nullptr;
    Material material;
    Stage stage = Stage::Opaque;
    int layer = 0;
    bool receivesShadow = false;
    bool mirrored = false;
    /// Casts with the faces that are turned from the sun, so that it cannot speckle itself with shadow.
    bool isGround = false;
    /// What the shadow map draws of a transient mesh, if not all of it: its shape alone (see ShapeOf).
    const Mesh* transientShape = nullptr;

    Bounds bounds;
    float distance = kInfinity;
    std::vector<Instance> instances;
};

/// A material that something may be drawn with, and where in the order: what a picture may ask of the shaders.
struct Look {
    Material material;
    Stage stage = Stage::Opaque;
    /// Drawn with its facets on their triangles' last corners.
    bool faceted = false;
};

/// The looks that a scene may draw with, gathered so that shaders can be readied before they are needed.
class LookList {
public:
    /// Opaque stands for the stage that the material itself asks for, as with DrawList::Add.
    void Add(const Material& material, Stage stage = Stage::Opaque, bool faceted = false);
    /// The look of a mesh drawn with the material, as DrawList::Add draws it.
    void Add(const Material& material, const MeshPtr& mesh);
    /// Of every renderer and terrain in the scene, hidden ones too.
    void AddScene();

    const std::vector<Look>& All() const { return looks; }

private:
    std::vector<Look> looks;
};

/// Gathers, culls and batches what one camera draws. It knows nothing of GL.
class DrawList {
public:
    /// Empties the list for another picture.
    void Begin(const View& pictureView, std::optional<ShadowVolume> shadowVolume);
    /// Adds the scene's renderers and terrains.
    void AddScene();
    /// Puts the batches in the order of drawing.
    void Sort();

    const View& GetView() const { return *view; }
    const std::optional<ShadowVolume>& Shadows() const { return shadows; }
    Sighting Sight(const Bounds& bounds, int layer, bool castsShadow) const;

    /// The instance's colour stands in for the material's.
    void Add(const Sighting& sighting, const MeshPtr& mesh, const Material& material, const Instance& instance);
    /// For a mesh that is drawn once, and so has nothing to be batched with.
    void AddSingle(const Sighting& sighting, Batch batch, const Instance& instance = {});
    /// An empty mesh that lasts until the next picture, for Batch::transient.
    Mesh& NewTransientMesh();

    const std::vector<Batch>& Seen() const { return seen.batches; }
    const std::vector<Batch>& Casters() const { return casters.batches; }

private:
    struct Pass {
        void Add(const Sighting& sighting, const MeshPtr& mesh, const Material& material, const Instance& instance);

        /// The shadow map's pass draws shapes alone. Copies are gathered under the mesh that was asked for, whatever
        /// form of it is drawn.
        bool casts = false;
        std::vector<Batch> batches;
        std::unordered_multimap<const Mesh*, std::size_t> byMesh;
    };

    std::optional<View> view;
    std::optional<ShadowVolume> shadows;
    Pass seen;
    Pass casters{.casts = true};
    std::deque<Mesh> transientMeshes;
    std::size_t transientCount = 0;
};

}  // namespace vandrel
