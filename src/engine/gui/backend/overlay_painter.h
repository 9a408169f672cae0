#pragma once

#include "engine/gui/backend/atlas.h"
#include "engine/gui/backend/display_list.h"
#include "engine/gui/backend/text_layout.h"
#include "engine/render/graphics.h"

namespace vandrel {

/// Turns graphics into triangles, joining those that share a texture and a clip into one draw call.
class OverlayPainter {
public:
    void Begin();
    /// `tint` multiplies the graphic's own colour.
    void Paint(const Placed& placed, Color tint);
    /// The ring that shows what keys and the gamepad have selected.
    void PaintSelection(const Frame& selected, const Box2& selectedClip);
    const Overlay& Result() const { return overlay; }

private:
    /// One of the passes over a label's glyphs.
    struct TextPass {
        Color color;
        /// Whether colour tags hold, as they do for the letters themselves.
        bool tagged = false;
        float spread = 0;
        Vec2 offset{};
    };

    void PaintImage(const Image& image, Color color);
    void PaintSliced(const SpritePtr& sprite, float borderScale, Color color);
    void PaintPie(const AtlasRegion& region, const Box2& box, float turns, Color color);
    void PaintLabel(const TextLabel& label, Color tint);
    void PaintGlyphs(const TextBlock& block, int visibleCharacters, bool crisp, const TextPass& pass);

    /// `part` is the share of the region to show in `box`.
    void AddQuad(const AtlasRegion& region, const Box2& box, const Box2& part, Color color);
    /// A fan round the first corner.
    void AddPolygon(const TexturePtr& texture, std::span<const Overlay::Vertex> corners);

    Atlas atlas;
    Overlay overlay;
    /// Of what is being painted.
    Frame frame;
    Box2 clip;
};

}  // namespace vandrel
