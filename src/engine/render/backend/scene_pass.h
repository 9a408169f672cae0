#pragma once

#include <map>

#include "engine/render/backend/atmosphere.h"
#include "engine/render/backend/gpu_resources.h"
#include "engine/render/backend/light_rig.h"
#include "engine/render/graphics.h"

namespace vandrel {

/// Draws the world as one camera sees it: shadow map, solids, sea, sky, and then all that is blended.
class ScenePass {
public:
    ScenePass(GpuResources& gpu, FrameStats& frameStats);

    void Draw(const Camera& camera, GLuint framebuffer);

private:
    std::optional<ShadowVolume> FitShadows(const Camera& camera, const View& view, const Light* sun);
    void SetViewBlock(const Atmosphere& air);
    void DrawShadowMap();
    void DrawSea(const Sea& sea, const LightRig& lights);
    void DrawSky();
    void DrawBatch(const Batch& batch, const LightRig& lights);
    const Program& SurfaceProgram(unsigned features);
    void Issue(const Batch& batch);

    GpuResources& resources;
    FrameStats& stats;
    DrawList list;
    Backdrop backdrop;
    Vec3 shadowAnchor = kNowhere;

    GlBuffer viewBlock;
    GlTexture shadowMap;
    GlFramebuffer shadowFramebuffer;
    Program shadowProgram{"surface.vert", "shadow.frag", "#define DEPTH_ONLY\n"};
    Program skyProgram{"sky.vert", "surface.frag"};
    Program seaProgram{"sea.vert", "sea.frag"};
    std::map<unsigned, Program> surfacePrograms;
};

}  // namespace vandrel
