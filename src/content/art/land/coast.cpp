/*
 * Shapes the rim of a land and closes it off. Bluffs and Hem bend terrain heights down to the
 * beach's height near the outline; MakeBeach then sweeps sand and surf outwards from that same
 * outline, and BuildWalls fences it with box colliders. All of them walk the closed outline in
 * pairs of corners, and its anticlockwise order decides which way is out. Terrain and sand meet
 * without a step because both stand at kBeachHeight on the outline.
 */
#include "content/art/land/coast.h"

#include "engine/math/noise.h"
#include "engine/physics/collider.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_builder.h"
#include "game/core/open_world_placement.h"

namespace vandrel {
namespace {

constexpr float kBluffWidth = 30;
constexpr float kDeepestBay = 62;
constexpr float kHemWidth = 12;

constexpr float kBeachStep = 20;
constexpr std::size_t kStepsPerStretch = 40;
constexpr Range kBeachWidth{14, 105};
/// The beach in section: the share of its width, and the height there.
constexpr std::array<Vec2, 3> kBeachProfile{{{0, Coast::kBeachHeight}, {0.7f, 2.6f}, {1.04f, 0}}};
// The sand's last slope has dropped to 2.6 * 0.04 / 0.34 = 0.31 at the full beach width, so the
// surf's sheet meets it almost exactly there.
constexpr float kSurfHeight = 0.3f;

constexpr float kCeilingHeight = 530;
constexpr float kWallThickness = 60;

/// A place on the outline, and the way that the beach runs out from it.
struct Station {
    Vec2 point;
    Vec2 outward;
};

Vec2 OutwardOf(Vec2 from, Vec2 to) { return Normalize(Vec2(to.y - from.y, from.x - to.x)); }

/// The distance to the outline, less towards a corner, so that capes come out round.
float Inland(std::span<const Vec2> outline, Vec2 point) {
    // Where two sides are equally far, the full 80 / 4 = 20 is taken off: 50 and 50 give 30. Sides
    // whose distances differ by 80 or more don't affect each other. The result can fall below 0 at
    // a corner.
    constexpr float kRounding = 80;
    float nearest = kInfinity;
    for (std::size_t side = 0; side + 1 < outline.size(); ++side) {
        const float distance = Landforms::DistanceToPath(point, outline.subspan(side, 2));
        nearest = std::min(nearest, distance) -
                  Square(InverseLerp(kRounding, 0, std::abs(nearest - distance))) * kRounding / 4;
    }
    return nearest;
}

/// Near a corner the stations lean towards its bisector, which rounds a cape and keeps a bay from folding over.
std::vector<Station> Stations(std::span<const Vec2> outline) {
    constexpr float kLeanDistance = 200;
    const std::size_t sides = outline.size() - 1;
    // Wraps round the outline. The side before is asked for as side + sides - 1, since side - 1
    // would underflow at 0.
    const auto outwardOf = [&](std::size_t side) {
        return OutwardOf(outline[side % sides], outline[side % sides + 1]);
    };
    std::vector<Station> stations;
    for (std::size_t side = 0; side < sides; ++side) {
        const float length = Distance(outline[side], outline[side + 1]);
        const float reach = std::min(kLeanDistance, length);
        // Rounding up keeps steps at 20 or less: a side of 50 gets 3 of 16.7. The side's end is
        // left to the next side, which starts with it.
        const int steps = CeilToInt(length / kBeachStep);
        for (int step = 0; step < steps; ++step) {
            const float along = length * step / steps;
            const Vec2 lean = outwardOf(side + sides - 1) * InverseLerp(reach, 0, along) +
                              outwardOf(side + 1) * InverseLerp(reach, 0, length - along);
            stations.push_back(
                {Lerp(outline[side], outline[side + 1], along / length), Normalize(outwardOf(side) + lean)});
        }
    }
    // Repeats the first station so that the last stretch closes the ring.
    stations.push_back(stations.front());
    return stations;
}

// Depends on the station's point alone, so sand and surf agree on the waterline and neighbouring
// stretches meet.
float WidthAt(const Station& station) {
    return kBeachWidth.At(0.42f + 0.9f * FractalNoise(station.point / 190.0f, 3, 51));
}

MeshBuilder::Ring SurfSection(const Station& station) {
    const Color shallow = Sea{}.shallow;
    const auto at = [&](float offshore, Color color) {
        return MeshBuilder::Point(FromXZ(station.point + station.outward * (WidthAt(station) + offshore), kSurfHeight),
                                  color);
    };
    // The foam starts 1 m inside the waterline, under the rising sand, so no gap opens between
    // them.
    return {at(-1, kWhite), at(6, Lerp(shallow, kWhite, 0.3f)), at(62, shallow.WithAlpha(0))};
}

MeshPtr Sweep(std::span<const Station> stations, const std::function<MeshBuilder::Ring(const Station&)>& section) {
    std::vector<MeshBuilder::Ring> rows;
    std::transform(stations.rbegin(), stations.rend(), std::back_inserter(rows), section);
    MeshBuilder builder;
    builder.Sheet(rows);
    return builder.Build();
}

MeshBuilder::Ring SandSection(const Station& station, const GroundPaint& paint) {
    const float width = WidthAt(station);
    // Painted as flat ground at the outline, so that the sand takes on the colour of the terrain
    // it touches.
    const Color sand = paint(FromXZ(station.point, Coast::kBeachHeight), kUp);
    MeshBuilder::Ring section;
    for (const Vec2& step : kBeachProfile) {
        const Color wet = sand.Shaded(Lerp(0.86f, 1, step.y / 3));
        section.emplace_back(FromXZ(station.point + station.outward * width * step.x, step.y), wet);
    }
    return section;
}

void AddBlock(Object& parent, std::string name, const Bounds& box) {
    parent.CreateChild(std::move(name), box.Center()).AddWith<BoxCollider>([&](BoxCollider& c) {
        c.size = box.Size();
    });
}

}  // namespace

// Needs at least one corner, as front() of an empty vector is undefined.
Coast::Coast(std::vector<Vec2> corners) : outline(std::move(corners)) { outline.push_back(outline.front()); }

float Coast::Bluffs(Vec2 point, float height) const {
    const float inland = Inland(outline, point);
    // The upper tier is full by 62 + 18 + 7 + 12.6 = 99.6 m at most, if Noise stays within 1, so
    // past 122 m the height would come out unchanged anyway.
    if (inland > kDeepestBay + 2 * kBluffWidth) return height;
    const float bay = kDeepestBay * Square(Clamp01(0.45f + FractalNoise(point / 150.0f, 3, 41)));
    const auto tier = [&](float from, int seed) {
        const float foot = bay + from * kBluffWidth + 7 * Noise(point / 27.0f, seed);
        return SmoothStep(foot, foot + 0.42f * kBluffWidth, inland);
    };
    // Two half-height steps with a ledge between. With noise at 0 the bay is 12.6 m deep, and land
    // of 40 m climbs to 23 m by 25.2 m inland, rests until 30.6 m and is full at 43.2 m.
    return Lerp(kBeachHeight, height, (tier(0, 44) + tier(0.6f, 45)) / 2);
}

float Coast::Hem(Vec2 point, float height) const {
    // Uses the plain distance, not the rounded one, so the height is exactly the beach's on the
    // outline itself.
    return Lerp(kBeachHeight, height, SmoothStep(Landforms::DistanceToPath(point, outline) / kHemWidth));
}

std::vector<BeachStretch> Coast::MakeBeach(const GroundPaint& paint) const {
    const std::vector<Station> stations = Stations(outline);
    std::vector<BeachStretch> stretches;
    for (std::size_t first = 0; first + 1 < stations.size(); first += kStepsPerStretch) {
        // One station more than the steps, so each stretch ends on the row where the next begins.
        const std::span part(&stations[first], std::min(kStepsPerStretch + 1, stations.size() - first));
        stretches.push_back({.sand = Sweep(part, [&](const Station& station) { return SandSection(station, paint); }),
                             .surf = Sweep(part, SurfSection)});
    }
    return stretches;
}

void Coast::BuildWalls(Object& parent) const {
    // A gap between the land and its walls keeps rays at the very edge from taking a wall for ground.
    constexpr float kGap = 0.25f;
    Bounds sky;
    for (std::size_t side = 0; side + 1 < outline.size(); ++side) {
        const Vec2 outward = OutwardOf(outline[side], outline[side + 1]);
        const Vec2 along = Normalize(outline[side + 1] - outline[side]);
        Bounds wall;
        // A wall is the box between two opposite corners, which fits only sides along x or z.
        wall.Add(FromXZ(outline[side] + (outward + along) * kGap, -kWallThickness));
        wall.Add(FromXZ(outline[side + 1] + outward * kWallThickness - along * kGap, kCeilingHeight + kWallThickness));
        AddBlock(parent, "Soft Wall", wall);
        sky.Add(wall);
    }
    // `sky` has gathered the walls' bounds; raising its floor leaves a slab as thick as the walls
    // reach above the ceiling.
    sky.min.y = kCeilingHeight;
    AddBlock(parent, OpenWorldPlacement::kCeilingName, sky);
}

}  // namespace vandrel
