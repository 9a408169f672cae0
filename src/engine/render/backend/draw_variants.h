#pragma once

#include <set>

#include "engine/render/backend/gl.h"
#include "engine/render/texture.h"

namespace vandrel {

/// How a draw writes to its picture.
enum class DrawState {
    Solid,    ///< Depth tested and written, not blended.
    Behind,   ///< Depth tested, neither written nor blended: the sky.
    Blended,  ///< Depth tested, not written.
    OnTop     ///< Blended over everything.
};

/// Pictures whose formats differ.
enum class PictureKind { Window, Plain, Multisampled, ShadowMap };

/// Where a pass draws.
struct Destination {
    GLuint framebuffer = 0;
    PictureKind kind = PictureKind::Window;
};

void Apply(DrawState state);

/// What the software driver builds machine code for when a draw first asks for it: a program, the state it writes in,
/// the format of the picture, and the kind of texture it samples. With its shader cache cold that costs the draw 35 to
/// 100 ms.
struct DrawVariant {
    const Program* program = nullptr;
    DrawState state = DrawState::Solid;
    PictureKind picture = PictureKind::Window;
    /// SamplingOf the texture that the program reads, 0 for none.
    unsigned sampling = 0;

    auto operator<=>(const DrawVariant&) const = default;
};

/// What the driver's sampling code depends on: filtering, wrapping, mipmaps, and whether each side is a power of two.
unsigned SamplingOf(const Texture& texture);

/// The variants drawn so far in a GL context.
class DrawnVariants {
public:
    bool Has(const DrawVariant& variant) const { return drawn.contains(variant); }
    /// Whether this is the first draw of it.
    bool Note(const DrawVariant& variant) { return drawn.insert(variant).second; }

private:
    std::set<DrawVariant> drawn;
};

}  // namespace vandrel
