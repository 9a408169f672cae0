#pragma once

#include "engine/render/backend/draw_variants.h"
#include "engine/render/backend/gpu_resources.h"
#include "engine/render/graphics.h"

namespace vandrel {

class OverlayPass {
public:
    OverlayPass(GpuResources& gpu, FrameStats& frameStats);

    /// Into the bound framebuffer.
    void Draw(const Overlay& overlay, Int2 screenSize);
    /// Draws once, with no pixels to fill, with each kind of texture that the interface can show.
    void Warm(Int2 screenSize);

private:
    void Note(const TexturePtr& texture);

    GpuResources& resources;
    DrawnVariants variants;
    bool warming = false;
    /// The interface's textures keep the default settings, so the driver's code for them differs only in whether
    /// each side is a power of two.
    const std::array<TexturePtr, 4> standIns{Texture::Create(Bitmap(1, 1)), Texture::Create(Bitmap(1, 3)),
                                             Texture::Create(Bitmap(3, 1)), Texture::Create(Bitmap(3, 3))};
    FrameStats& stats;
    Program program{"overlay.vert", "overlay.frag"};
    GlVertexArray array;
    GlBuffer vertices;
    GlBuffer indices;
};

}  // namespace vandrel
