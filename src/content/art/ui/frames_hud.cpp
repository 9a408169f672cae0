/*
 * Paints the controls and instruments shown during play: stick, lift track, radar, compass and
 * plain plates. Sizes come from painter.Size(), and the round pictures read only its width, so
 * they should be square. Marks round a centre are drawn once at the top and copied by Repeated,
 * which turns them about the origin. StickBase and LiftTrack share GlassPlate and Chevron, which
 * keeps the two controls alike.
 */
#include "content/art/ui/frames.h"

namespace vandrel::UiArt {
namespace {

constexpr Color kGlass = kNight.base.WithAlpha(0.45f);

// An arrowhead with its tip at the given height, pointing up; Paired adds the left arm.
Figure Chevron(float height) { return Line({0, height}, {9, height - 8}, 4.5f).Paired(); }

/// Dark glass in a pale rim: it must read over sand, snow and night alike.
void GlassPlate(Painter& painter, const Figure& plate) {
    painter.Fill(plate, {kGlass.WithAlpha(0.3f), kGlass});
    // Wider than the pale rim painted next, so a dark line stays on both sides of it and the rim
    // reads on a bright background too.
    painter.Fill(plate.Stroke(6), kInk.WithAlpha(0.4f));
    painter.Fill(plate.Stroke(3), {kWhite.WithAlpha(0.85f), kGray.base.WithAlpha(0.6f)});
}

}  // namespace

void HudCircle(Painter& painter) {
    const Figure outer = Disc({}, painter.Size().x / 2 - 4);
    const Figure face = outer.Grown(-8);
    painter.Emboss(outer, MakeTone(0xffffff, 0xffffff, 0xa8a3b8, 0x241a38), 4);
    painter.Fill(face.Grown(1.5f), Color::Hex(0x3b334d));
    painter.Fill(face, {Color::Hex(0xf0e8fa), Color::Hex(0x85709e)});
    painter.Gloss(face.Grown(-3) & Oval({0, 34}, {64, 34}), 0.3f);
    painter.Outline(3, kInk);
}

void HudPill(Painter& painter) {
    // The radius is exactly half the pill's height, which makes the ends half circles: a picture
    // 60 high gives a pill of 53 and a radius of 26.5.
    const Figure pill = Slab({}, painter.Size() - 7.0f, painter.Size().y / 2 - 3.5f);
    painter.Fill(pill, {kGold.light, kGold.dark});
    painter.Fill(pill.Grown(-4), {kNight.dark, kViolet.dark});
    painter.Outline(3, kInk);
}

void StickBase(Painter& painter) {
    const float radius = painter.Size().x / 2 - 4;
    GlassPlate(painter, Disc({}, radius));
    painter.Fill(Disc({}, radius * 0.62f).Stroke(1.5f), kWhite.WithAlpha(0.2f));
    painter.Fill(Chevron(radius - 11).Repeated(4), kWhite.WithAlpha(0.75f));
}

void HighlightRing(Painter& painter) {
    constexpr Color kGlow{1, 0.82f, 0.3f, 0.14f};
    const Figure disc = Disc({}, painter.Size().x / 2 - 14);
    // The faint strokes overlap, so the glow builds up from one layer at its outer limit to four
    // beside the ring. The disc's inset of 14 is just over half the widest stroke.
    for (const float width : {26.0f, 21.0f, 16.0f, 12.0f}) painter.Fill(disc.Stroke(width), kGlow);
    painter.Fill(disc.Stroke(8), Color{1, 0.8f, 0.25f});
    painter.Fill(disc.Stroke(3.5f), Color{1, 0.98f, 0.85f});
}

void StickKnob(Painter& painter) {
    const float radius = painter.Size().x / 2 - 7;
    painter.Emboss(Disc({0, 1}, radius), kGold, 3);
    painter.Emboss(Disc({0, 1}, radius - 6), kViolet, 12);
    painter.Emboss(Disc({0, 1}, radius * 0.42f), kViolet, -6);
    painter.Outline(3, kInk);
    painter.Shadow(3, 3, 0.35f);
}

void LiftTrack(Painter& painter) {
    GlassPlate(painter, Slab({}, painter.Size() - 8.0f, painter.Size().x / 2 - 4));
    const float top = painter.Size().y / 2 - 20;
    // The second copy is a half turn round, so one pair of chevrons points up and the other down.
    painter.Fill((Chevron(top) | Chevron(top - 11)).Repeated(2), kWhite.WithAlpha(0.75f));
}

void RadarFace(Painter& painter) {
    const float radius = painter.Size().x / 2 - 9;
    painter.Fill(Disc({}, radius), Paint::Radial(kViolet.base.WithAlpha(0.62f), kNight.dark.WithAlpha(0.8f)));
    const Figure rings = Disc({}, radius / 3).Stroke(1.2f) | Disc({}, radius * 2 / 3).Stroke(1.2f);
    // The spokes start 8 units out, which keeps the centre clear.
    painter.Fill(rings | Line({0, 8}, {0, radius}, 1.2f).Repeated(4), kWhite.WithAlpha(0.14f));
    painter.Fill(Disc({}, radius).Stroke(11), kInk);
    painter.Emboss(Disc({}, radius).Stroke(5.5f), kGold, 2.5f);
    // Moved to the rim before it is repeated; the other way round, all four would gather at the
    // top.
    painter.Emboss(Star(2, 6.5f, 6.5f).Moved({0, radius}).Repeated(4), kGold, 5);
}

void CompassStrip(Painter& painter) {
    const Vec2 half = painter.Size() / 2.0f - 4.0f;
    // Taking off the half height makes the pointed ends slope at 45 degrees: halves of 200 and 20
    // put the shoulder at 180. The strip must be wider than it is high, or the shoulders would
    // cross.
    const float shoulder = half.x - half.y;
    const Figure strip = Polygon({{-half.x, 0},
                                  {-shoulder, half.y},
                                  {shoulder, half.y},
                                  {half.x, 0},
                                  {shoulder, -half.y},
                                  {-shoulder, -half.y}});
    painter.Fill(strip, {kNight.dark.WithAlpha(0.7f), kViolet.dark.WithAlpha(0.6f)});
    painter.Fill(strip.Stroke(5), kInk);
    painter.Fill(strip.Stroke(2), {kGold.light, kGold.dark});
}

}  // namespace vandrel::UiArt
