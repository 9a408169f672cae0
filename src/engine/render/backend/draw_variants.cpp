/*
 * Turns a DrawState into depth and blend switches, and packs a texture's sampling traits into one
 * number that DrawVariant can compare.
 */
#include "engine/render/backend/draw_variants.h"

#include <bit>

namespace vandrel {

void Apply(DrawState state) {
    SetCapability(GL_DEPTH_TEST, state != DrawState::OnTop);
    glDepthMask(state == DrawState::Solid ? GL_TRUE : GL_FALSE);
    SetCapability(GL_BLEND, state == DrawState::Blended || state == DrawState::OnTop);
}

// Bit 0 is always set, so no texture yields the 0 that means none. A smooth 256 by 100 texture
// without repeat or mipmaps gives 1 | 2 | 16 = 19.
unsigned SamplingOf(const Texture& texture) {
    const TextureSettings& settings = texture.Settings();
    const auto flag = [](bool on, unsigned bit) { return on ? 1u << bit : 0u; };
    return 1 | flag(settings.smooth, 1) | flag(settings.repeat, 2) | flag(settings.mipmaps, 3) |
           flag(std::has_single_bit(static_cast<unsigned>(texture.Width())), 4) |
           flag(std::has_single_bit(static_cast<unsigned>(texture.Height())), 5);
}

}  // namespace vandrel
