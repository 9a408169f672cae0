/*
 * Turns placed graphics into textured triangles, grouped in batches that share a texture and a
 * clip. Begin empties the lists, then each Paint stores the graphic's frame and clip in members
 * that the helpers below it read, and picks the way to draw by type. Whatever the type, the shapes
 * end in AddPolygon, the one place that writes vertices, indices and batches. Order of calls is
 * drawing order, so callers must paint from back to front.
 */
#include "engine/gui/backend/overlay_painter.h"

#include <array>

#include "engine/scene/time.h"

namespace vandrel {
namespace {

const Box2 kWhole{{0, 0}, {1, 1}};

Vec2 PointIn(const Box2& box, Vec2 share) { return box.min + box.Size() * share; }
Box2 PartOf(const Box2& box, const Box2& share) { return {PointIn(box, share.min), PointIn(box, share.max)}; }
Vec2 SizeOf(const Sprite& sprite) {
    const Bitmap& bitmap = sprite.bitmap.Get();
    // At least 1 each way, because callers divide by it.
    return glm::max(Vec2(bitmap.width, bitmap.height), 1.0f);
}

Box2 FittedBox(const Box2& box, Vec2 shape) {
    // The tighter axis sets the scale: a 2 by 1 shape in a 100 by 100 box becomes 100 by 50,
    // centred.
    const Vec2 half = shape * std::min(box.Width() / shape.x, box.Height() / shape.y) * 0.5f;
    return {box.Center() - half, box.Center() + half};
}

Box2 FilledPart(Image::Fill fill, float amount) {
    switch (fill) {
        case Image::Fill::FromRight: return {{1 - amount, 0}, {1, 1}};
        case Image::Fill::FromBottom: return {{0, 0}, {1, amount}};
        case Image::Fill::FromTop: return {{0, 1 - amount}, {1, 1}};
        // Also serves unfilled images and full clocks, whose amount of 1 gives the whole square.
        default: return {{0, 0}, {amount, 1}};
    }
}

/// Where a clock's hand, at so many turns, meets the edge of the unit square.
Vec2 OnSquare(float turns) {
    const Vec2 hand{std::sin(turns * kTau), std::cos(turns * kTau)};
    // Dividing by the longer component pushes the hand out to the edge: 0 turns gives (0.5, 1),
    // and 0.125 gives the corner (1, 1).
    return 0.5f + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

/// A bright rounded line inside a dark one, so that it shows on anything.
SpritePtr MakeSelectionRing() {
    constexpr int kHalf = 32;
    constexpr float kRadius = 24;
    constexpr Color kGold = Color::Hex(0xFFE9A0);
    Bitmap bitmap(2 * kHalf, 2 * kHalf);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Distance from a small square in the middle rather than from a point, which gives
            // straight sides between the round corners.
            const Vec2 fromCore = glm::max(glm::abs(Vec2(x, y) + 0.5f - Vec2(kHalf)) - 2.0f, 0.0f);
            const float fromLine = std::abs(Length(fromCore) - kRadius);
            // The mix is full gold up to 2.5 pixels from the line and all dark at 3.5; the dark
            // rim is gone at 5.5.
            bitmap.At(x, y) = Pack(Lerp(kBlack.WithAlpha(0.6f * Clamp01(5.5f - fromLine)), kGold, 3.5f - fromLine));
        }
    }
    // Leaves two pixels in the middle to stretch, which lie within the straight part of the sides.
    constexpr float kBorder = kHalf - 1;
    return std::make_shared<Sprite>(Sprite{"selection", std::move(bitmap), {kBorder, kBorder, kBorder, kBorder}, 2});
}

// Rounding makes nearly equal lengths share one atlas entry: 13.3 becomes 13.25.
float Quantized(float pixels) { return std::round(pixels / Atlas::kGlyphStep) * Atlas::kGlyphStep; }

/// The pixel size to rasterise at. Text that is not crisp is scaled from one of a few sizes.
float RasterSize(float wanted, bool crisp) {
    constexpr float kSizesPerOctave = 3;
    constexpr Range kSizes{4, 320};
    // Rounds up to the next third of an octave, so 20 gives about 20.16, then 20.25 once
    // quantized. A size that changes smoothly thus needs few new pictures. The logarithm needs a
    // size above 0, which PaintGlyphs checks first.
    const float size = crisp ? wanted : std::exp2(std::ceil(std::log2(wanted) * kSizesPerOctave) / kSizesPerOctave);
    return Quantized(Clamp(size, kSizes.min, kSizes.max));
}

}  // namespace

void OverlayPainter::Begin() {
    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
    atlas.Tidy();
}

void OverlayPainter::Paint(const Placed& placed, Color tint) {
    frame = placed.frame;
    clip = placed.clip;
    tint.a *= placed.alpha;
    if (const auto* label = placed.As<TextLabel>()) {
        PaintLabel(*label, tint);
    } else if (const auto* image = placed.As<Image>()) {
        PaintImage(*image, image->color * tint);
    } else if (const auto* picture = placed.As<TextureImage>(); picture && picture->texture) {
        AddQuad({picture->texture, picture->uv}, frame.box, kWhole, picture->color * tint);
    }
}

void OverlayPainter::PaintSelection(const Frame& selected, const Box2& selectedClip) {
    // The ring is as thick on every canvas: its units are those of a screen of this height.
    constexpr float kScreenHeight = 720;
    constexpr float kMargin = 6;
    static const SpritePtr ring = MakeSelectionRing();
    const float scale = WholeScreen().Height() / kScreenHeight;
    // The upright box around the selection, so the ring stays upright even when the object is
    // turned.
    const Box2 box = selected.ToScreen(selected.box);
    // The origin is zero, so the box is simply screen pixels divided by the scale. On a screen
    // 1440 high the scale is 2 and the margin of 6 covers 12 pixels.
    frame = {{box.min / scale - kMargin, box.max / scale + kMargin}, {}, {scale, 0}, {0, scale}};
    clip = selectedClip;
    PaintSliced(ring, 1, kWhite);
}

void OverlayPainter::PaintImage(const Image& image, Color color) {
    const SpritePtr& sprite = image.sprite;
    // Sliced images leave here, so neither the fill nor the kept aspect applies to them.
    if (sprite && image.mode == Image::Mode::Sliced) return PaintSliced(sprite, image.borderScale, color);

    const Box2 box = sprite && image.preserveAspect ? FittedBox(frame.box, SizeOf(*sprite)) : frame.box;
    const AtlasRegion& region = sprite ? atlas.Of(sprite, box.Size() * frame.Scale() / SizeOf(*sprite)) : atlas.White();
    const float amount = image.mode == Image::Mode::Filled ? Clamp01(image.fillAmount) : 1;
    if (!(amount > 0)) return;
    if (amount < 1 && (image.fill == Image::Fill::Clockwise || image.fill == Image::Fill::Anticlockwise)) {
        // The sign carries the direction; PaintPie goes anticlockwise for negative turns.
        return PaintPie(region, box, image.fill == Image::Fill::Clockwise ? amount : -amount, color);
    }
    const Box2 part = FilledPart(image.fill, amount);
    AddQuad(region, PartOf(box, part), part, color);
}

void OverlayPainter::PaintSliced(const SpritePtr& sprite, float borderScale, Color color) {
    const Vec2 pixels = SizeOf(*sprite);
    const Vec2 low{sprite->border.left, sprite->border.bottom};
    const Vec2 high{sprite->border.right, sprite->border.top};
    // Both axes shrink alike, so that round corners stay round.
    float unitsPerPixel = borderScale / sprite->pixelsPerUnit;
    // Borders of 20 and 20 pixels in a box 30 wide allow at most 0.75 units per pixel, at which
    // they just meet. An axis without borders sets no limit and would divide by zero.
    for (const int axis : {0, 1}) {
        if (low[axis] + high[axis] > 0)
            unitsPerPixel = std::min(unitsPerPixel, frame.box.Size()[axis] / (low + high)[axis]);
    }
    const Vec2 stretch = frame.box.Size() / pixels;
    // An axis with borders is rasterised at the scale of its borders, to keep them sharp; one
    // without is stretched as a whole.
    const Vec2 density{low.x + high.x > 0 ? unitsPerPixel : stretch.x, low.y + high.y > 0 ? unitsPerPixel : stretch.y};
    const AtlasRegion& region = atlas.Of(sprite, density * frame.Scale());

    const Box2& box = frame.box;
    // Four lines on each axis, in the box here and in shares of the sprite below; matching cells
    // of the two grids make the nine quads.
    const std::array places{box.min, box.min + low * unitsPerPixel, box.max - high * unitsPerPixel, box.max};
    const std::array shares{Vec2(0), low / pixels, 1.0f - high / pixels, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Box2{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // Cells are empty where a border is 0 or where two borders have met.
            if (HasArea(cell(places))) AddQuad(region, cell(places), cell(shares), color);
        }
    }
}

void OverlayPainter::PaintPie(const AtlasRegion& region, const Box2& box, float turns, Color color) {
    std::vector<Overlay::Vertex> corners;
    const auto add = [&](Vec2 share) {
        corners.push_back({frame.ToScreen(PointIn(box, share)), PointIn(region.uv, share), Pack(color)});
    };
    // The centre must come first: AddPolygon fans out from it, which stays right for pies of more
    // than half a turn, though they are not convex.
    add({0.5f, 0.5f});
    add(OnSquare(0));
    // The square's corners lie at 1/8, 3/8, 5/8 and 7/8 of a turn. At 0.3 turns only the first is
    // passed, so the outline is centre, top, corner, hand.
    for (float corner = 0.125f; corner < std::abs(turns); corner += 0.25f) add(OnSquare(corner * Sign(turns)));
    add(OnSquare(turns));
    AddPolygon(region.texture, corners);
}

void OverlayPainter::PaintLabel(const TextLabel& label, Color tint) {
    TextLayout& layout = label.Layout();
    const TextBlock& block = layout.Set(frame.box.Size());

    // Upright text of a steady size is drawn pixel for pixel.
    const float pixelSize = block.fontSize * frame.Scale().y;
    // Only a size that differs from the one drawn in the previous frame counts as zooming. This
    // must be read before the two values are stored below.
    const bool zooming =
        layout.drawnSize != 0 && layout.drawnSize != pixelSize && layout.drawnFrame == Time::Frame() - 1;
    const bool upright =
        frame.right.y == 0 && frame.up.x == 0 && frame.up.y > 0 && Approximately(frame.right.x, frame.up.y);
    layout.drawnSize = pixelSize;
    layout.drawnFrame = Time::Frame();

    const auto paint = [&](const TextPass& pass) {
        PaintGlyphs(block, label.visibleCharacters, upright && !zooming, pass);
    };
    const Color faded = kWhite.WithAlpha(label.color.a * tint.a);
    const float spread = label.outline ? label.outline->width : 0;
    // Shadow, outline and letters go in this order, as later passes cover earlier ones. The shadow
    // takes the outline's spread, so it fits the outlined shape.
    if (label.shadow) paint({.color = label.shadow->color * faded, .spread = spread, .offset = label.shadow->offset});
    // The outline lies under the letters too, and would darken them as they fade.
    if (spread > 0) paint({.color = label.outline->color * faded * faded, .spread = spread});
    // Only this pass heeds colour tags; the shadow and the outline keep their own colours.
    paint({.color = label.color * tint, .tagged = true});
}

void OverlayPainter::PaintGlyphs(const TextBlock& block, int visibleCharacters, bool crisp, const TextPass& pass) {
    // Small letters keep their spacing by coming in versions that are moved by a part of a pixel.
    constexpr float kLargestShifted = 36;
    // Each glyph overwrites the member frame, so the label's own is kept here and put back at the
    // end for the next pass.
    const Frame text = frame;
    const float scale = text.Scale().y;
    const Vec2 start = text.box.min + pass.offset;
    for (const SetGlyph& glyph : block.glyphs) {
        // A negative count shows everything. Stopping at the first hidden glyph relies on the
        // glyphs being in character order.
        if (visibleCharacters >= 0 && glyph.character >= visibleCharacters) break;
        const float wanted = glyph.size * scale;
        if (!(wanted > 0)) continue;
        GlyphStyle style{.pixelSize = RasterSize(wanted, crisp), .italic = glyph.italic};
        // From label units to raster pixels: a spread of 2 on a glyph of 20 units rasterised at 40
        // pixels becomes 4.
        style.spread = Quantized(pass.spread * style.pixelSize / glyph.size);

        Vec2 pen = text.ToScreen(start + glyph.pen);
        // Clamping can leave the raster size far from the wanted one; such glyphs are scaled even
        // when the text is crisp.
        if (crisp && std::abs(style.pixelSize - wanted) <= Atlas::kGlyphStep) {
            const float along = glyph.pen.x * scale;
            // The start and the distance along the line are rounded apart, so spacing does not
            // depend on where the label lies. With a start of 100 and 7.3 along, small letters
            // land on 107.5, drawn at 107 with a shift of 0.5; large ones land on 107.
            const float x = std::round(text.ToScreen(start).x) +
                            (wanted > kLargestShifted ? std::round(along) : std::round(along * 2) / 2);
            style.shift = x - std::floor(x);
            // The default axes make one unit one pixel, matching the region's box.
            frame = {.origin = {std::floor(x), std::round(pen.y)}};
        } else {
            const float unitsPerPixel = glyph.size / style.pixelSize;
            frame = {.origin = pen, .right = text.right * unitsPerPixel, .up = text.up * unitsPerPixel};
        }
        const AtlasRegion& region = atlas.Of(glyph.glyph, style);
        // A tag's colour replaces the pass's, tint included, but still fades with its alpha.
        const bool recolored = pass.tagged && glyph.color;
        AddQuad(region, region.box, kWhole,
                recolored ? glyph.color->WithAlpha(glyph.color->a * pass.color.a) : pass.color);
    }
    frame = text;
}

void OverlayPainter::AddQuad(const AtlasRegion& region, const Box2& box, const Box2& part, Color color) {
    // Only the texture is cut to the part; the box passed in must already be cut to match.
    const Box2 uv = PartOf(region.uv, part);
    const Color32 packed = Pack(color);
    const auto corner = [&](Vec2 share) {
        return Overlay::Vertex{frame.ToScreen(PointIn(box, share)), PointIn(uv, share), packed};
    };
    AddPolygon(region.texture, std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

void OverlayPainter::AddPolygon(const TexturePtr& texture, std::span<const Overlay::Vertex> corners) {
    std::vector<Overlay::Batch>& batches = overlay.batches;
    // Only the last batch can be extended; joining an earlier one would change what covers what.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        batches.push_back({texture, clip, static_cast<int>(overlay.indices.size()), 0});
    }
    const auto first = static_cast<std::uint32_t>(overlay.vertices.size());
    overlay.vertices.insert(overlay.vertices.end(), corners.begin(), corners.end());
    // Four corners give the triangles 0 1 2 and 0 2 3; fewer than three give none.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        for (const std::uint32_t index : {first, first + i - 1, first + i}) overlay.indices.push_back(index);
        batches.back().indexCount += 3;
    }
}

}  // namespace vandrel
