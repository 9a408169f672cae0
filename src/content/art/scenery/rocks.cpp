#include "content/art/land/ground_palette.h"
#include "content/art/scenery/scenery_shapes.h"
#include "engine/math/noise.h"

namespace vandrel::SceneryShapes {
namespace {

constexpr Color kGreyFoot = Color::Hex(0x5c6470);
constexpr Color kGreyTip = Color::Hex(0xc9c9c4);
constexpr Color kMoss = Color::Hex(0x6aa346);
constexpr Color kSnow = Color::Hex(0xf4f8ff);
constexpr Color kColdStone = Color::Hex(0x66749a);
/// How far a tall rock reaches into the ground, so that it can stand on a slope.
constexpr float kRoot = -14;

/// A ring that rises less than this share of the column's height over the one below it is the inner edge of a ledge.
constexpr float kLedgeRise = 0.03f;

bool IsLedge(const std::vector<Vec2>& profile, std::size_t level) {
    return level > 0 && profile[level].y - profile[level - 1].y < kLedgeRise * profile.back().y;
}

/// Rings of (radius, height) with fluted sides, bending `lean` metres towards +z at the top. The far form drops rings,
/// or, given `farSides`, keeps them all, so that ledges stay, and has fewer sides instead. Further off still, where a
/// ledge is a pixel deep or less, the plainest form leaves out the inner edge of each ledge.
void Column(Sketch& s, const std::vector<Vec2>& profile, int sides, float fluting, float lean = 0, int farSides = 0) {
    if (s.far && farSides > 0) sides = farSides;
    std::vector<MeshBuilder::Ring> rings;
    for (std::size_t level = 0; level < profile.size(); ++level) {
        if (s.far && farSides == 0 && level % 2 == 1 && level + 1 < profile.size()) continue;
        if (s.level > 1 && IsLedge(profile, level)) continue;
        const float up = Clamp01(profile[level].y / profile.back().y);
        MeshBuilder::Ring& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float flute = 2 * Hash01(side, 0, s.variant) - 1 + 0.5f * (Hash01(side, level + 1, s.variant) - 0.5f);
            const Vec3 out = OnCircle(360.0f * side / sides, profile[level].x * (1 + fluting * flute));
            ring.push_back(out + Vec3(0, profile[level].y, lean * Square(up)));
        }
    }
    s.Loft(rings);
}

/// Gives each course of a column one colour of the desert's strata.
void Stratify(Sketch& s, const std::vector<Vec2>& profile) {
    s.RecolorFaces([&](Vec3 center, Vec3, Color) {
        const auto course = std::ranges::count_if(profile, [&](Vec2 ring) { return ring.y < center.y - 0.01f; });
        return kRedStrata[(course + s.variant) % kRedStrata.size()];
    });
    s.Mottle(0.04f);
}

/// Lays moss or snow on the faces that look up.
void Cover(Sketch& s, Color cover, float minUpness) {
    s.Recolor([&](Vec3, Vec3 normal, Color old) { return normal.y > minUpness ? cover : old; });
}

void Boulder(Sketch& s, Color foot, Color top) {
    const Vec3 radii = s.Pick<Vec3>({{1.7f, 1.9f, 1.5f}, {2.5f, 1.4f, 1.8f}, {2.0f, 1.7f, 2.1f}});
    if (s.far) {
        // One lump over the room that the three take, so that the rock keeps its breadth.
        s.Lump(kUp * 0.5f + radii * Vec3(0.25f, 0, -0.18f), radii * Vec3(1.25f, 1, 1.18f));
    } else {
        s.Lump(kUp * 0.5f, radii);
        s.Lump({radii.x, 0, 0.8f}, radii * 0.5f);
        s.Lump({-0.9f, 0, -radii.z}, radii * 0.36f);
    }
    s.Roughen(Vec3(0.2f));
    s.Fade(foot, top, {-0.3f, radii.y});
    s.Mottle(0.06f);
}

/// The courses of a fang, from its root to its broken tip: each steps in from the one below at a ledge that catches the
/// light, so that the outline climbs in tiers instead of running straight like a cone's.
std::vector<Vec2> FangProfile(float height, float radius) {
    return {{radius * 1.5f, kRoot},           {radius * 1.25f, 1},
            {radius * 1.05f, height * 0.14f}, {radius * 0.84f, height * 0.155f},
            {radius * 0.78f, height * 0.34f}, {radius * 0.6f, height * 0.355f},
            {radius * 0.55f, height * 0.56f}, {radius * 0.4f, height * 0.575f},
            {radius * 0.34f, height * 0.76f}, {radius * 0.2f, height * 0.775f},
            {radius * 0.12f, height * 0.92f}, {0, height}};
}

/// Splinters that lean out from a fang's foot, so that it stands as a cluster.
void Splinters(Sketch& s, float height, float radius) {
    const int count = s.far ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        const float bearing = 130.0f + 110.0f * i + 40.0f * s.variant;
        const float share = i == 0 ? 0.42f : 0.28f;
        s.transform.position = OnCircle(bearing, radius * 0.95f);
        s.transform.rotation = FromToRotation(kUp, Normalize(kUp + OnCircle(bearing, 0.3f)));
        const float tall = height * share;
        const float wide = radius * 0.5f;
        Column(s,
               {{wide * 1.5f, kRoot},
                {wide * 1.2f, 1},
                {wide * 0.9f, tall * 0.3f},
                {wide * 0.65f, tall * 0.32f},
                {wide * 0.45f, tall * 0.65f},
                {0, tall}},
               5, 0.3f, 0, 4);
    }
    s.transform = {};
}

/// A tall tooth of rock that bends a quarter of its height towards +z, with splinters at its foot.
void Tooth(Sketch& s, float height, float radius) {
    Column(s, FangProfile(height, radius), 7, 0.3f, height * 0.24f, 5);
    Splinters(s, height, radius);
    s.Roughen(Vec3(radius * 0.12f, height * 0.006f, radius * 0.12f));
}

}  // namespace

void RedRock(Sketch& s) { Boulder(s, Color::Hex(0x9c4a32), Color::Hex(0xdd8a54)); }

void GreyRock(Sketch& s) {
    Boulder(s, kGreyFoot, Color::Hex(0xa9adae));
    Cover(s, kMoss, 0.88f);
}

void SnowRock(Sketch& s) {
    Boulder(s, kColdStone.Shaded(0.8f), kColdStone.Shaded(1.2f));
    Cover(s, kSnow, 0.55f);
}

void Butte(Sketch& s) {
    std::vector<Vec2> profile{{44, kRoot}, {29, 4},     {19, 15},    {17.5f, 26}, {17.8f, 30}, {16, 42},
                              {16.4f, 45}, {14.5f, 56}, {14.8f, 58}, {13.2f, 64}, {10, 65.5f}};
    for (Vec2& ring : profile) ring *= s.Pick<Vec2>({{1, 1}, {0.8f, 1.1f}, {1.2f, 0.78f}});
    Column(s, profile, 11, 0.26f);
    // Lower stumps against its flanks share its courses, and break up its outline.
    for (int stump = 0; stump < 2; ++stump) {
        std::vector<Vec2> lower(profile.begin(), profile.begin() + 5 + 2 * stump);
        for (Vec2& ring : lower) ring.x *= 0.6f - 0.14f * stump;
        s.transform.position = OnCircle(stump * 150.0f, profile[2].x * 1.05f);
        Column(s, lower, 6, 0.26f);
    }
    Stratify(s, profile);
}

void Hoodoo(Sketch& s) {
    std::vector<Vec2> profile{{8, kRoot / 2}, {4.6f, 2},  {3.3f, 7},     {3.7f, 10}, {2.4f, 14},
                              {1.7f, 18.5f},  {4.2f, 20}, {3.9f, 22.5f}, {1.8f, 24}};
    for (Vec2& ring : profile) ring *= s.Pick<Vec2>({{1, 1}, {1.15f, 0.7f}, {0.9f, 1.25f}});
    Column(s, profile, 6, 0.18f, 1.5f);
    Stratify(s, profile);
}

void Arch(Sketch& s) {
    constexpr int kSegments = 12;
    constexpr float kBand = 6.5f;
    const float height = s.Pick({42.0f, 30.0f});
    std::vector<MeshBuilder::Joint> path{{Vec3(33, kRoot, 0), 14}};
    for (int i = 0; i <= kSegments; ++i) {
        const float angle = kPi * i / kSegments;
        const float rise = std::pow(std::abs(std::sin(angle)), 0.75f);
        path.push_back(
            {Vec3(30 * std::cos(angle), height * rise, 0), Lerp(10, 4.2f, rise) + 1.2f * std::cos(angle), 1.25f});
    }
    path.push_back({Vec3(-33, kRoot, 0), 12});
    s.Tube(path, 6, MeshBuilder::Ends::Open, kForward);
    s.Roughen(Vec3(1.1f));
    s.RecolorFaces([](Vec3 center, Vec3, Color) { return StratumAt(kRedStrata, center.y / kBand); });
    s.Mottle(0.04f);
}

void Fang(Sketch& s) {
    const float height = s.Pick({58.0f, 44.0f, 66.0f});
    Tooth(s, height, s.Pick({10.0f, 10.0f, 9.0f}));
    s.Fade(kGreyFoot, kGreyTip, {0, height * 0.85f});
    s.Mottle(0.07f);
    Cover(s, kMoss, 0.7f);
}

/// Banded like the mesas it was broken from.
void RedFang(Sketch& s) {
    constexpr float kBand = 3.2f;
    const float height = s.Pick({34.0f, 27.0f});
    Tooth(s, height, 5.5f);
    s.RecolorFaces([&](Vec3 center, Vec3, Color) {
        const Color band = StratumAt(kRedStrata, center.y / kBand + 0.4f * s.variant);
        return Lerp(Color::Hex(0x4a2630), band, SmoothStep(-2.0f, height * 0.3f, center.y));
    });
    s.Mottle(0.05f);
}

void GreatFang(Sketch& s) {
    constexpr float kLean = 26;
    // It curves up to the origin, so that its top stands over the place where it is put.
    s.transform.position.z = -kLean;
    Column(s,
           {{46, kRoot},
            {35, 4},
            {30, 16},
            {30.5f, 28},
            {26, 34},
            {26, 50},
            {22.5f, 57},
            {22.5f, 72},
            {19, 79},
            {18.5f, 94},
            {15.5f, 101},
            {14.5f, 112},
            {13.5f, 122},
            {11.5f, 125}},
           11, 0.22f, kLean);
    s.Roughen({1.3f, 1.5f, 1.3f});
    for (const Vec3& shard : {Vec3(26, 62, 6), Vec3(-24, 44, 14), Vec3(-12, 76, -20)}) {
        s.Tube({{WithY(shard, kRoot) * 0.8f, 15}, {shard * Vec3(1, 0.55f, 1), 10}, {shard * Vec3(1.2f, 1, 1.2f), 0}}, 5,
               MeshBuilder::Ends::Open, kForward);
    }
    s.transform = {};
    // The splinters that the break left standing.
    for (const Vec3& tip : {Vec3(7, 154, 15), Vec3(-9, 140, 10), Vec3(13, 135, -3)}) {
        s.Tube({{WithY(tip * 0.3f, 100) - kForward * 6.0f, 9}, {WithY(tip * 0.68f, 123), 5.5f}, {tip, 0}}, 5,
               MeshBuilder::Ends::Open, kForward);
    }
    s.Fade(kGreyFoot, kGreyTip, {0, 140});
    s.Mottle(0.09f);
    Cover(s, kMoss, 0.62f);
}

void Crag(Sketch& s) {
    std::vector<Vec2> profile{{20, kRoot * 5}, {14, 0}, {12, 13}, {12.5f, 21}, {10.5f, 29}, {9.5f, 34}, {5, 36.5f}};
    for (Vec2& ring : profile) ring *= s.Pick<Vec2>({{1, 1}, {1.3f, 0.7f}, {0.8f, 1.25f}});
    Column(s, profile, 7, 0.26f, 2);
    for (int i = 0; i < 2 && !s.far; ++i) s.Lump(OnCircle(i * 140.0f, profile[1].x * 0.9f), Vec3(8, 15 - 6 * i, 8));
    s.Fade(Color::Hex(0x7c7f86), Color::Hex(0xcfc6b2), {0, profile.back().y});
    s.Mottle(0.07f);
    Cover(s, kMoss, 0.6f);
}

void IceShard(Sketch& s) {
    constexpr int kCrystals = 4;
    for (int i = 0; i < kCrystals; ++i) {
        const float length = i == 0 ? 13 : s.random.Between(5, 9);
        const Vec3 foot = OnCircle(i * 120.0f, i == 0 ? 0 : 1.6f) - kUp * 1.5f;
        const Vec3 way = Normalize(kUp + Flat(foot) * 0.33f + kRight * 0.12f);
        s.Tube({{foot, length * 0.1f}, {foot + way * length * 0.75f, length * 0.15f}, {foot + way * length, 0}}, 5,
               MeshBuilder::Ends::Open, kForward);
    }
    // Part of the colour glows, as if the light came through.
    s.Fade(Color::Hex(0x2f8fe0, 0.7f), Color::Hex(0xb8f2ff, 0.7f), {0, 10});
    s.Mottle(0.1f);
}

void SnowPeak(Sketch& s) {
    Column(s, {{84, kRoot}, {68, 14}, {54, 44}, {43, 70}, {32, 102}, {22, 128}, {11, 158}, {0, 190}}, 11, 0.26f, 10);
    s.Roughen({3, 6, 3});
    s.RecolorFaces([](Vec3 center, Vec3 normal, Color) {
        return Lerp(kColdStone.Shaded(0.95f + center.y / 400), kSnow,
                    SmoothStep(0.4f, 0.85f, 0.7f * normal.y + center.y / 210));
    });
    s.Mottle(0.04f);
}

}  // namespace vandrel::SceneryShapes
