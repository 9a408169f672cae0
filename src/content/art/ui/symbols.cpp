/*
 * Builds the outlines of the interface's symbols from polygons, discs, ovals, strokes and smooth
 * curves. Each function starts from constants and returns a new Figure: | joins parts, - cuts one
 * from another, & keeps the overlap, and chained calls grow, turn, move, mirror or repeat the
 * result. With y pointing up and turns and mirrors taken about the origin, the order of those
 * calls matters. Breath and Roar build on DragonHead, and Cross on Plus, so a change to either
 * base changes them too.
 */
#include "content/art/ui/symbols.h"

namespace vandrel::UiArt::Symbol {

Figure Arrow() { return Polygon({{-34, 10}, {2, 10}, {2, 31}, {36, 0}, {2, -31}, {2, -10}, {-34, -10}}).Grown(5); }

Figure Bolt() { return Polygon({{13, 41}, {-25, -5}, {-3, -5}, {-13, -41}, {25, 8}, {3, 8}}).Grown(2.5f); }

Figure Breath() {
    const Figure jet = Sweep({-3, 0}, {10, -3}, {18, -11}, 3, 26);
    const Figure tongues = Sweep({17, -6}, {34, -10}, {43, 2}, 19, 1) | Sweep({18, -12}, {28, -26}, {42, -25}, 23, 1) |
                           Sweep({13, -14}, {14, -32}, {27, -40}, 16, 1);
    // The head shrinks and turns about the origin before it moves; moved first, its offset of
    // {-20, 16} would be scaled and turned as well.
    return DragonHead().Scaled(0.6f).Turned(-18).Moved({-20, 16}) | (jet | tongues).Moved({2, -2});
}

Figure Check() { return Line({-31, 0}, {-11, -22}, 19, 20) | Line({-11, -22}, {32, 26}, 20, 17); }

Figure Claws() {
    const Figure slash = Sweep({-6, -40}, {5, -22}, {6, 0}, 1, 13) | Sweep({6, 0}, {6, 22}, {-3, 40}, 13, 1);
    return (slash | slash.Scaled(0.82f).Moved({-22, -2}) | slash.Scaled(0.82f).Moved({22, 2})).Turned(-28);
}

Figure Cross() { return Plus().Turned(45).Scaled(1.08f); }

Figure DragonHead() {
    const Figure skull = Polygon({{-30, -40},
                                  {-31, -14},
                                  {-22, 8},
                                  {-6, 19},
                                  {10, 17},
                                  {18, 8},
                                  {38, 3},
                                  {42, -7},
                                  {36, -11},
                                  {9, -11},
                                  {31, -20},
                                  {28, -26},
                                  {2, -23},
                                  {-4, -29},
                                  {0, -40}});
    const Figure horns = Sweep({-2, 15}, {-10, 34}, {-32, 41}, 12, 1) | Sweep({-16, 8}, {-28, 21}, {-43, 21}, 12, 1);
    const Figure spines =
        Line({-26, -5}, {-42, -1}, 11, 1) | Line({-28, -22}, {-42, -20}, 11, 1) | Line({33, 2}, {35, 12}, 7, 1);
    // The eye is cut last, and the brackets matter: - binds tighter than |, so without them the
    // cut would reach only the spines and the skull would fill the eye again.
    return (skull.Grown(1.5f) | horns | spines) - Polygon({{-3, 9}, {13, 2}, {3, 0}}).Grown(0.6f);
}

Figure Egg() { return Blob({{14, 42}, {31, 8}, {35, -24}, {16, -42}, {-16, -42}, {-35, -24}, {-31, 8}, {-14, 42}}); }

Figure Fangs() {
    const Figure upper = Sweep({0, 33}, {24, 33}, {36, 20}, 13, 8) | Sweep({27, 24}, {30, 6}, {22, -7}, 17, 1) |
                         Line({8, 28}, {7, 11}, 14, 1);
    const Figure lower = Sweep({0, -34}, {22, -34}, {34, -22}, 12, 7) | Sweep({13, -30}, {14, -18}, {10, -8}, 14, 1) |
                         Line({30, -25}, {35, -10}, 9, 1);
    return (upper | lower).Paired();
}

Figure Fireball() {
    const Figure tails = Line({}, {0, 62}, 34, 1) | Sweep({14, 2}, {22, 22}, {20, 46}, 20, 1).Paired();
    // The side tail is mirrored while upright, as the mirror line is x = 0. The turn then swings
    // the long tail's end from {0, 62} to about {-44, 44}, and the move brings it to {-30, 30},
    // with the ball's centre at {14, -14}.
    return ((Disc({}, 25) | tails) - Disc({}, 15).Stroke(4.5f).Below(7)).Turned(45).Moved({14, -14});
}

Figure Flame() {
    // Points named twice are the tips and notches, such as the tip at {2, 44} and the notch at
    // {17, 8}; move both copies together.
    return Blob({{2, 44},
                 {2, 44},
                 {20, 26},
                 {17, 8},
                 {17, 8},
                 {28, 18},
                 {28, 18},
                 {39, -12},
                 {24, -42},
                 {-22, -42},
                 {-39, -14},
                 {-23, 20},
                 {-23, 20},
                 {-16, 6},
                 {-16, 6},
                 {2, 22}});
}

Figure Heart() { return Line({18, 14}, {0, -31}, 46, 10).Paired(); }

Figure Pause() { return Slab({19, 0}, {24, 72}, 8).Paired(); }

Figure Play() { return Polygon({{-20, 30}, {30, 0}, {-20, -30}}).Grown(8); }

Figure Plus() { return Line({-30, 0}, {30, 0}, 19) | Line({0, -30}, {0, 30}, 19); }

Figure Reticle() {
    const Figure ring = Disc({}, 30).Stroke(6.5f) - Line({0, 20}, {0, 40}, 17).Repeated(4);
    return ring | Line({0, 17}, {0, 39}, 3, 8).Repeated(4) | Disc({}, 5.5f);
}

Figure Roar() {
    const Vec2 mouth{2, -9};
    const Figure waves = Disc(mouth, 27).Stroke(5.5f) | Disc(mouth, 39).Stroke(5.5f);
    // The wedge keeps the part of the rings in front of the mouth. Its far side at x = 60 lies
    // well beyond them, so only its slanted sides cut.
    return DragonHead().Scaled(0.74f).Moved({-12, 0}) | (waves & Polygon({mouth, {60, 36}, {60, -50}}));
}

Figure Shield() {
    return Blob({{0, 42},
                 {0, 42},
                 {16, 32},
                 {36, 32},
                 {36, 32},
                 {38, -18},
                 {0, -43},
                 {0, -43},
                 {-38, -18},
                 {-36, 32},
                 {-36, 32},
                 {-16, 32}});
}

Figure Skull() {
    const Figure bone = Oval({0, 8}, {35, 32}) | Slab({0, -24}, {40, 30}, 8);
    // The eye socket turns about its own centre before it moves out to x = 15; the other way
    // round, the turn would swing it about the origin.
    const Figure holes = Oval({}, {10, 8}).Turned(25).Moved({15, 1}) | Line({7, -30}, {7, -42}, 3.5f);
    return bone - holes.Paired() - Line({0, -10}, {0, -17}, 2, 8);
}

Figure Snowflake() { return (Line({}, {0, 39}, 7.5f) | Line({0, 21}, {11, 31}, 6).Paired()).Repeated(6); }

Figure Sparkle() { return Star(4, 42, 11).Grown(1); }

Figure Sprint() {
    const Figure chevron = Polygon({{-16, 29}, {-3, 29}, {20, 0}, {-3, -29}, {-16, -29}, {6, 0}}).Grown(3.5f);
    return chevron.Moved({-17, 0}) | chevron.Moved({17, 0});
}

Figure Swords() {
    const Figure sword = Polygon({{-6, -18}, {-6, 40}, {0, 52}, {6, 40}, {6, -18}}) | Line({-14, -22}, {14, -22}, 7) |
                         Line({0, -22}, {0, -40}, 7) | Disc({0, -43}, 6);
    // The turn has to come before the mirror: an upright sword is its own mirror image, so the two
    // would coincide instead of crossing.
    return sword.Turned(45).Paired();
}

Figure Wing() {
    const Figure membrane = Polygon({{-38, -30}, {-20, 26}, {44, 30}, {34, -4}, {10, -26}, {-20, -36}});
    const Figure scallops = Disc({53, 9}, 21) | Disc({31, -24}, 18) | Disc({-6, -46}, 21);
    const Figure folds = Line({-11, 18}, {27, -1}, 1, 3) | Line({-14, 14}, {5, -20}, 1, 3);
    // The bones join after the cuts, so that neither scallops nor folds bite into them.
    return (membrane - scallops - folds) | Sweep({-19, 26}, {12, 40}, {43, 30}, 11, 2) |
           Line({-36, -30}, {-20, 26}, 12, 9) | Sweep({-20, 26}, {-24, 38}, {-33, 40}, 9, 1);
}

}  // namespace vandrel::UiArt::Symbol
