/*
 * Paints icons of objects in fixed coordinates about the origin, without asking the painter for
 * its size. Figures are layered from back to front, and a part that should look tucked in is
 * painted first and runs on beneath its neighbour, so the order of calls matters. Charm, Badge and
 * CrestShield take a figure from the caller, while the others build their own shapes, some from
 * Symbol. Book, RaceFlag and Scroll draw themselves upright in a lambda and let Stamp tilt the
 * whole.
 */
#include "content/art/ui/icons.h"
#include "content/art/ui/symbols.h"

namespace vandrel::UiArt {

void Charm(Painter& painter, const Figure& figure, const Tone& tone) {
    painter.Emboss(figure, tone, 5.5f);
    // The disc's lowest point is at y = 4, left of the middle, so the gloss stays in the upper
    // part. Shrinking the figure keeps it off the bevelled edge.
    painter.Gloss(figure.Grown(-4.5f) & Disc({-22, 62}, 58), 0.45f);
}

void Badge(Painter& painter, const Figure& sign, const Tone& tone) {
    Charm(painter, Disc({}, 42), tone);
    // A dark copy 3 units lower goes under the white sign. The scale brings a sign that reaches 44
    // units down to about 27, well inside the disc of 42.
    painter.Fill(sign.Scaled(0.62f).Moved({0, -3}), tone.edge.WithAlpha(0.6f));
    painter.Fill(sign.Scaled(0.62f), kWhite);
}

void Anvil(Painter& painter) {
    // The discs lie 31 units to either side of x = 3 and bite the slab down to a waist 28 wide.
    const Figure waist = Slab({3, -8}, {56, 34}) - Disc({-28, -9}, 17) - Disc({34, -9}, 17);
    painter.Emboss(waist | Slab({3, -28}, {64, 15}, 4), kIron, 4);
    // Cutting the oval at its own centre height leaves the lower half, a horn with a flat top that
    // reaches x = -44.
    painter.Emboss(Slab({11, 15}, {62, 22}, 3) | Oval({-14, 23}, {30, 19}).Below(23), kSilver, 4);
    Glint(painter, {24, 26}, 13);
}

void Bomb(Painter& painter) {
    painter.Emboss(Sweep({14, 20}, {20, 38}, {32, 30}, 5, 4), kPaper, 2);
    // Placed above the origin, turned, then moved by the ball's centre, so the collar leans with
    // the ball's curve. Its lower end is hidden by the ball, painted next.
    painter.Emboss(Slab({0, 34}, {22, 14}, 3).Turned(-32).Moved({-6, -10}), kSilver, 3);
    painter.Emboss(Disc({-6, -10}, 33), kIron, 16);
    painter.Gloss(Oval({}, {11, 6}).Turned(45).Moved({-20, 5}), 0.9f);
    painter.Emboss(Star(7, 12, 6).Moved({32, 30}), kOrange, 5);
}

void Book(Painter& painter, const Tone& cover) {
    const auto draw = [&](Painter& p) {
        p.Emboss(Slab({0, -4}, {64, 72}, 8), {cover.base, cover.dark, cover.dark, cover.edge}, 2);
        // The pages lie over the back cover, and the front cover then hides their upper part, so
        // only a strip shows at the bottom.
        p.Emboss(Slab({3, -29}, {57, 13}, 5), kPaper, 1);
        p.Emboss(Polygon({{12, -28}, {22, -28}, {22, -43}, {17, -39}, {12, -43}}), kRed, 1);
        p.Emboss(Slab({0, 8}, {64, 64}, 7), cover, 3);
        p.Fill(Slab({-22, 8}, {2, 63}), cover.edge.WithAlpha(0.5f));
        p.Fill(Slab({5, 8}, {41, 50}, 4).Stroke(2), kGold.base);
        p.Emboss(Symbol::Flame().Scaled(0.4f).Moved({5, 8}), kGold, 3);
    };
    painter.Stamp(draw, {}, 1, 6);
}

void Calendar(Painter& painter) {
    const Figure sheet = Slab({0, -3}, {76, 74}, 10);
    painter.Emboss(sheet, kPaper, 4);
    // Cut from the sheet itself, so the header has the same rounded top corners.
    painter.Emboss(sheet.Above(13), kRed, 3);
    painter.Emboss(Line({19, 27}, {19, 39}, 8).Paired(), kSilver, 3);
    painter.Emboss(Star(5, 17, 8.5f).Grown(2).Moved({0, -14}), kGold, 6);
}

void CrestShield(Painter& painter, const Figure& crest, const Tone& field) {
    painter.Emboss(Symbol::Shield(), kGold, 3);
    painter.Emboss(Symbol::Shield().Grown(-7), field, -3);
    painter.Emboss(crest.Scaled(0.5f).Moved({0, 3}), kPaper, 2);
}

void DragonEgg(Painter& painter, const Tone& shell) {
    const Figure egg = Symbol::Egg();
    painter.Emboss(egg, shell, 14);
    const Figure inside = egg.Grown(-1.5f);
    for (int row = 0; row < 5; ++row) {
        // The lower part of a ring, which makes one scale.
        const Figure scale = Disc({}, 10).Stroke(2.2f).Below(-1);
        // Odd rows shift by 10, half the spacing of 20, so the scales interlock like roof tiles.
        Figure scales = scale.Moved({row % 2 * 10.0f, 0});
        for (int i = 1; i < 3; ++i) scales = scales | scale.Moved({row % 2 * 10.0f + 20 * i, 0});
        // The row is joined into one figure before it is filled, so scales that overlap don't
        // darken twice. Rows go down from y = 27 to -25 while the alpha rises from 0.16 to 0.36.
        painter.Fill(scales.Paired().Moved({0, 27 - 13.0f * row}) & inside, shell.edge.WithAlpha(0.16f + 0.05f * row));
    }
    painter.Gloss(Oval({}, {12, 5.5f}).Turned(60).Moved({-12, 22}), 0.95f);
}

void Fire(Painter& painter, const Tone& outer, const Tone& inner) {
    painter.Emboss(Symbol::Flame(), outer, 5);
    // Scaling shrinks the flame towards the origin, so it is lowered to sit near the base of the
    // outer one.
    painter.Fill(Symbol::Flame().Scaled(0.6f).Moved({0, -13}), {inner.base, inner.light});
    painter.Fill(Line({0, -27}, {0, -12}, 17, 1), kWhite);
}

void Fort(Painter& painter) {
    // Two notches, cut from the battlement below to leave three teeth; they start at y = 30 and
    // run past its top at 41.
    const Figure crenels = Slab({13, 40}, {9, 20}).Paired();
    painter.Emboss(Polygon({{-33, -39}, {-27, 16}, {27, 16}, {33, -39}}).Grown(2), kStone, 4);
    const Figure joints = Line({-28, 0}, {28, 0}, 1.4f) | Line({-30, -14}, {30, -14}, 1.4f) |
                          Line({-31, -27}, {31, -27}, 1.4f) | Line({12, 0}, {12, 14}, 1.4f).Paired();
    painter.Fill(joints, kStone.edge.WithAlpha(0.4f));
    painter.Emboss(Slab({0, 28}, {72, 26}, 3) - crenels, kStone, 3);
    // Above(-40) removes the lower round end, which leaves an arch standing on a flat foot.
    const Figure gate = Line({0, -40}, {0, -16}, 28).Above(-40);
    painter.Emboss(gate.Grown(4).Above(-41), kIron, 2);
    painter.Fill(gate, {kRed.edge, kOrange.base});
    painter.Fill(gate & (Slab({5, -20}, {2.5f, 44}).Paired() | Slab({0, -20}, {30, 2.5f})), kInk);
}

void Padlock(Painter& painter) {
    // A whole rounded ring: the body, painted next, covers its lower part and leaves the shackle.
    painter.Emboss(Slab({0, 10}, {40, 56}, 20).Stroke(11), kSilver, 5);
    painter.Emboss(Slab({0, -16}, {68, 52}, 11), kGold, 6);
    painter.Fill(Disc({0, -11}, 7.5f) | Line({0, -12}, {0, -26}, 5, 8), kGold.edge);
    Glint(painter, {-23, 1}, 8);
}

void Potion(Painter& painter, const Tone& liquid) {
    const Figure flask = Disc({0, -12}, 31) | Slab({0, 20}, {22, 24});
    painter.Emboss(Slab({0, 36}, {18, 14}, 4), kWood, 3);
    painter.Emboss(flask, kIce, 4);
    // Shrunk by 5 to leave a wall of glass, and cut at y = 0 for the liquid's level.
    painter.Emboss(flask.Grown(-5).Below(0), {liquid.light, liquid.base, liquid.dark, liquid.dark}, 7);
    painter.Emboss(Slab({0, 28}, {32, 8}, 4), kIce, 3);
    painter.Fill(Disc({9, -12}, 4) | Disc({-1, -23}, 2.6f), kWhite.WithAlpha(0.55f));
    painter.Gloss(Sweep({-12, 7}, {-24, -2}, {-21, -18}, 6, 2), 0.95f);
}

void RaceFlag(Painter& painter) {
    const auto draw = [](Painter& p) {
        // The wave depends on the column alone, so the upright edges stay straight, and cells side
        // by side share their corners. The slight growth in cell closes the seams.
        const auto corner = [](int column, int row) {
            return Vec2(-27 + 16 * column, 36 - 15 * row + 4 * std::sin(1.5f * column));
        };
        const auto cell = [&](int i, int j) {
            return Polygon({corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)}).Grown(0.3f);
        };
        for (int i = 0; i < 12; ++i) {
            // Column plus row decides the colour: i = 4 is column 0, row 1, an odd sum and so
            // dark; i = 5 is column 1, row 1, and light.
            const Tone& tone = (i % 4 + i / 4) % 2 == 0 ? kSilver : kIron;
            p.Fill(cell(i % 4, i / 4), {tone.light, tone.base});
        }
        // Painted last to cover the cloth's left edge at x = -27.
        p.Emboss(Line({-30, -40}, {-30, 36}, 7) | Disc({-30, 38}, 6), kGold, 3);
    };
    painter.Stamp(draw, {2, 0}, 0.95f, 8);
}

void RuneStone(Painter& painter) {
    painter.Emboss(Polygon({{-25, -37}, {-31, 8}, {-18, 35}, {11, 38}, {29, 16}, {27, -36}}).Grown(5), kIron, 8);
    // The strokes share their end points, and their round ends make smooth joints.
    const Figure rune = Line({-8, -24}, {-8, 24}, 6) | Line({-8, 24}, {12, 12}, 6) | Line({12, 12}, {-8, -1}, 6) |
                        Line({-8, -1}, {13, -23}, 6);
    painter.Fill(rune.Grown(3), kTeal.base.WithAlpha(0.8f), 10);
    painter.Fill(rune, {kWhite, kTeal.light});
}

void Scroll(Painter& painter) {
    const auto draw = [](Painter& p) {
        p.Emboss(Slab({}, {54, 62}), kPaper, -3);
        // The line below the middle stops at x = 0 to leave room for the seal at (14, -13).
        for (const float y : {14.0f, 4.0f, -6.0f}) p.Fill(Line({-17, y}, {y < 0 ? 0 : 17, y}, 3.4f), kWood.base);
        p.Emboss((Line({-36, 31}, {36, 31}, 8)).Repeated(2), kWood, 3);
        // Narrower than the rods, so only the rods' ends stick out, 9 units on each side.
        p.Emboss(Slab({0, 31}, {62, 16}, 6).Repeated(2), kPaper, 6);
        p.Emboss(Star(9, 10, 8.5f).Moved({14, -13}), kRed, 4);
    };
    painter.Stamp(draw, {}, 0.98f, -8);
}

void Stopwatch(Painter& painter) {
    constexpr Vec2 kAxle{0, -7};
    painter.Emboss(Slab({0, 38}, {22, 10}, 4) | Slab({0, 30}, {9, 12}) | Line({22, 18}, {29, 25}, 10), kGold, 3);
    painter.Emboss(Disc(kAxle, 36), kGold, 4);
    painter.Emboss(Disc(kAxle, 27), kPaper, -3);
    // The marks are repeated about the origin and only then moved to the axle; moved first, they
    // would circle the wrong point.
    painter.Fill(Line({0, 20}, {0, 23}, 3).Repeated(4).Moved(kAxle), kWood.dark);
    painter.Fill(Line(kAxle, {12, 9}, 6, 2.5f) | Disc(kAxle, 4.5f), kRed.base);
}

void TreasureMap(Painter& painter) {
    painter.Emboss(Polygon({{-41, 28}, {-14, 36}, {14, 28}, {41, 36}, {41, -28}, {14, -36}, {-14, -28}, {-41, -36}}),
                   kPaper, 3);
    painter.Fill(Oval({-20, 8}, {15, 13}) | Oval({14, -12}, {21, 11}), kGreen.dark.WithAlpha(0.55f));
    // Shades the middle panel, whose corners are those of the folds in the sheet's outline.
    painter.Fill(Polygon({{-14, 36}, {14, 28}, {14, -36}, {-14, -28}}), kWood.dark.WithAlpha(0.2f));
    for (int i = 0; i < 5; ++i) {
        painter.Fill(Disc({-30 + 9.5f * i, -19 + 5.5f * i + 4 * std::sin(1.6f * i)}, 2.6f), kWood.dark);
    }
    painter.Emboss(Symbol::Cross().Scaled(0.34f).Moved({23, 13}), kRed, 2);
}

void VideoScreen(Painter& painter) {
    // Aerials and feet come first, so the case covers their inner ends.
    painter.Emboss((Line({2, 22}, {15, 38}, 4) | Disc({16, 39}, 4)).Paired() | Line({24, -30}, {28, -38}, 8).Paired(),
                   kSilver, 2);
    painter.Emboss(Slab({0, -4}, {84, 60}, 14), kPurple, 4);
    painter.Emboss(Slab({0, -4}, {66, 43}, 9), kBlue, -3);
    painter.Fill(Symbol::Play().Scaled(0.38f).Moved({0, -4}), kWhite);
}

}  // namespace vandrel::UiArt
