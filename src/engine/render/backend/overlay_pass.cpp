/*
 * Draws the overlay's batches, clipped and blended, into whatever framebuffer and viewport the
 * caller has bound. Draw uploads all vertices and indices once, then walks the batches in order,
 * since later ones cover earlier ones. Warm sends an invisible overlay down the same path, so that
 * variants are met before a real frame needs them.
 */
#include "engine/render/backend/overlay_pass.h"

#include <cstddef>

namespace vandrel {

OverlayPass::OverlayPass(GpuResources& gpu, FrameStats& frameStats) : resources(gpu), stats(frameStats) {
    using Corner = Overlay::Vertex;
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    SetAttribute(0, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Corner), offsetof(Corner, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Corner), offsetof(Corner, color));
}

void OverlayPass::Note(const TexturePtr& texture) {
    const DrawVariant variant{&program, DrawState::OnTop, PictureKind::Window, texture ? SamplingOf(*texture) : 0};
    // Note runs before warming is tested, so a warmed variant is recorded without being counted,
    // and its first real draw is no longer a first.
    if (variants.Note(variant) && !warming) ++stats.firstDraws;
}

void OverlayPass::Warm(Int2 screenSize) {
    // All three corners coincide, so the triangle covers no pixels.
    Overlay nothing{{{}, {}, {}}, {0, 1, 2}, {}};
    for (const TexturePtr& texture : standIns) nothing.batches.push_back({texture, {{0, 0}, {1, 1}}, 0, 3});
    warming = true;
    Draw(nothing, screenSize);
    warming = false;
}

void OverlayPass::Draw(const Overlay& overlay, Int2 screenSize) {
    if (overlay.batches.empty()) return;
    glBindVertexArray(array);
    Upload(GL_ARRAY_BUFFER, vertices, overlay.vertices, GL_STREAM_DRAW);
    Upload(GL_ELEMENT_ARRAY_BUFFER, indices, overlay.indices, GL_STREAM_DRAW);
    // Clip space is 2 wide, so on a screen 1280 wide one pixel is 2 / 1280 = 0.0015625.
    program.Use(Vec4(2.0f / Vec2(screenSize), 0, 0));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const Overlay::Batch& batch : overlay.batches) {
        const Int2 from = glm::round(glm::clamp(batch.clip.min, Vec2(0), Vec2(screenSize)));
        // Limiting the end to no less than from keeps the size from going negative, which
        // glScissor rejects. A clip from 50 to 20 becomes empty.
        const Int2 to = glm::round(glm::clamp(batch.clip.max, Vec2(from), Vec2(screenSize)));
        glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
        resources.Bind(batch.texture);
        Note(batch.texture);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof overlay.indices[0]));
        stats.triangles += batch.indexCount / 3;
        ++stats.drawCalls;
        ++stats.overlayDrawCalls;
    }
    // glClear obeys the scissor too, so leaving it on would confine the next picture's clear to
    // the last clip.
    glDisable(GL_SCISSOR_TEST);
    stats.vertices += static_cast<int>(overlay.vertices.size());
}

}  // namespace vandrel
