#pragma once

#include "engine/render/backend/gpu_resources.h"

namespace vandrel {

/// Anti-aliases a finished picture by blurring along its edges. Without a GPU, multisampling the screen costs several
/// times as much.
class SmoothingPass {
public:
    /// The framebuffer to draw the rough picture into.
    GLuint Input(Int2 pictureSize);
    /// Into the bound framebuffer.
    void Draw() const;

private:
    Program program{"smoothing.vert", "smoothing.frag"};
    GlVertexArray noAttributes;
    GlTexture picture;
    std::optional<Surface> surface;
    Int2 size{};
};

}  // namespace vandrel
