/*
 * Examines the triangles and textures that the GUI hands over for drawing. It checks the area
 * painted, that sprites and text share draw calls, and that the texture pages holding glyphs are
 * replaced without disturbing text still on screen. Textures are compared by identity and followed
 * with weak pointers, so that watching them does not keep them alive.
 */
#include <thread>

#include "engine/gui/backend/atlas.h"
#include "support/gui_kit.h"

namespace vandrel {
namespace {

using OverlayTest = CanvasTest;

SpritePtr Square(int side, float border = 0) {
    return std::make_shared<Sprite>(Sprite{"", Bitmap(side, side, Pack(kWhite)), {border, border, border, border}});
}

float PaintedArea(const Overlay& overlay) {
    float area = 0;
    for (std::size_t i = 0; i < overlay.indices.size(); i += 3) {
        const auto corner = [&](int n) { return Vec3(overlay.vertices[overlay.indices[i + n]].position, 0); };
        // Half the length of the cross product is the area of one triangle. Overlapping triangles
        // count twice, which is how an overlap shows up as too large a sum.
        area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(OverlayTest, ImagesCoverWhatTheirModeSays) {
    auto& image = Box({}, {200, 100}).Owner().Add<Image>();
    // Two borders of 100 need a height of 200 where only 100 is available, so they must shrink to
    // keep the area at 200 × 100.
    image.sprite = Square(256, 100);
    image.mode = Image::Mode::Sliced;
    EXPECT_NEAR(PaintedArea(Gui::BuildOverlay()), 20000, 1) << "borders that do not fit must not overlap";

    image.mode = Image::Mode::Filled;
    // The square sprite keeps its shape in the 200 by 100 box and covers 100 by 100, so an amount
    // of 0.375 paints 3750.
    image.preserveAspect = true;
    for (const auto fill : {Image::Fill::FromRight, Image::Fill::FromTop, Image::Fill::Anticlockwise}) {
        for (const float amount : {0.0f, 0.375f, 0.75f, 1.0f}) {
            image.fill = fill;
            image.fillAmount = amount;
            EXPECT_NEAR(PaintedArea(Gui::BuildOverlay()), 10000 * amount, 1);
        }
    }
}

TEST_F(OverlayTest, SpritesAndTextAreOneDrawCall) {
    for (int i = 0; i < 30; ++i) {
        Object& object = Box({i * 30, 0}, {60, 60}).Owner();
        // Each sprite is a separate object and every fifth image has none, yet a single batch must
        // hold them all together with the outlined text.
        object.Add<Image>().sprite = i % 5 ? Square(128) : nullptr;
        auto& label = object.Add<PlainLabel>();
        label.text = std::to_string(i);
        label.outline = TextEdge{};
    }
    EXPECT_EQ(Gui::BuildOverlay().batches.size(), 1u);
}

TEST_F(OverlayTest, EverChangingTextKeepsFewPagesAlive) {
    auto& label = Box({}, {1280, 720}).Owner().Add<PlainLabel>();
    label.text = "WMQ";
    // Weak pointers show when a page is gone without holding on to it.
    std::map<const Texture*, std::weak_ptr<Texture>> pages;
    int made = 0;
    for (label.fontSize = 200; label.fontSize < 320; label.fontSize += 1) {
        Frames(2);
        for (const Overlay::Batch& batch : Gui::BuildOverlay().batches) {
            // Counts a page when its address is new or the page last seen there has died, since a
            // new texture may reuse an old address.
            made += std::exchange(pages[batch.texture.get()], batch.texture).expired();
        }
        std::erase_if(pages, [](const auto& page) { return page.second.expired(); });
        ASSERT_LE(pages.size(), 2u);
    }
    // Makes sure that pages really were replaced, without which the limit above would prove
    // little.
    EXPECT_GT(made, 3);
}

TEST_F(OverlayTest, TextOnScreenStaysWhereItIsWhileOtherTextFillsPages) {
    auto& steady = Box({0, 600}, {400, 100}).Owner().Add<PlainLabel>();
    steady.text = "STEADY";
    auto& growing = Box({}, {1280, 600}).Owner().Add<PlainLabel>();
    growing.text = "WMQ";
    const auto steadyGlyphs = [&](const Overlay& overlay) {
        std::vector<Vec2> corners;
        // The steady label was added first, so its glyphs lead the vertex list with four corners
        // each: 24 for six letters.
        for (std::size_t i = 0; i < 4 * steady.text.size(); ++i) corners.push_back(overlay.vertices[i].uv);
        return std::pair(overlay.batches.front().texture, corners);
    };
    const auto first = steadyGlyphs(Gui::BuildOverlay());
    // Drawn every other frame, it is set crisply at each size.
    for (growing.fontSize = 200; growing.fontSize < 320; growing.fontSize += 2) {
        Frames(2);
        // Both the texture and the coordinates within it must stay the same while the other text
        // goes through its sizes.
        ASSERT_EQ(steadyGlyphs(Gui::BuildOverlay()), first) << "at " << growing.fontSize;
    }
}

TEST_F(OverlayTest, HiddenImagesHaveTheirSpritesPaintedAheadOnAnotherThread) {
    std::atomic<int> paintings = 0;
    std::thread::id painter;
    const auto sprite = std::make_shared<Sprite>(Sprite{"", LazyBitmap([&] {
                                                            ++paintings;
                                                            painter = std::this_thread::get_id();
                                                            return Bitmap(8, 8, Pack(kWhite));
                                                        })});
    Object& popup = Box({}, {100, 100}).Owner();
    popup.Add<Image>().sprite = sprite;
    popup.SetActive(false);

    // Building the overlay starts the painting, although the popup is inactive and not drawn.
    Gui::BuildOverlay();
    // Waits up to five seconds. The painter's id is a plain variable, so it is read only after the
    // bitmap reports that it is painted.
    for (int wait = 0; wait < 500 && !sprite->bitmap.IsPainted(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(sprite->bitmap.IsPainted());
    EXPECT_NE(painter, std::this_thread::get_id());
    popup.SetActive(true);
    EXPECT_EQ(Gui::BuildOverlay().batches.size(), 1u);
    // Showing the popup must use the bitmap painted ahead and not paint it again.
    EXPECT_EQ(paintings, 1);
}

TEST(Resample, ClearPixelsDarkenNothing) {
    Bitmap source(8, 2);
    // Only the leftmost column is opaque; the rest of the bitmap is clear.
    source.At(0, 0) = source.At(0, 1) = {255, 200, 0, 255};
    const Bitmap shrunk = Resample(source, {4, 1});
    // Each target pixel covers two by two source pixels, here half opaque, so alpha is 127.5
    // rounded to 128. The clear pixels have no say in the colour, which stays at full strength.
    EXPECT_EQ(shrunk.At(0, 0), (Color32{255, 200, 0, 128}));
    // A wholly clear pixel takes on its neighbour's colour, so blending between the two when drawn
    // brings in no dark edge.
    EXPECT_EQ(shrunk.At(1, 0), (Color32{255, 200, 0, 0}));
}

}  // namespace
}  // namespace vandrel
