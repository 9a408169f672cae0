#pragma once

#include "engine/render/backend/gpu_resources.h"
#include "engine/render/graphics.h"

namespace vandrel {

class OverlayPass {
public:
    OverlayPass(GpuResources& gpu, FrameStats& frameStats);

    /// Into the bound framebuffer.
    void Draw(const Overlay& overlay, Int2 screenSize);

private:
    GpuResources& resources;
    FrameStats& stats;
    Program program{"overlay.vert", "overlay.frag"};
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
};

}  // namespace vandrel
