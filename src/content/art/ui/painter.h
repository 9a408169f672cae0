#pragma once

#include "content/art/ui/figure.h"
#include "engine/render/texture.h"

namespace vandrel::UiArt {

/// One colour, or a gradient over the figure that it fills.
struct Paint {
    Color from;
    Color to;
    bool radial = false;

    Paint(Color color) : from(color), to(color) {}
    Paint(Color top, Color bottom) : from(top), to(bottom) {}
    static Paint Radial(Color center, Color rim);

    Color At(Vec2 point, const Box2& bounds) const;
};

/// The shades of one stuff, such as gold.
struct Tone {
    Color light;
    Color base;
    Color dark;
    Color edge;
};

/// Paints anti-aliased figures, one over another, into a small picture lit from the top left.
class Painter {
public:
    Painter(Vec2 canvasSize, float density);

    Vec2 Size() const { return size; }

    /// `blur` is the width of the edge's fade, for glows and shadows.
    void Fill(const Figure& figure, const Paint& paint, float blur = 0);
    /// A raised body with a thin dark edge, whose rim is rounded over `bevel` units. A negative bevel sinks it.
    void Emboss(const Figure& figure, const Tone& tone, float bevel = 4);
    /// A white reflection that fades downwards.
    void Gloss(const Figure& figure, float strength = 0.6f);
    /// Outlines, from behind, all that is painted so far.
    void Outline(float width, Color color);
    /// Puts a soft shadow behind all that is painted so far.
    void Shadow(float drop, float blur, float strength);
    /// Paints a drawing somewhere else, resized and turned.
    void Stamp(const std::function<void(Painter&)>& draw, Vec2 at, float scale, float degrees = 0);

    Bitmap Finish() const;

private:
    /// A figure's distances, in pixels, over the block of the picture that it can reach.
    struct Field;
    struct Placement {
        Vec2 origin{};
        Vec2 xAxis{1, 0};
    };

    Field Measure(const Figure& figure, float margin) const;
    Vec2 LocalPoint(int x, int y) const;
    float PixelsPerLocalUnit() const { return pixelsPerUnit * Length(placement.xAxis); }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * pixelSize.x + x; }

    Vec2 size;
    float pixelsPerUnit;
    Int2 pixelSize;
    Placement placement;
    std::vector<Color> pixels;
    /// For each pixel, how many pixels away the nearest crisp figure is.
    std::vector<float> silhouette;
};

}  // namespace vandrel::UiArt
