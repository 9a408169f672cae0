/*
 * Paints a chapter's landscape pictures and keeps them for reuse. ChapterPicture chooses one of
 * three views and returns a shared sprite, whose bitmap PaintView fills in once it is needed.
 * PaintView works from back to front: sky, sun, then four ridges cut from the chapter's relief
 * function, with water behind the two nearest and plants on them. Most colours come from the
 * chapter's light and biome, and kSketches adds the sky's top, the foliage and the kind of plant.
 */
#include "content/scenes/missions/chapter_picture.h"

#include <map>

#include "content/art/ui/painter.h"
#include "content/scenes/missions/chapters.h"
#include "engine/math/format.h"
#include "engine/math/noise.h"

namespace vandrel {
namespace {

using namespace UiArt;

constexpr int kViews = 3;
constexpr int kRidges = 4;
constexpr Vec2 kHalf = kChapterPictureSize / 2.0f;

/// How a chapter looks in a picture book.
struct Sketch {
    Color zenith;
    Color foliage;
    Figure (*plant)();
    bool water = false;
};

// Plants stand on the origin, about 40 high.
Figure RoundTree() { return Disc({0, 28}, 13) | Disc({-10, 20}, 10) | Disc({10, 20}, 10) | Line({}, {0, 16}, 4); }
// Only the right half is outlined, with no x below 0; Paired adds the mirrored left half.
Figure Fir() { return Polygon({{0, 48}, {10, 26}, {5, 26}, {14, 6}, {2, 6}, {2, -3}, {0, -3}}).Paired().Grown(0.6f); }
Figure Cactus() { return Line({}, {0, 36}, 8) | Sweep({0, 12}, {13, 10}, {12, 27}, 6, 6).Paired(); }
Figure Spike() { return Polygon({{-9, -4}, {-3, 46}, {4, 16}, {11, 28}, {12, -4}}); }
Figure Palm() {
    const Figure fronds = Sweep({}, {12, 8}, {21, -7}, 6, 1) | Sweep({}, {6, 13}, {17, 11}, 6, 1);
    return Sweep({}, {6, 18}, {3, 36}, 5, 3) | fronds.Paired().Moved({3, 36});
}

// In chapter order, the first entry being chapter 1. It must keep as many entries, in the same
// order, as the table behind ChapterOf.
const Sketch kSketches[]{
    {Color::Hex(0x4a9cf0), Color::Hex(0xf5a3c7), RoundTree},  {Color::Hex(0x58a8e0), Color::Hex(0x3f8a4c), Cactus},
    {Color::Hex(0x1fa8f0), Color::Hex(0x14784a), Palm, true}, {Color::Hex(0x8a86c8), Color::Hex(0x1c4a3c), Fir},
    {Color::Hex(0x8a4a9c), Color::Hex(0xd6451f), RoundTree},  {Color::Hex(0x0e1648), Color::Hex(0x2c5a80), Fir},
    {Color::Hex(0x2c0f2c), Color::Hex(0xff7424), Spike},
};

void PaintView(Painter& painter, int number, int view) {
    const Chapter& chapter = ChapterOf(number);
    const Sketch& sketch = kSketches[number - 1];
    const GroundPalette& palette = chapter.biome().palette;
    const Figure frame = Slab({}, kChapterPictureSize, 22);

    painter.Fill(frame, sketch.zenith);
    painter.Fill(frame.Above(-20), {sketch.zenith, chapter.light.fog});
    // Views 0, 1 and 2 put the sun at x 70, 0 and -70.
    const Vec2 sun{70.0f - 70 * view, 92};
    painter.Fill(Disc(sun, 42), Color::Hex(0xfff4d0, 0.4f), 40);
    painter.Fill(Disc(sun, 22), Color::Hex(0xfff8e4));

    for (int ridge = 0; ridge < kRidges; ++ridge) {
        // A cut through the chapter's own land: the farthest ridge crosses its summit.
        const float nearness = ridge / (kRidges - 1.0f);
        // The ridge's height in the picture at column x. A far ridge squeezes 2.4 units of land
        // into each pixel and the nearest only 1, while the base sinks from -22 to -138. The view
        // slides the cut sideways by 80 pixels: in view 1 the farthest ridge has the origin at x
        // 0, in view 0 it samples 192 there.
        const auto skyline = [&](float x) {
            const Vec2 point{(x + 80.0f * (1 - view)) * Lerp(2.4f, 1, nearness), 260.0f * ridge};
            return Lerp(-22, -138, nearness) + chapter.relief(point, view + 1) * Lerp(0.5f, 0.4f, nearness);
        };
        // The relief is sampled once for each column, 301 values from -150 to 150, because the
        // figure below asks for the height at many points. Columns outside the picture take the
        // value at its edge.
        std::vector<float> heights;
        for (float x = -kHalf.x; x <= kHalf.x; ++x) heights.push_back(skyline(x));
        const auto above = [&](Vec2 p) {
            return p.y - heights[Clamp(RoundToInt(p.x + kHalf.x), 0, int(heights.size()) - 1)];
        };
        // The height above the skyline overstates the distance to a slope; 0.7 is about right for
        // one of 45 degrees. The larger of the two distances keeps the land inside the rounded
        // frame. The figure refers to heights, so it must be painted within this pass of the loop.
        const Figure land{[&](Vec2 p) { return std::max(0.7f * above(p), frame.distance(p)); },
                          {-kHalf, {kHalf.x, std::ranges::max(heights) + 2}}};

        const Color body = ridge == 0 ? palette.cliff[1] : ridge % 2 ? palette.ground : palette.lightGround;
        const Color hazy = Lerp(chapter.light.fog, body, 0.55f + 0.5f * nearness);
        painter.Fill(land, {hazy, ridge + 1 < kRidges ? Lerp(hazy, chapter.light.fog, 0.5f) : hazy.Shaded(0.7f)});
        if (sketch.water && ridge == 1)
            painter.Fill(frame.Below(-58), {chapter.light.sea.shallow, chapter.light.sea.deep});
        if (ridge < 2) continue;

        for (int i = 0; i < 5; ++i) {
            // Five plants stand 52 apart and shift by up to 22, so they keep their order. Hashes
            // take the place of random numbers, so a picture comes out the same each time it is
            // painted.
            const float x = -112 + 52 * i + 22 * Hash01(i, ridge, view);
            const Figure plant =
                sketch.plant().Scaled(nearness * Lerp(0.7f, 1.3f, Hash01(i, view))).Moved({x, skyline(x) - 4});
            if (Hash01(ridge, i, view) < 0.75f) painter.Fill(plant, {sketch.foliage, sketch.foliage.Shaded(0.6f)});
        }
    }
}

}  // namespace

SpritePtr ChapterPicture(int chapter, int mission) {
    static std::map<std::string, SpritePtr> pictures;
    const int view = mission % kViews;
    const std::string name = Format("chapter_{0}_{1}", chapter, view);
    // Captured by value, since the bitmap may be painted long after this call has returned.
    const auto paint = [chapter, view] {
        Painter painter(kChapterPictureSize, 1);
        PaintView(painter, chapter, view);
        return painter.Finish();
    };
    // The name is the key, so missions 2 and 5 of a chapter, both view 2, share one sprite. The
    // static map holds it until the program ends.
    SpritePtr& picture = pictures[name];
    if (!picture) picture = std::make_shared<const Sprite>(Sprite{name, LazyBitmap(paint)});
    return picture;
}

}  // namespace vandrel
