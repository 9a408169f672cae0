#pragma once

#include <map>

#include "engine/render/backend/atmosphere.h"
#include "engine/render/backend/draw_variants.h"
#include "engine/render/backend/gpu_resources.h"
#include "engine/render/backend/light_rig.h"
#include "engine/render/graphics.h"

namespace vandrel {

/// `uDraw` of surface.vert.
struct SurfaceParameters {
    Vec4 emissionAndSway;
    Vec4 sunAndLampCount;
    float rim;
    float gloss;
    Vec2 scrolled;
    float opaque;
    float covers;
    float fogged;
    float twoSided;
    std::array<LightRig::Lamp, LightRig::kMaxLamps> lamps;
};

/// Draws the world as one camera sees it: shadow map, solids, sea, sky, and then all that is blended.
class ScenePass {
public:
    ScenePass(GpuResources& gpu, FrameStats& frameStats);

    void Draw(const Camera& camera, Destination destination);
    /// Draws once, with no pixels to fill, every variant that the scene's looks may ask of a destination at the
    /// quality in force, each in the state that its stage draws in: so that no picture waits for the driver to build
    /// one. Targets have no shadows; the sea and the sky go only where they are drawn.
    void Warm(Destination destination, bool withShadows, bool withSky);

private:
    std::optional<ShadowVolume> FitShadows(const Camera& camera, const View& view, const Light* sun);
    void SetViewBlock(const Atmosphere& air);
    void WarmLooks(const LookList& looks, PictureKind picture, bool withShadows);
    void DrawShadowMap();
    void DrawSea(const Sea& sea, Vec3 sunEnergy, float farPlane, PictureKind picture);
    void DrawSky(PictureKind picture);
    void DrawBatch(const Batch& batch, const LightRig& lights, PictureKind picture);
    void DrawSurface(const Batch& batch, unsigned features, const SurfaceParameters& parameters, PictureKind picture);
    const Program& SurfaceProgram(unsigned features);
    /// Counts a variant drawn for the first time, outside warming. Hands the driver the calls so far every so often.
    void Issue(const Batch& batch, const DrawVariant& variant);

    GpuResources& resources;
    FrameStats& stats;
    DrawList list;
    Backdrop backdrop;
    Vec3 shadowAnchor = kNowhere;
    DrawnVariants variants;
    bool warming = false;
    /// One triangle with its corners in one place, which fills nothing.
    const MeshPtr nothing;

    GlBuffer viewBlock;
    GlTexture shadowMap;
    GlFramebuffer shadowFramebuffer;
    Program shadowProgram{"surface.vert", "shadow.frag", "#define DEPTH_ONLY\n"};
    Program skyProgram{"sky.vert", "surface.frag"};
    Program seaProgram{"sea.vert", "sea.frag"};
    std::map<unsigned, Program> surfacePrograms;
};

}  // namespace vandrel
