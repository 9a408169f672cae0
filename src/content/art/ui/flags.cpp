/*
 * Paints flags by laying figures on a Cloth, which cuts them all to one rounded rectangle. Flag
 * picks the pattern by country code; a code not listed gets no dye, only the finish. Later dyes
 * cover earlier ones, so patterns are built from the background up, and Finish comes after them
 * because its gloss, shade and gold rim lie on top.
 */
#include "content/art/ui/icons.h"

namespace vandrel::UiArt {
namespace {

// Leaves 6 units at each side and 7 above and below within kFlagSize, for the rim and the outline.
constexpr Vec2 kCloth{120, 82};
constexpr Color kScarlet = Color::Hex(0xdb2238);
constexpr Color kNavy = Color::Hex(0x1c3d99);
constexpr Color kSunYellow = Color::Hex(0xffcc1a);

/// Paints within a flag's rounded edge.
class Cloth {
public:
    explicit Cloth(Painter& target) : painter(target) {}

    void Dye(const Figure& figure, Color color) { painter.Fill(figure & edge, color); }
    /// From the top, or from the left.
    void Stripes(std::initializer_list<Color> colors, bool upright = false) {
        // A slab is as large as the whole cloth and only its start moves on, so it covers all that
        // remains and no gap opens between stripes. Three colours step by 82 / 3, about 27.3; a
        // colour given twice makes a double stripe.
        const Vec2 step = (upright ? Vec2(kCloth.x, 0) : Vec2(0, -kCloth.y)) / static_cast<float>(colors.size());
        Vec2 offset{};
        for (const Color color : colors) {
            Dye(Slab(offset, kCloth), color);
            offset += step;
        }
    }
    void Cross(float x, float width, Color color) {
        Dye(Slab({x, 0}, {width, kCloth.y}) | Slab({}, {kCloth.x, width}), color);
    }
    void Finish() {
        painter.Gloss(edge.Grown(-3) & Oval({-10, 46}, {100, 42}), 0.25f);
        painter.Fill(edge - edge.Moved({0, 4}), kInk.WithAlpha(0.25f));
        painter.Emboss(edge.Stroke(3), kGold, 1.5f);
    }

private:
    Painter& painter;
    Figure edge = Slab({}, kCloth, 12);
};

void Britain(Cloth& cloth) {
    cloth.Stripes({kNavy});
    // Twice as long as the cloth's diagonal, so the round ends lie outside and are cut off.
    cloth.Dye(Line(-kCloth, kCloth, 16).Paired(), kWhite);
    cloth.Dye(Line(-kCloth, kCloth, 6).Paired(), kScarlet);
    cloth.Cross(0, 26, kWhite);
    cloth.Cross(0, 15, kScarlet);
}

void Spain(Cloth& cloth) {
    cloth.Stripes({kScarlet, kSunYellow, kSunYellow, kScarlet});
    // Below(7) cuts the round top flat. The slab above starts at 9, so 2 units of yellow part the
    // two.
    cloth.Dye(Line({-24, 8}, {-24, -5}, 17).Below(7) | Slab({-24, 12}, {12, 6}, 2), kScarlet);
    cloth.Dye(Slab({-20.5f, 2}, {6, 7}) | Slab({-27.5f, -6}, {6, 7}) | Line({-38, 8}, {-38, -11}, 3) |
                  Line({-10, 8}, {-10, -11}, 3),
              kWhite);
}

void Portugal(Cloth& cloth) {
    constexpr Color kLeaf = Color::Hex(0x0f7a3d);
    // Five stripes of 24 units put the seam at x = -12, where the ring and shield are centred.
    cloth.Stripes({kLeaf, kLeaf, kScarlet, kScarlet, kScarlet}, true);
    cloth.Dye(Disc({-12, 0}, 17).Stroke(6), kSunYellow);
    const Figure shield = Line({-12, 20}, {-12, -3}, 21).Below(12);
    cloth.Dye(shield.Grown(1.2f), kWhite);
    cloth.Dye(shield, kScarlet);
    cloth.Dye(shield.Grown(-4.5f), kWhite);
    cloth.Dye(Disc({-12, 0}, 2.6f), kNavy);
}

void Turkey(Cloth& cloth) {
    cloth.Stripes({kScarlet});
    // The cutting disc reaches x = 6.5 and the other only 5, so the crescent opens to the right.
    // The star is turned before it is moved, as Turned works about the origin.
    cloth.Dye((Disc({-16, 0}, 21) - Disc({-10.5f, 0}, 17)) | Star(5, 11, 4.3f).Turned(90).Moved({12, 0}), kWhite);
}

void Sweden(Cloth& cloth) {
    cloth.Stripes({Color::Hex(0x1470bd)});
    cloth.Cross(-15, 16, kSunYellow);
}

}  // namespace

void Flag(Painter& painter, std::string_view country) {
    Cloth cloth(painter);
    if (country == "eng") Britain(cloth);
    if (country == "esp") Spain(cloth);
    if (country == "fra") cloth.Stripes({kNavy, kWhite, kScarlet}, true);
    if (country == "deu") cloth.Stripes({Color::Hex(0x1a171f), kScarlet, kSunYellow});
    if (country == "prt") Portugal(cloth);
    if (country == "rus") cloth.Stripes({kWhite, kNavy, kScarlet});
    if (country == "tur") Turkey(cloth);
    if (country == "idn") cloth.Stripes({kScarlet, kWhite});
    if (country == "swe") Sweden(cloth);
    cloth.Finish();
    painter.Outline(4, kInk);
}

}  // namespace vandrel::UiArt
