/*
 * Paints the surfaces of the interface, from panels and buttons to bars and glows. Most functions
 * take their measures from painter.Size(), while Ribbon and Pennant use fixed coordinates and need
 * a picture that holds them. Layers go from back to front, often as shrunken copies of one outer
 * figure, so that a strip of the layer beneath stays visible as a rim. Outline and Shadow take no
 * figure, so they follow the fills and embosses, with the outline first where both are used.
 */
#include "content/art/ui/frames.h"

namespace vandrel::UiArt {
namespace {

/// The whole picture but for a margin.
Figure Within(const Painter& painter, float margin, float cornerRadius) {
    return Slab({}, painter.Size() - 2 * margin, cornerRadius);
}

// With equal radii the star's two points and two notches are the corners of a square standing on
// its tip. Growing it by 0.8 rounds them.
Figure Diamond(Vec2 center, float radius) { return Star(2, radius, radius).Grown(0.8f).Moved(center); }

/// Shade that creeps inwards from a figure's edge.
void InnerShade(Painter& painter, const Figure& figure, float depth, float strength) {
    // The three layers overlap at the edge, where the shade is therefore darkest. The shrunken
    // copy also sinks by half its reach, which makes the shade deeper at the top: a depth of 9
    // gives 13.5 there, 9 at the sides and 4.5 at the bottom.
    for (const float reach : {1.0f, 0.6f, 0.3f}) {
        painter.Fill(figure - figure.Grown(-depth * reach).Moved({0, -depth * reach / 2}),
                     kNight.edge.WithAlpha(strength / 3));
    }
}

/// Drawn for a top right corner at the origin.
void CornerClasp(Painter& painter) {
    // The second arm is the first with x and y swapped, so the clasp is symmetric about the
    // corner's diagonal and looks right after any quarter turn.
    painter.Emboss(Line({-16, -9}, {-56, -5.5f}, 19, 4) | Line({-9, -16}, {-5.5f, -56}, 19, 4), kGold, 5);
    painter.Emboss(Disc({-13, -13}, 15), kGold, 4);
    painter.Emboss(Disc({-13, -13}, 8), kPink, 5);
}

}  // namespace

void PopupPanel(Painter& painter) {
    constexpr float kMargin = 6;
    const Figure outer = Within(painter, kMargin + 1, 30);
    const Figure face = outer.Grown(-9);
    painter.Emboss(outer, {kGold.light, kGold.base, Lerp(kGold.dark, kGold.base, 0.2f), kGold.edge}, 4);
    painter.Fill(face.Grown(1.5f), kGold.edge);
    painter.Fill(face, {Color::Hex(0x3f2a78), Color::Hex(0x231545)});
    InnerShade(painter, face, 9, 0.5f);
    painter.Fill(face.Grown(-13).Stroke(1.5f), kGold.base.WithAlpha(0.2f));
    const Vec2 corner = painter.Size() / 2.0f - kMargin;
    // Turning one corner finds the other three only in a square picture: (100, 100) goes to (-100,
    // 100), but (100, 60) would go to (-60, 100).
    for (int quarter = 0; quarter < 4; ++quarter)
        painter.Stamp(CornerClasp, Turn(corner, 90 * quarter), 1, 90 * quarter);
    painter.Outline(3.5f, kInk);
}

void Card(Painter& painter, const Tone& face, const Tone& rim) {
    const Figure outer = Within(painter, 3, 22);
    painter.Emboss(outer, rim, 2.5f);
    painter.Fill(outer.Grown(-3.5f), face.edge);
    painter.Fill(outer.Grown(-4.5f), {Lerp(face.base, face.light, 0.35f), Lerp(face.base, face.dark, 0.6f)});
    // Taking away a copy moved down by 3 leaves a thin light along the top edge.
    painter.Fill(outer.Grown(-4.5f) - outer.Grown(-4.5f).Moved({0, -3}), kWhite.WithAlpha(0.16f));
    painter.Outline(2.5f, kInk);
}

void ListRow(Painter& painter) {
    const Figure outer = Within(painter, 0.5f, 22);
    // Smaller than outer and raised by 2, so the violet shows 2 units at the top and sides but 6
    // at the bottom, as a lip.
    const Figure face = Slab({0, 2}, painter.Size() - Vec2(5, 9), 20);
    painter.Fill(outer, kViolet.edge);
    painter.Fill(face, {Color::Hex(0x59409c), Color::Hex(0x453080)});
    painter.Fill(face - face.Moved({0, -2.5f}), kWhite.WithAlpha(0.17f));
}

void Well(Painter& painter, float cornerRadius) {
    // One unit above the middle and 3 shorter than the picture, which leaves room at the bottom
    // for the pale copy that shows 2 units below.
    const Figure hollow = Slab({0, 1}, painter.Size() - Vec2(1, 3), cornerRadius - 1);
    painter.Fill(hollow.Moved({0, -2}), kViolet.light.WithAlpha(0.6f));
    painter.Fill(hollow, {kNight.dark, kNight.base});
    InnerShade(painter, hollow, 4, 0.8f);
}

void Ribbon(Painter& painter, const Tone& cloth) {
    // Light and base are each taken a step darker than in cloth, so the tails recede behind the
    // band.
    const Tone behind{cloth.base, Lerp(cloth.base, cloth.dark, 0.65f), cloth.dark, cloth.edge};
    const Figure tails = Polygon({{190, 26}, {276, 18}, {252, -18}, {272, -60}, {190, -52}}).Grown(2).Paired();
    painter.Emboss(tails, kGold, 2);
    painter.Emboss(tails.Grown(-5), behind, 0.1f);
    painter.Fill(Polygon({{188, -54}, {238, -34}, {188, -26}}).Paired(), cloth.edge);

    // A slice of a very large ring gives the band its arch.
    constexpr float kArch = 3200;
    // The ring's top passes through (0, y). At x = 240 it has dropped by about 240 * 240 / 6400 =
    // 9 units.
    const auto arc = [](float y, float width) { return Disc({0, y - kArch}, kArch).Stroke(width); };
    const Figure ends = Slab({0, 6}, {480, 116}, 14);
    // The ends are shrunk by 4 before the cut and the result is grown by 4, which rounds the sharp
    // corners of the cut and brings the width back to 480.
    const Figure band = (arc(11, 84) & ends.Grown(-4)).Grown(4);
    painter.Emboss(band, kGold, 3);
    painter.Emboss(band.Grown(-6.5f), cloth, -2.5f);
    painter.Fill(band.Grown(-6.5f), {Lerp(cloth.base, cloth.light, 0.25f), Lerp(cloth.base, cloth.dark, 0.85f)});
    painter.Fill(arc(33, 24) & band.Grown(-11), kWhite.WithAlpha(0.13f));
    painter.Emboss(Diamond({215, 4}, 7).Paired(), kGold, 6);
    painter.Outline(3.5f, kInk);
    painter.Shadow(5, 6, 0.45f);
}

void Pennant(Painter& painter, const Tone& cloth) {
    const Figure flag = Polygon({{-90, 28}, {90, 28}, {76, 4}, {90, -20}, {-90, -20}}).Grown(3);
    painter.Emboss(flag, kGold, 2);
    painter.Emboss(flag.Grown(-4), cloth, 0.1f);
    painter.Outline(3, kInk);
    painter.Shadow(4, 4, 0.4f);
}

void ItemFrame(Painter& painter, const Tone& face, const Tone& rim) {
    // Raised by 3 in a height reduced by 14: 4 units stay free above and 10 below, where the
    // shadow needs them.
    const Figure outer = Slab({0, 3}, painter.Size() - Vec2(8, 14), 26);
    const Figure inside = outer.Grown(-7.5f);
    painter.Emboss(outer, rim, 3.5f);
    painter.Fill(inside.Grown(1.5f), face.edge);
    painter.Fill(inside, {face.dark.Shaded(0.75f), face.dark});
    painter.Fill(Disc({0, 3}, 58), Paint::Radial(face.base.WithAlpha(0.99f), face.base.WithAlpha(0)));
    InnerShade(painter, inside, 5, 0.4f);
    painter.Outline(3.5f, kInk);
    painter.Shadow(5, 3, 0.5f);
}

void Medallion(Painter& painter, const Tone& face) {
    // Only the width counts, so the picture should be square. The 4 units left over hold the
    // outline.
    const Figure outer = Disc({}, painter.Size().x / 2 - 4);
    painter.Emboss(outer, kGold, 3.5f);
    painter.Emboss(outer.Grown(-8), face, -3);
    painter.Outline(3.5f, kInk);
}

void Divider(Painter& painter) {
    // Starts 18 units out to leave a gap round the diamond, and tapers towards the picture's side.
    painter.Fill(Line({18, 0}, {painter.Size().x / 2 - 2, 0}, 4, 0.3f).Paired(), kGold.base.WithAlpha(0.75f));
    painter.Emboss(Diamond({}, 8), kGold, 7);
}

void ButtonFace(Painter& painter, const Tone& tone, float cornerRadius) {
    constexpr float kLip = 9;
    const Vec2 size = painter.Size() - Vec2(7, 10);
    const Figure body = Slab({0, 1.5f}, size, cornerRadius);
    // Shorter by the lip and raised by half of it, so both tops meet and body shows only below.
    // The radius is held to half the face's height: a face 60 high takes at most 30.
    const Figure face = Slab({0, 1.5f + kLip / 2}, size - Vec2(0, kLip), std::min(cornerRadius, (size.y - kLip) / 2));
    painter.Fill(body, {tone.dark, Lerp(tone.dark, tone.edge, 0.25f)});
    painter.Fill(face, {Lerp(tone.light, kWhite, 0.3f), Lerp(tone.base, tone.light, 0.25f)});
    painter.Fill(face.Grown(-3), {Lerp(tone.base, tone.light, 0.4f), Lerp(tone.base, tone.dark, 0.28f)});
    painter.Fill(face.Grown(-6).Above(8), {kWhite.WithAlpha(0.26f), kWhite.WithAlpha(0.08f)});
    // Measured from the top left corner. A rounder corner pushes the glint further in, by 17.8
    // units each way for a radius of 30, so that it stays on the face.
    const Vec2 glint = Vec2(-size.x, size.y) / 2.0f + Vec2(1, -1) * (10 + cornerRadius * 0.26f);
    painter.Fill(Oval({}, {7, 3.6f}).Turned(38).Moved(glint), kWhite.WithAlpha(0.8f));
    painter.Outline(3, Lerp(tone.edge, kInk, 0.5f));
    painter.Shadow(3, 2, 0.4f);
}

void SliderHandle(Painter& painter) {
    const float radius = painter.Size().x / 2 - 6;
    painter.Emboss(Disc({0, 1}, radius), kGold, 6);
    painter.Emboss(Disc({0, 1}, radius * 0.5f), kPurple, 9);
    painter.Outline(3.5f, kInk);
    painter.Shadow(2, 2, 0.4f);
}

void Blank(Painter& painter, float cornerRadius) { painter.Fill(Within(painter, 0, cornerRadius), kWhite); }

void BarFill(Painter& painter, Color shade) {
    const Figure bar = Within(painter, 0.25f, painter.Size().y / 2 - 2);
    painter.Fill(bar, {kWhite, shade});
    painter.Fill(bar.Grown(-2).Above(0.5f), {kWhite, kWhite.WithAlpha(0.35f)});
}

void BarRim(Painter& painter) {
    const Figure rim = Within(painter, 3.5f, painter.Size().y / 2 - 5);
    painter.Fill(rim.Stroke(6), kInk);
    painter.Fill(rim.Stroke(2.6f), {kGold.light, kGold.dark});
}

void Halo(Painter& painter) {
    // Both ends are white and only the alpha falls, so a tint colours the whole glow alike.
    painter.Fill(Disc({}, painter.Size().x / 2), Paint::Radial(kWhite, kWhite.WithAlpha(0)));
}

void Sunburst(Painter& painter) {
    const float radius = painter.Size().x / 2;
    // A wedge of 16 degrees repeated every 30 leaves gaps of 14. It runs to twice the radius so
    // that the disc, not the wedge's straight end, shapes the rim.
    const Figure rays = Polygon({{}, Polar(82, 2 * radius), Polar(98, 2 * radius)}).Repeated(12) & Disc({}, radius);
    painter.Fill(rays, Paint::Radial(kWhite, kWhite.WithAlpha(0)), 2);
}

void Fade(Painter& painter) { painter.Fill(Within(painter, 0, 0), {kWhite.WithAlpha(0), kWhite}); }

}  // namespace vandrel::UiArt
