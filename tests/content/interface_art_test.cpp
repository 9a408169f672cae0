/*
 * Measures painted sprites and generated sounds by their content instead of comparing them with
 * stored pictures or recordings. The painter is held to areas known from geometry; sprites and
 * sounds are registered first and then looked up by the names that registering returns.
 */
#include "content/art/ui/painter.h"
#include "content/art/ui/sprites.h"
#include "content/sounds/interface_sounds.h"
#include "engine/gui/image.h"
#include "engine/scene/assets.h"
#include "support/fixtures.h"

namespace vandrel {
namespace {

using namespace UiArt;

// Adds up alpha from 0 to 1, so a pixel that an edge half covers counts as half.
float InkedArea(const Bitmap& bitmap) {
    float area = 0;
    for (const Color32 pixel : bitmap.pixels) area += Unpack(pixel).a;
    return area;
}

TEST(Painter, CoversExactlyTheAreaOfAFigure) {
    const std::pair<Figure, float> cases[] = {
        {Disc({3.3f, -7}, 20), kPi * 400},
        {Oval({}, {30, 12}).Turned(30), kPi * 360},
        {Slab({}, {40, 20}) - Disc({}, 6), 800 - kPi * 36},
        {Polygon({{0, 0}, {40, 0}, {40, 30}, {20, 10}}).Paired().Below(100), 2 * 500},
        {Disc({20, 0}, 8).Stroke(2).Repeated(3), 3 * kTau * 16},
    };
    for (const auto& [figure, area] : cases) {
        Painter painter({100, 100}, 4);
        painter.Stamp([&](Painter& p) { p.Fill(figure, kWhite); }, {20, -15}, 0.5f, 70);
        // Half scale quarters the area and 4 pixels to a unit multiply it by 16, so the ink is 4
        // times the figure's area.
        EXPECT_NEAR(InkedArea(painter.Finish()) / 4, area, area / 100);
    }
}

TEST(InterfaceArt, EverySpriteIsPaintedAndNoIconIsCutOff) {
    const std::vector<std::string> names = RegisterSprites();
    EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names) {
        const Sprite& sprite = *FindSprite(name);
        const Bitmap& bitmap = sprite.bitmap.Get();
        EXPECT_GT(InkedArea(bitmap), bitmap.pixels.size() / 25) << name;
        // The borders must leave at least one column between them for the part that stretches.
        EXPECT_LT(sprite.border.left + sprite.border.right, bitmap.width) << name;
        EXPECT_LT(sprite.border.top + sprite.border.bottom, bitmap.height) << name;
        if (!name.starts_with("icon_white")) continue;
        int onEdge = 0;
        for (int i = 0; i < bitmap.width; ++i) {
            const int last = bitmap.width - 1;
            // One width serves both axes, so these icons have to be square.
            onEdge += bitmap.At(i, 0).a + bitmap.At(i, last).a + bitmap.At(0, i).a + bitmap.At(last, i).a;
        }
        EXPECT_EQ(onEdge, 0) << name;
    }
}

TEST(InterfaceArt, EverySoundIsAudibleAndEndsWithoutAClick) {
    for (const std::string& name : RegisterInterfaceSounds()) {
        const std::vector<float>& samples = Assets<AudioClip>::Find(name)->samples;
        float energy = 0;
        for (const float sample : samples) energy += Square(sample);
        EXPECT_GT(std::sqrt(energy / samples.size()), 0.05f) << name;
        // A clip that starts or ends away from zero makes a jump, which is heard as a click.
        EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), 0.01f) << name;
    }
}

}  // namespace
}  // namespace vandrel
