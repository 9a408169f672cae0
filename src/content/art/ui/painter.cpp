/*
 * Renders figures from their signed distances, negative inside, into a buffer of colours whose
 * first row is the bottom one. Fill and Emboss have Measure sample the distances around a figure,
 * turn them into coverage and blend the result over the pixels. They also record the nearest crisp
 * figure in the silhouette, which Outline and Shadow read to paint behind the picture. Those two
 * therefore come after the drawing, and Outline before Shadow. Stamp changes the placement through
 * which both kinds of painting see their coordinates.
 */
#include "content/art/ui/painter.h"

namespace vandrel::UiArt {
namespace {

/// How far, in units, an outline or a shadow can reach from the figures.
constexpr float kSilhouetteReach = 7;
constexpr float kEdgeWidth = 1.5f;
constexpr Vec2 kTowardsLight{-0.45f, 0.89f};

float Coverage(float distance, float fade = 1) {
    // The fade is centred on the edge: with a fade of 1, distance -0.5 is fully covered, 0 is half
    // covered and 0.5 is empty.
    const float share = Clamp01(0.5f - distance / fade);
    return fade > 1 ? SmoothStep(share) : share;
}

/// Where nothing shows, the colour is still carried, so that filtering draws no dark fringe.
Color Over(Color top, Color bottom) {
    const float alpha = top.a + bottom.a * (1 - top.a);
    // Colours are not premultiplied, so the top one weighs its share of the joint alpha: 0.5 over
    // 0.5 gives alpha 0.75 and a weight of 2/3. The test avoids dividing by zero.
    return (alpha > 0 ? Lerp(bottom, top, top.a / alpha) : top).WithAlpha(alpha);
}

Color Faded(Color color, float share) { return color.WithAlpha(color.a * share); }

Color BodyShade(const Tone& tone, float height) {
    return height > 0.5f ? Lerp(tone.base, tone.light, (height - 0.5f) * 1.1f)
                         : Lerp(tone.base, tone.dark, (0.5f - height) * 1.0f);
}

}  // namespace

Paint Paint::Radial(Color center, Color rim) {
    Paint paint(center, rim);
    paint.radial = true;
    return paint;
}

Color Paint::At(Vec2 point, const Box2& bounds) const {
    if (radial) return Lerp(from, to, SmoothStep(Length((point - bounds.Center()) / bounds.Size()) * 2));
    return Lerp(from, to, InverseLerp(bounds.max.y, bounds.min.y, point.y));
}

struct Painter::Field {
    Int2 min;
    Int2 max;  ///< Exclusive.
    std::vector<float> distances;

    float At(int x, int y) const {
        // Clamping repeats the border cells, so Slope can ask for neighbours outside the block.
        const Int2 cell = glm::clamp(Int2(x, y), min, max - 1) - min;
        return distances[static_cast<std::size_t>(cell.y) * (max.x - min.x) + cell.x];
    }
    /// Points outwards, and is short along the ridges where two edges are equally near.
    Vec2 Slope(int x, int y) const { return Vec2(At(x + 1, y) - At(x - 1, y), At(x, y + 1) - At(x, y - 1)) / 2.0f; }

    template <class Visit>
    void ForEach(Visit visit) const {
        const float* distance = distances.data();
        for (int y = min.y; y < max.y; ++y) {
            for (int x = min.x; x < max.x; ++x) visit(x, y, *distance++);
        }
    }
};

Painter::Painter(Vec2 canvasSize, float density)
    : size(canvasSize),
      pixelsPerUnit(density),
      pixelSize(RoundToInt(size.x * density), RoundToInt(size.y * density)),
      pixels(Index(0, pixelSize.y), kClear),
      silhouette(pixels.size(), kInfinity) {}

Vec2 Painter::LocalPoint(int x, int y) const {
    const Vec2 offset = (Vec2(x, y) + 0.5f - Vec2(pixelSize) / 2.0f) / pixelsPerUnit - placement.origin;
    const Vec2 axis = placement.xAxis;
    // Undoes the placement. The axis carries the scale, and so does the offset, hence the division
    // by its square: at scale 0.5, an offset of 10 gives 5 / 0.25 = 20 local units.
    return Vec2(Dot(offset, axis), Dot(offset, {-axis.y, axis.x})) / LengthSquared(axis);
}

Painter::Field Painter::Measure(const Figure& figure, float margin) const {
    const Vec2 xAxis = placement.xAxis;
    const Vec2 yAxis{-xAxis.y, xAxis.x};
    const Vec2 center = placement.origin + xAxis * figure.bounds.Center().x + yAxis * figure.bounds.Center().y;
    const Vec2 half = (glm::abs(xAxis) * figure.bounds.Width() + glm::abs(yAxis) * figure.bounds.Height()) / 2.0f;
    const auto toPixel = [&](Vec2 point) {
        return glm::clamp(Int2((point + size / 2.0f) * pixelsPerUnit), {}, pixelSize);
    };
    const float reach = std::max(margin, kSilhouetteReach);
    Field field{toPixel(center - half - reach), toPixel(center + half + reach + 1.0f), {}};

    const float scale = PixelsPerLocalUnit();
    for (int y = field.min.y; y < field.max.y; ++y) {
        // A distance changes by about a pixel each pixel at most, so far from the figure it need not be asked for.
        float atLeast = 0;
        for (int x = field.min.x; x < field.max.x; ++x) {
            // With a reach of 11.2 pixels, a measured 40 is followed by 39, 38 and so on down to
            // 12 without asking; the next pixel is measured again. Values beyond the reach are
            // thus lower bounds, not exact distances.
            atLeast = atLeast - 1 > reach * pixelsPerUnit ? atLeast - 1 : figure.distance(LocalPoint(x, y)) * scale;
            field.distances.push_back(atLeast);
        }
    }
    return field;
}

void Painter::Fill(const Figure& figure, const Paint& paint, float blur) {
    const float fade = std::max(blur * PixelsPerLocalUnit(), 1.0f);
    // Glows and translucent paints stay out of the silhouette, so they get neither outline nor
    // shadow. For a gradient, the first colour decides.
    const bool isBody = blur == 0 && paint.from.a == 1;
    Measure(figure, blur).ForEach([&](int x, int y, float distance) {
        const std::size_t i = Index(x, y);
        if (isBody) silhouette[i] = std::min(silhouette[i], distance);
        if (distance > fade / 2 + 2) return;
        pixels[i] = Over(Faded(paint.At(LocalPoint(x, y), figure.bounds), Coverage(distance, fade)), pixels[i]);
    });
}

void Painter::Emboss(const Figure& figure, const Tone& tone, float bevel) {
    // The square root makes the edge thin more slowly than the drawing: at a quarter of the size
    // it keeps half its width.
    const float edge = kEdgeWidth * pixelsPerUnit * std::sqrt(Length(placement.xAxis));
    const float rim = std::abs(bevel) * PixelsPerLocalUnit();
    const Field field = Measure(figure, 0);
    field.ForEach([&](int x, int y, float distance) {
        const std::size_t i = Index(x, y);
        silhouette[i] = std::min(silhouette[i], distance);
        if (distance > edge + 2) return;
        const float height = InverseLerp(figure.bounds.min.y, figure.bounds.max.y, LocalPoint(x, y).y);
        // The rim is fully tilted over the outer 35% of its width and flat from the full bevel
        // inwards. A negative bevel flips both the light here and the height below, so the body
        // looks sunk.
        const float tilt = 1 - SmoothStep(0.35f * rim, rim, -distance);
        const float lit = Dot(field.Slope(x, y), kTowardsLight) * tilt * Sign(bevel);
        Color color = BodyShade(tone, bevel < 0 ? 1 - height : height);
        color = lit > 0 ? Lerp(color, Lerp(tone.light, kWhite, 0.35f), lit) : Lerp(color, tone.dark, -lit);
        color = Lerp(tone.edge, color, Coverage(distance));
        pixels[i] = Over(Faded(color, Coverage(distance - edge)), pixels[i]);
    });
}

void Painter::Gloss(const Figure& figure, float strength) {
    Fill(figure, {kWhite.WithAlpha(strength), kWhite.WithAlpha(strength * 0.2f)});
}

void Painter::Outline(float width, Color color) {
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        // The silhouette grows for good, so a later Shadow falls from the outline, too. The width
        // has to stay within kSilhouetteReach, since pixels outside the measured blocks still hold
        // infinity.
        silhouette[i] -= width * pixelsPerUnit;
        pixels[i] = Over(pixels[i], Faded(color, Coverage(silhouette[i])));
    }
}

void Painter::Shadow(float drop, float blur, float strength) {
    const int rows = RoundToInt(drop * pixelsPerUnit);
    // Each row looks up by the drop, which moves the shadow down. The top rows have nothing to
    // look up to and are left alone.
    for (int y = 0; y + rows < pixelSize.y; ++y) {
        for (int x = 0; x < pixelSize.x; ++x) {
            const float shade = Coverage(silhouette[Index(x, y + rows)], blur * pixelsPerUnit) * strength;
            pixels[Index(x, y)] = Over(pixels[Index(x, y)], {0.04f, 0.01f, 0.1f, shade});
        }
    }
}

void Painter::Stamp(const std::function<void(Painter&)>& draw, Vec2 at, float scale, float degrees) {
    const Placement outer = placement;
    // The placement in force is built upon, so nested stamps add their turns and multiply their
    // scales. The old one is put back after the drawing.
    placement.origin += outer.xAxis * at.x + Turn(outer.xAxis, 90) * at.y;
    placement.xAxis = Turn(outer.xAxis, degrees) * scale;
    draw(*this);
    placement = outer;
}

Bitmap Painter::Finish() const {
    Bitmap bitmap(pixelSize.x, pixelSize.y);
    std::transform(pixels.begin(), pixels.end(), bitmap.pixels.begin(), Pack);
    return bitmap;
}

}  // namespace vandrel::UiArt
