/*
 * Paints coins, gems, chests, keys and prizes as layers of simple figures on a Painter. The origin
 * is the middle of the picture and y runs upwards; the drawings are sized for 100 by 100 units, so
 * coordinates stay within about 50 of zero. Later calls cover earlier ones, so the order of the
 * calls is the depth of the picture. Larger drawings share the small helpers and reuse other
 * drawings through Stamp, as the open chest does with Coin and Gem. No state is kept here: what is
 * painted lives in the Painter.
 */
#include "content/art/ui/icons.h"
#include "content/art/ui/symbols.h"

namespace vandrel::UiArt {
namespace {

/// A coin lying flat.
void Chip(Painter& painter, Vec2 at) {
    constexpr Vec2 kRadii{22, 9.5f};
    painter.Emboss(Oval(at - Vec2(0, 7), kRadii) | Slab(at - Vec2(0, 3.5f), {2 * kRadii.x, 7}), kAmber, 2);
    painter.Fill(Oval(at, kRadii), {kGold.light, kGold.base});
    painter.Fill(Oval(at, kRadii * 0.66f), {kAmber.base, kGold.base});
}

void Pile(Painter& painter, Vec2 foot, int coins) {
    // Counting up from the foot lets each coin cover part of the one below, swaying left and right
    // by 1. With foot {0, -10} and 6 coins, y runs -10, -1 and so on up to 35.
    for (int i = 0; i < coins; ++i) Chip(painter, foot + Vec2(i % 2 * 2 - 1, 9 * i));
}

/// A flat cut; `light` runs from -1 (facing away) to 1.
void Facet(Painter& painter, std::vector<Vec2> corners, const Tone& tone, float light) {
    const Color color = light > 0 ? Lerp(tone.base, tone.light, light) : Lerp(tone.base, tone.dark, -light);
    // The growth makes neighbouring facets overlap a little. With exact edges, two half covered
    // pixels would let what lies below show through as a seam.
    painter.Fill(Polygon(std::move(corners)).Grown(0.25f), {Lerp(color, tone.light, 0.2f), color});
}

// Peaks at 120 degrees, the upper left, close to where Painter's own light comes from: 120 gives
// 1, 30 gives 0 and 300 gives -1. It ignores the placement, so this shading turns along with a
// stamped drawing.
float LightFrom(float degrees) { return std::cos(Radians(degrees - 120)); }

// Reaches up to about y 0. The closed chest paints its lid over this, while the open one paints
// this after the treasure, to hide the lower parts of the coins.
void ChestBase(Painter& painter, const Tone& boards, const Tone& metal) {
    painter.Emboss(Slab({0, -20}, {76, 36}, 4), boards, 3);
    painter.Fill(Line({-36, -20}, {36, -20}, 1.4f), boards.edge.WithAlpha(0.6f));
    painter.Emboss(Slab({32, -20}, {13, 38}, 3).Paired() | Slab({0, -35}, {78, 8}, 3) | Slab({0, -5}, {82, 9}, 3),
                   metal, 2.5f);
    painter.Fill((Disc({32, -17}, 1.8f) | Disc({32, -33}, 1.8f)).Paired(), metal.edge.WithAlpha(0.7f));
}

void Keyhole(Painter& painter, Vec2 at, const Tone& metal) {
    painter.Emboss(Symbol::Shield().Scaled(0.33f).Moved(at), metal, 3);
    painter.Fill(Disc(at + Vec2(0, 2.5f), 3.6f) | Line(at, at - Vec2(0, 5), 2.5f, 3.5f), kInk);
}

}  // namespace

void Glint(Painter& painter, Vec2 at, float radius) {
    // The alpha just below 1 matters: Painter::Fill adds a figure to the silhouette if its paint
    // starts fully opaque. This way a glint that sticks out over an edge gets no outline of its
    // own.
    painter.Fill(Star(4, radius, radius * 0.24f).Moved(at), kWhite.WithAlpha(0.97f));
}

void Coin(Painter& painter) {
    // The amber disc lies 5 units below the gold one, and the strip left uncovered reads as the
    // coin's thickness.
    painter.Emboss(Disc({0, -3}, 40), kAmber, 2);
    painter.Emboss(Disc({0, 2}, 40), kGold, 5);
    painter.Emboss(Disc({0, 2}, 29), kAmber, -3);
    painter.Emboss(Symbol::Flame().Scaled(0.5f).Moved({0, 3}), {kWhite, kGold.light, kGold.base, kAmber.edge}, 3);
    Glint(painter, {-24, 27}, 11);
}

void CoinStack(Painter& painter) {
    Pile(painter, {-17, -19}, 5);
    painter.Stamp(Coin, {16, -13}, 0.66f, -10);
}

void CoinHoard(Painter& painter) {
    Pile(painter, {0, -10}, 6);
    Pile(painter, {-22, -20}, 4);
    Pile(painter, {22, -20}, 3);
    painter.Stamp(Coin, {3, -21}, 0.52f, 8);
}

void MoneyBag(Painter& painter) {
    constexpr Tone kSack = MakeTone(0xf2c284, 0xc98a4a, 0x8a4f29, 0x472411);
    painter.Emboss(Polygon({{-9, 20}, {-19, 38}, {-6, 35}, {1, 40}, {8, 35}, {19, 37}, {9, 20}}).Grown(3), kSack, 4);
    painter.Emboss(Blob({{10, 22}, {36, 2}, {44, -42}, {-44, -42}, {-36, 2}, {-10, 22}}), kSack, 11);
    painter.Emboss(Line({-13, 20}, {13, 20}, 7) | Sweep({10, 20}, {24, 22}, {28, 10}, 5, 4), kRed, 2.5f);
    painter.Stamp(Coin, {0, -14}, 0.46f);
}

void Gem(Painter& painter, const Tone& tone) {
    constexpr Vec2 kTip{0, -39};
    painter.Emboss(Polygon({{-23, 33}, {23, 33}, {42, 9}, kTip, {-42, 9}}).Grown(0.5f), tone, 1);
    // The facets tile the outline and share its corners, so a corner that moves has to move in its
    // neighbours too. Their light is set by hand, from 1 at the upper left to -1 at the lower
    // right.
    Facet(painter, {{-42, 9}, {-23, 33}, {-17, 9}}, tone, 0.65f);
    Facet(painter, {{-23, 33}, {0, 33}, {-17, 9}}, tone, 1);
    Facet(painter, {{0, 33}, {17, 9}, {-17, 9}}, tone, 0.55f);
    Facet(painter, {{0, 33}, {23, 33}, {17, 9}}, tone, 0.85f);
    Facet(painter, {{23, 33}, {42, 9}, {17, 9}}, tone, 0);
    Facet(painter, {{-42, 9}, {-17, 9}, kTip}, tone, -0.4f);
    Facet(painter, {{-17, 9}, {17, 9}, kTip}, tone, 0);
    Facet(painter, {{17, 9}, {42, 9}, kTip}, tone, -1);
    Glint(painter, {-19, 21}, 12);
}

void Gems(Painter& painter, int count) {
    const auto gem = [](Painter& p) { Gem(p, kPink); };
    // Shows one, two or four gems. A count above 2 adds two stamps and rearranges the last two,
    // which for a count of 2 stand alone at {15, 10} and {-11, -9}.
    if (count == 1) return painter.Stamp(gem, {}, 0.9f, -8);
    if (count > 2) painter.Stamp(gem, {0, 20}, 0.6f, 0);
    if (count > 2) painter.Stamp(gem, {-20, -3}, 0.55f, 24);
    painter.Stamp(gem, count > 2 ? Vec2(20, -3) : Vec2(15, 10), count > 2 ? 0.55f : 0.66f, -22);
    painter.Stamp(gem, count > 2 ? Vec2(0, -15) : Vec2(-11, -9), count > 2 ? 0.68f : 0.76f, count > 2 ? 0 : 12);
}

void Jewel(Painter& painter, const Tone& tone) {
    // Corners run anticlockwise from the top. Angles wrap by themselves, so corner(6, size) falls
    // on corner(0, size) and the last side needs no special case.
    const auto corner = [](int i, float size) { return Polar(90 + 60 * i, size) * Vec2(0.88f, 1); };
    std::vector<Vec2> outline;
    std::vector<Vec2> table;
    for (int i = 0; i < 6; ++i) {
        outline.push_back(corner(i, 43));
        table.push_back(corner(i, 24));
    }
    painter.Emboss(Polygon(outline).Grown(0.5f), tone, 1);
    for (int i = 0; i < 6; ++i) {
        // The angle is the middle of side i, halfway between its corners. Side 0 at the upper left
        // gets light 1, side 1 gets 0.5 and side 3, opposite, gets -1.
        Facet(painter, {corner(i, 43), corner(i + 1, 43), corner(i + 1, 24), corner(i, 24)}, tone,
              LightFrom(120 + 60 * i));
    }
    Facet(painter, table, tone, 0.25f);
    Glint(painter, {-15, 15}, 12);
}

void Key(Painter& painter, const Tone& metal) {
    // The hole is cut before the shaft is joined. It ends at y 18 and the shaft starts at y 8, so
    // the union does not fill it again.
    const Figure bow = (Disc({0, 27}, 19) | Disc({0, 43}, 8) | Disc({16, 27}, 8).Paired()) - Disc({0, 27}, 9);
    const Figure bit = Slab({10, -41}, {20, 9}, 2) | Slab({8, -27}, {16, 9}, 2);
    painter.Emboss((bow | Line({0, 8}, {0, -45}, 11) | bit).Turned(42), metal, 4);
    painter.Emboss(Line({-7, 3}, {7, 3}, 6).Turned(42), metal, 3);
    Glint(painter, {-30, 28}, 9);
}

void Chest(Painter& painter, const Tone& boards, const Tone& metal) {
    const Figure lid = Slab({0, 4}, {80, 62}, 20).Above(0);
    ChestBase(painter, boards, metal);
    painter.Emboss(lid, boards, 5);
    painter.Fill(Line({-30, 14}, {30, 14}, 1.4f) | Line({-30, 25}, {30, 25}, 1.4f), boards.edge.WithAlpha(0.55f));
    painter.Emboss((lid.Grown(1) & Slab({33, 20}, {17, 44}).Paired()) | Slab({0, 4}, {84, 8}, 3), metal, 2.5f);
    painter.Fill((Disc({32, 13}, 1.8f) | Disc({30, 25}, 1.8f)).Paired(), metal.edge.WithAlpha(0.7f));
    Keyhole(painter, {0, -3}, metal);
    Glint(painter, {-29, 29}, 8);
}

void OpenChest(Painter& painter, const Tone& boards, const Tone& metal) {
    const Figure lid = Polygon({{-33, 2}, {-38, 36}, {-30, 40}, {30, 40}, {38, 36}, {33, 2}}).Grown(3);
    painter.Emboss(lid, metal, 2.5f);
    painter.Fill(lid.Grown(-6), {boards.edge, boards.dark});
    // Alpha 0.99 keeps the glow out of the silhouette, as in Glint.
    painter.Fill(Oval({0, 8}, {38, 32}), Paint::Radial(kGold.light.WithAlpha(0.99f), kGold.base.WithAlpha(0)));
    // The higher coins come first, so the front row covers them. The x coordinate doubles as the
    // angle: the coin at x -15 is turned by -15 degrees.
    for (const Vec2& at : {Vec2(-3, 12), Vec2(-15, 7), Vec2(25, 1), Vec2(-25, 1), Vec2(0, 1)}) {
        painter.Stamp(Coin, at, 0.27f, at.x);
    }
    painter.Stamp([](Painter& p) { Gem(p, kPink); }, {14, 9}, 0.3f, -18);
    ChestBase(painter, boards, metal);
    Keyhole(painter, {0, -13}, metal);
    Glint(painter, {-18, 24}, 8);
    Glint(painter, {22, 27}, 5);
}

void Gift(Painter& painter, const Tone& paper) {
    painter.Emboss(Oval({}, {14, 7.5f}).Stroke(6.5f).Turned(28).Moved({16, 30}).Paired(), kGold, 3);
    painter.Emboss(Slab({0, -17}, {66, 48}, 5), paper, 4);
    painter.Emboss(Slab({0, -17}, {15, 48}), kGold, 2);
    painter.Fill(Slab({0, -1}, {66, 8}), paper.edge.WithAlpha(0.4f));
    painter.Emboss(Slab({0, 11}, {80, 20}, 5), paper, 4);
    painter.Emboss(Slab({0, 11}, {17, 20}), kGold, 2);
    painter.Emboss(Disc({0, 24}, 7), kGold, 5);
}

void Ticket(Painter& painter) {
    const auto draw = [](Painter& p) {
        p.Emboss(Slab({}, {82, 50}, 6) - Disc({42, 0}, 9).Paired(), kGold, 3);
        p.Emboss(Slab({}, {54, 36}, 5), kRed, -2);
        p.Emboss(Star(5, 13, 6).Grown(1.5f).Moved({0, -1}), kPaper, 3);
    };
    painter.Stamp(draw, {}, 0.98f, 20);
}

void WheelFace(Painter& p) {
    const Tone wedges[] = {kRed, kYellow, kBlue, kGreen, kPurple, kOrange, kTeal, kPink};
    p.Emboss(Disc({}, 40), kGold, 3);
    p.Fill(Disc({}, 33.5f), kGold.edge);
    // Starting half a wedge off puts the middle of the second wedge straight up, under
    // PrizeWheel's pointer. Eight tones times 45 degrees close the circle, so another number of
    // tones needs another step.
    float angle = 22.5f;
    for (const Tone& tone : wedges) {
        // The triangle's far side comes within 40 * cos(22.5), about 37, of the centre. That is
        // beyond the disc of 32, which therefore cuts the wedge to a round arc.
        p.Fill(Polygon({{}, Polar(angle, 40), Polar(angle + 45, 40)}) & Disc({}, 32),
               {Lerp(tone.base, tone.light, 0.4f), tone.base});
        angle += 45;
    }
    for (int k = 0; k < 8; ++k) p.Emboss(Disc(Polar(22.5f + 45.0f * k, 36.5f), 1.6f), kPaper, 1);
    p.Emboss(Disc({}, 8), kGold, 6);
}

void PrizeWheel(Painter& painter) {
    painter.Stamp(WheelFace, {0, -2}, 1);
    painter.Emboss(Line({0, 37}, {0, 22}, 14, 2), kPaper, 4);
}

void FacetedStar(Painter& painter, const Tone& tone) {
    const auto draw = [&](Painter& p) {
        p.Emboss(Star(5, 40, 21).Grown(5), tone, 3);
        for (int i = 0; i < 5; ++i) {
            const float angle = 90 + 72.0f * i;
            for (const float side : {-1.0f, 1.0f}) {
                // Two triangles meet along the middle of each point. For the top point the left
                // one gets 0.75 * cos(40), about 0.57, and the right one 0.75 * cos(100), about
                // -0.13, which makes the ridge.
                Facet(p, {{}, Polar(angle, 39), Polar(angle + side * 36, 20)}, tone,
                      0.75f * LightFrom(angle + side * 70));
            }
        }
    };
    painter.Stamp(draw, {0, -3}, 1);
}

void Trophy(Painter& painter, const Tone& metal) {
    painter.Emboss(Oval({27, 19}, {12, 13}).Stroke(6.5f).Paired(), metal, 3);
    painter.Emboss(Line({0, 0}, {0, -24}, 9, 13) | Slab({0, -25}, {32, 8}, 4), metal, 3);
    painter.Emboss(Oval({0, 28}, {27, 38}).Below(36), metal, 8);
    painter.Emboss(Slab({0, 37}, {60, 8}, 4), metal, 3);
    painter.Emboss(Slab({0, -35}, {48, 14}, 4), kViolet, 3);
    painter.Fill(Star(5, 11, 5).Grown(1).Moved({0, 14}), Lerp(metal.dark, metal.base, 0.1f));
    painter.Gloss(Line({-18, 28}, {-14, 8}, 5, 2), 0.9f);
}

void Crown(Painter& painter) {
    painter.Emboss(Polygon({{-30, -22}, {-37, 19}, {-16, 1}, {0, 29}, {16, 1}, {37, 19}, {30, -22}}).Grown(2), kGold,
                   5);
    painter.Emboss(Disc({0, 32}, 7) | Disc({37, 21}, 6).Paired(), kGold, 5);
    painter.Emboss(Slab({0, -27}, {70, 14}, 5), kGold, 3);
    painter.Emboss(Star(2, 10, 7).Grown(1).Moved({0, -4}), kRed, 6);
    painter.Emboss(Disc({20, -11}, 4).Paired(), kBlue, 4);
}

void Medal(Painter& painter, const Tone& metal) {
    painter.Emboss(Polygon({{-30, 42}, {-10, 42}, {10, 4}, {-10, 4}}), kBlue, 2);
    painter.Emboss(Polygon({{30, 42}, {10, 42}, {-10, 4}, {10, 4}}), kRed, 2);
    // The disc reaches up to y 16 and so hides the ends of both ribbons at y 4.
    painter.Emboss(Disc({0, -13}, 29), metal, 4);
    painter.Emboss(Disc({0, -13}, 20), metal, -3);
    painter.Emboss(Star(5, 14, 6.5f).Grown(1).Moved({0, -13}), metal, 5);
}

}  // namespace vandrel::UiArt
