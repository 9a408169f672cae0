/*
 * Holds the rough picture in a texture, and redraws it through the smoothing shader with one
 * triangle that has no vertex attributes.
 */
#include "engine/render/backend/smoothing_pass.h"

namespace vandrel {

GLuint SmoothingPass::Input(Int2 pictureSize) {
    // The surface is made anew only when the size changes; otherwise the same one is reused.
    if (std::exchange(size, pictureSize) != pictureSize) {
        surface.emplace(picture, size, false);
        SetSampling(GL_LINEAR, GL_LINEAR, GL_CLAMP_TO_EDGE);
    }
    return surface->Framebuffer();
}

void SmoothingPass::Draw() const {
    for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(capability);
    glBindTexture(GL_TEXTURE_2D, picture);
    glBindVertexArray(noAttributes);
    program.Use(Vec4(1.0f / Vec2(size), 0, 0));
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace vandrel
