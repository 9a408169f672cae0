/*
 * Sculpts the towers and their props in code: a function draws into a Sketch, and Draw turns the
 * result into a mesh. AddTowerModel joins two such meshes, a fixed keep and a head on a turret
 * that can turn, and draws them once for each kind and level. The Sketch carries a current colour
 * and transform from one shape to the next, so the order of statements decides how a shape looks
 * and where it stands. Heights must agree between the two halves: the same KeepHeight shapes the
 * keep and places the turret on it.
 */
#include "content/scenes/tower_defense/tower_models.h"

#include <map>

#include "content/art/dragon/dragon_model.h"
#include "content/art/scenery/scenery_shapes.h"
#include "content/catalogues/dragon_looks.h"
#include "content/scenes/tower_defense/island.h"
#include "content/scenes/tower_defense/parts.h"

namespace vandrel::TowerDefense {
namespace {

constexpr Color kStone = Color::Hex(0xd8cdbb);
constexpr Color kDarkStone = Color::Hex(0x8d8496);
constexpr Color kWood = Color::Hex(0x9a5f33);
constexpr Color kIron = Color::Hex(0x3f4058);
constexpr Color kIce = Color::Hex(0x8fe0ff);
constexpr Color kStarlight = Color::Hex(0xc08cff);
/// Each kind's banners and trim, in the order of TowerKind.
constexpr Color kLiveries[] = {Color::Hex(0x2f7fe0), Color::Hex(0xf08a24), Color::Hex(0xd8363c),
                               Color::Hex(0x4cc4e8), Color::Hex(0x35a85a), Color::Hex(0x8248d8)};
constexpr int kSides = 8;

// Gold marks the top level, index 2; indices 0 and 1 both get iron.
Color Fittings(int level) { return level == 2 ? kGoldColor : kIron; }

// Gives a height in the model's own space, before AddTowerModel scales it. At level 1 a Mortar's
// keep is 1.2 + 0.55 = 1.75 high and a Ballista's is 2.1 + 0.8 = 2.9.
float KeepHeight(TowerKind kind, int level) {
    const bool squat = kind == TowerKind::Mortar || kind == TowerKind::Frost || kind == TowerKind::Hoard ||
                       kind == TowerKind::Starfall;
    return squat ? 1.2f + 0.55f * level : 2.1f + 0.8f * level;
}

/// Draws something several times about the y axis.
void Around(Sketch& s, int count, float firstYaw, const std::function<void(int)>& draw) {
    // Each turn starts from this saved frame, so `draw` may move s.transform as it likes without
    // upsetting the next turn. Only the transform is put back; a colour set inside `draw` stays
    // set afterwards.
    const Transform before = s.transform;
    for (int i = 0; i < count; ++i) {
        s.transform = before * Transform{.rotation = YawRotation(firstYaw + 360.0f * i / count)};
        draw(i);
    }
    s.transform = before;
}

// Swells from 55% of the radius at the foot to the full radius 68% of the way along, then closes
// to a point.
void Crystal(Sketch& s, Vec3 foot, Vec3 tip, float radius) {
    s.Tube({{foot, radius * 0.55f}, {Lerp(foot, tip, 0.68f), radius}, {tip, 0}}, 5, MeshBuilder::Ends::Capped,
           kForward);
}

/// The stone tower that every kind stands on.
void Keep(Sketch& s, float height, Color livery, int level) {
    s.color = kDarkStone;
    s.Lathe({{1.48f, 0}, {1.44f, 0.3f}, {1.25f, 0.45f}}, kSides);
    s.color = kStone;
    // Rounding up keeps a course at 0.5 or less while the courses still fill the height exactly:
    // 2.1 / 0.5 = 4.2 gives 5 courses of 0.42.
    const int courses = CeilToInt(height / 0.5f);
    for (int course = 0; course < courses; ++course) {
        const float low = height * course / courses;
        // The wall leans in from 1.22 to 1.02. Each course starts 0.04 narrower than its widest
        // line, which leaves a groove at the joints.
        const float radius = Lerp(1.22f, 1.02f, low / height);
        s.Lathe({{radius - 0.04f, low}, {radius, low + 0.08f}, {radius - 0.02f, low + height / courses}}, kSides,
                MeshBuilder::Ends::Open);
    }
    Around(s, kSides, 22.5f, [&](int) { s.Box({0, height + 0.12f, 1.15f}, {0.55f, 0.45f, 0.26f}); });
    s.Mottle(0.1f);
    s.color = livery;
    s.Lathe({{1.05f, height - 0.5f}, {1.4f, height - 0.25f}, {1.4f, height - 0.05f}, {0, height - 0.04f}}, kSides);
    // Level 0 stops at the bare keep; banners start at level 1 and the crystals on the battlements
    // at level 2.
    if (level == 0) return;
    Around(s, 4, 0, [&](int) {
        const float top = height - 0.3f;
        // The floor of 0.45 is where the stone foot ends. A squat keep at level 1 needs it: 1.75 -
        // 0.3 - 1.5 = -0.05 would put the banner's point below the ground.
        const float bottom = std::max(top - 1.5f, 0.45f);
        // 1.26 brings the banner just outside the wall, whose radius is 1.22 at most.
        s.transform = s.transform * Transform{.position = {0, 0, 1.26f}};
        s.color = livery;
        s.Extrude({{-0.36f, top}, {0.36f, top}, {0.36f, bottom + 0.25f}, {0, bottom}, {-0.36f, bottom + 0.25f}}, 0.08f);
        s.color = kGoldColor;
        // One pip for each level above the first, so level 2 shows two, 0.36 apart.
        for (int pip = 0; pip < level; ++pip)
            s.Icosphere({0, top - 0.35f - 0.36f * pip, 0.04f}, {0.16f, 0.16f, 0.07f}, 0);
    });
    if (level == 2)
        Around(s, kSides, 22.5f, [&](int) {
            // The same 22.5 degree start as the battlements sets a crystal on each of them. The
            // colour is still the gold that the pips left behind.
            Crystal(s, {0, height + 0.3f, 1.15f}, {0, height + 0.75f, 1.22f}, 0.16f);
        });
}

void Ballista(Sketch& s, int level) {
    s.color = kWood;
    s.Lathe({{0.6f, 0}, {0.3f, 0.2f}, {0.25f, 0.7f}}, 6);
    s.Box({0, 0.8f, 0.1f}, {0.36f, 0.26f, 2.4f});
    // Only the +x arm is drawn between here and MirrorX, which supplies the other one. The stock
    // and the bolt lie on the centre line and so stay outside that stretch.
    const auto side = s.Here();
    // One bow for level 0, three for level 2. The third sits at z = 1 - 0.72 = 0.28 and reaches
    // 1.25 to the side instead of 1.55.
    for (int bow = 0; bow <= level; ++bow) {
        const float z = 1 - 0.36f * bow;
        const Vec3 tip{1.55f - 0.15f * bow, 0.95f, z - 0.75f};
        s.color = kWood.Shaded(1.25f);
        s.Tube({{Vec3(0, 0.85f, z), 0.17f}, {Vec3(0.85f, 0.9f, z - 0.15f), 0.14f}, {tip, 0.07f}}, 5);
        s.color = Fittings(level);
        s.Icosphere(tip, Vec3(0.14f), 0);
        s.color = kWhite;
        // All the strings meet at one point, right at the tail of the bolt.
        s.Pole(tip, {0, 0.98f, -0.85f}, 0.035f, 0.035f);
    }
    s.MirrorX(side);
    s.Pole({0, 1.02f, -0.85f}, {0, 1.02f, 1.3f}, 0.06f, 0.06f);
    s.color = Fittings(level);
    s.Tube({{Vec3(0, 1.02f, 1.25f), 0.22f}, {Vec3(0, 1.02f, 1.85f), 0}}, 4);
}

void Mortar(Sketch& s, int level) {
    s.color = kWood;
    s.Lathe({{0.95f, 0}, {0.9f, 0.25f}}, kSides);
    for (const float x : {-0.72f, 0.72f}) s.Box({x, 0.55f, 0}, {0.22f, 0.8f, 0.95f});
    // Set only after the base and the cheeks, which must stay upright; from here on all shapes
    // tilt with the barrel and grow with it, by 1.13 at level 1 and 1.26 at level 2.
    s.transform = {{0, 0.65f, -0.1f}, Euler(38, 0), Vec3(1 + 0.13f * level)};
    s.color = level == 0 ? kIron : Color::Hex(level == 1 ? 0xb0682e : 0x8c2f3a);
    s.Lathe({{0, -0.55f}, {0.48f, -0.38f}, {0.64f, 0.05f}, {0.54f, 0.7f}, {0.54f, 1.2f}}, 10);
    s.color = level == 0 ? kDarkStone : kGoldColor;
    s.Lathe({{0.6f, 0.25f}, {0.68f, 0.33f}, {0.58f, 0.45f}}, 10);
    s.Lathe({{0.54f, 1.05f}, {0.7f, 1.2f}, {0.66f, 1.38f}}, 10);
    s.color = Color::Hex(0x1c1420);
    // Ends at 1.4, a touch above the rim's 1.38, so the dark disc shows as the mouth of the
    // barrel.
    s.Lathe({{0.48f, 1.3f}, {0.48f, 1.4f}}, 10);
}

void Frost(Sketch& s, int level) {
    s.color = kIce;
    Crystal(s, {}, {0, 2.6f + 0.6f * level, 0}, 0.58f + 0.07f * level);
    // The count is even at each level (4, 6, 8), so tall and short shards alternate right round
    // the ring.
    Around(s, 4 + 2 * level, 0, [&](int i) {
        Crystal(s, {0, 0, 0.4f}, {0, 1.2f + 0.3f * level + 0.4f * (i % 2), 1.15f}, 0.3f);
    });
    s.Fade(Color::Hex(0x3f8fe8), Color::Hex(0xeafcff, 0.6f), {0, 2.6f});
    s.Mottle(0.1f);
}

void Hoard(Sketch& s, int level) {
    const float heap = 0.75f + 0.3f * level;
    s.color = kGoldColor;
    s.Lathe({{1.05f, 0}, {0.75f, heap * 0.55f}, {0, heap}}, 9);
    Around(s, 12 + 5 * level, 0, [&](int) {
        const float out = s.random.Between(0.25f, 0.95f);
        // Coins farther out lie lower, to follow the heap's slope: at level 0 from about 0.71 high
        // near the middle down to 0.19 at the edge.
        s.transform = s.transform * Transform{{0, heap * (1.2f - out), out}, Euler(s.random.Between(0, 60), 0)};
        s.Lathe({{0.24f, 0}, {0.24f, 0.08f}}, 6);
    });
    s.Mottle(0.16f);
    const float size = 0.5f + 0.12f * level;
    s.color = Color::Hex(level == 0 ? 0x3fe08a : level == 1 ? 0x4fb0ff : 0xff4f9a, 0.6f);
    s.transform = {.position = {0, heap + 0.3f, 0}, .scale = Vec3(size)};
    s.Lathe({{0, 0}, {1, 1.2f}, {0.6f, 1.7f}}, 6);
}

void Starfall(Sketch& s) {
    s.color = kDarkStone;
    Around(s, 3, 0, [&](int) {
        s.Tube({{Vec3(0, 0, 0.7f), 0.3f},
                {Vec3(0, 1, 1.05f), 0.24f},
                {Vec3(0, 1.9f, 0.85f), 0.14f},
                {Vec3(0, 2.5f, 0.35f), 0}},
               5, MeshBuilder::Ends::Capped, kRight);
    });
    s.color = kStarlight.WithAlpha(0.35f);
    s.Icosphere({0, 1.4f, 0}, Vec3(0.62f));
    s.color = kGoldColor;
    s.transform = {{0, 1.4f, 0}, Euler(20, 0)};
    // The profile ends on the point it began with, so the band is closed and needs no caps.
    s.Lathe({{0.78f, 0}, {0.9f, -0.06f}, {0.9f, 0.06f}, {0.78f, 0}}, 14, MeshBuilder::Ends::Open);
}

void Head(Sketch& s, TowerKind kind, int level) {
    switch (kind) {
        case TowerKind::Ballista: return Ballista(s, level);
        case TowerKind::Mortar: return Mortar(s, level);
        case TowerKind::Frost: return Frost(s, level);
        case TowerKind::Hoard: return Hoard(s, level);
        case TowerKind::Starfall: return Starfall(s);
        case TowerKind::Roost: s.transform.scale = Vec3(0.17f); return SceneryShapes::Nest(s);
    }
}

// A fresh Sketch for each mesh keeps colours and transforms from leaking from one into the next.
MeshPtr Draw(const std::function<void(Sketch&)>& draw) {
    Sketch sketch(0, false);
    draw(sketch);
    return sketch.Build();
}

/// A hatchling, then its mother, then a grand old dragon.
void AddRoostingDragon(Object& turret, int level) {
    Object& dragon = turret.CreateChild("Roosting Dragon", {0, 0.1f, 0});
    DragonLook look = level == 0 ? HatchlingLook() : RosterLooks().front().look;
    // The hatchling keeps its own shape but wears the colours of the first dragon in the roster,
    // so all three levels look like one family. The roster must not be empty.
    look.colors = RosterLooks().front().look.colors;
    if (level == 2) look.horns = DragonLook::Horns::Crown;
    dragon.SetLocalScale(0.34f + 0.05f * level);
    DragonModel::AddTo(dragon, look).inCrowd = true;
}

}  // namespace

TowerModel AddTowerModel(Object& root, TowerKind kind, int level) {
    static std::map<std::pair<TowerKind, int>, std::pair<MeshPtr, MeshPtr>> drawn;
    // Looking up a new pair inserts two empty meshes. Both are filled together below, so testing
    // `keep` alone is enough. Later calls, such as the one for a placement ghost, reuse the meshes
    // and add only new objects.
    auto& [keep, head] = drawn[{kind, level}];
    const float height = KeepHeight(kind, level);
    if (!keep) {
        keep = Draw([&](Sketch& s) { Keep(s, height, kLiveries[static_cast<int>(kind)], level); });
        head = Draw([&](Sketch& s) { Head(s, kind, level); });
    }
    Object& model = root.CreateChild("Model");
    model.SetLocalScale(kind == TowerKind::Starfall ? Vec3(1.9f) : Vec3(1.05f, 1.2f, 1.05f));
    model.Add<MeshRenderer>(keep);
    Object& turret = model.CreateChild("Turret", kUp * height);
    // Cancels the model's uneven scale, so the head is 1.25 times its drawn size in all directions
    // instead of stretched upwards. Starfall's scale is even, and its head simply inherits the
    // 1.9.
    if (kind != TowerKind::Starfall) turret.SetLocalScale(1.25f / model.LocalScale());
    turret.Add<MeshRenderer>(head, Material{.rim = 0.2f, .gloss = 0.4f});
    if (kind == TowerKind::Roost) AddRoostingDragon(turret, level);
    return {turret, kind == TowerKind::Starfall   ? Vec3(0, 2.2f, 0)
                    : kind == TowerKind::Ballista ? Vec3(0, 1, 1.6f)
                                                  : Vec3(0, 1.7f, 1)};
}

MeshPtr TileMesh() {
    return Draw([](Sketch& s) {
        // Taken as a corner radius, this gives sides of about 0.66 × 1.41 = 0.93 of a cell, which
        // leaves a thin joint between neighbours.
        const float corner = Island::kCell * 0.66f;
        s.transform.rotation = YawRotation(45);
        s.Lathe({{corner, 0}, {corner - 0.14f, 0.07f}}, 4);
    });
}

MeshPtr PlinthMesh() {
    return Draw([](Sketch& s) {
        s.color = kDarkStone;
        s.Lathe({{2.2f, -0.1f}, {2.1f, 0.04f}}, 12);
        s.color = kStone;
        s.Lathe({{1.7f, 0}, {1.6f, 0.1f}}, kSides);
        Around(s, 12, 15, [&](int) { s.Box({0, 0.05f, 2.3f}, {1, 0.4f, 0.5f}); });
        s.Mottle(0.12f);
    });
}

MeshPtr RangeDiscMesh() {
    constexpr int kSegments = 64;
    // The radius ends at 0.5, so the scale to apply is twice the range. The jump in alpha from
    // 0.36 to 0.95 within 0.003 makes the rim crisp.
    constexpr std::pair<float, float> kRadiusAndAlpha[] = {
        {0, 0.08f}, {0.4f, 0.14f}, {0.485f, 0.36f}, {0.488f, 0.95f}, {0.5f, 0.95f}};
    std::vector<MeshBuilder::Ring> rings;
    for (const auto& [radius, alpha] : kRadiusAndAlpha) {
        MeshBuilder::Ring& ring = rings.emplace_back();
        // Runs to 64 inclusive: the last point repeats the first and closes the circle.
        for (int i = 0; i <= kSegments; ++i)
            ring.emplace_back(OnCircle(360.0f * i / kSegments, radius), kWhite.WithAlpha(alpha));
    }
    return Draw([&](Sketch& s) { s.Sheet(rings); });
}

MeshPtr CannonballMesh() {
    return Draw([](Sketch& s) {
        s.color = kIron;
        s.Icosphere({}, Vec3(0.42f));
    });
}

MeshPtr ClutchMesh() {
    return Draw([](Sketch& s) {
        s.smooth = true;
        Around(s, 3, 20, [&](int i) {
            // Three colours for three eggs; a larger count above would read past the array.
            s.color = std::array{Color::Hex(0x4fd6c0), kGoldColor, Color::Hex(0xff8fa8)}[i];
            s.transform = s.transform * Transform{{0, 0.1f, 0.85f}, Euler(12, 0)};
            s.Lathe({{0, 0}, {0.55f, 0.15f}, {0.82f, 0.65f}, {0.76f, 1.25f}, {0.42f, 1.85f}, {0, 2.05f}}, 10);
        });
    });
}

}  // namespace vandrel::TowerDefense
