/*
 * Plans each ring course as a random walk over the terrains. An attempt draws a start on the
 * terrain that the index selects, drops it when it crowds another start, and otherwise wanders on
 * from there, first heading roughly for the middle of the world. All draws come from one
 * generator, so adding, removing or reordering a draw changes the courses that follow.
 */
#include "game/world/explore/ring_course_plan.h"

#include <algorithm>

namespace vandrel {
namespace {

constexpr int kAttempts = 40;
// The spread is given in radians and converted: about 46 degrees to either side.
constexpr float kHeadingSpread = Degrees(0.8f);
constexpr float kHeightStep = 15;

Vec2 WorldCenter(const TerrainList& terrains) {
    Vec2 sum{};
    float total = 0;
    for (const Terrain* terrain : terrains) {
        sum += terrain->Area().Center() * OpenWorldPlacement::AreaOf(*terrain);
        total += OpenWorldPlacement::AreaOf(*terrain);
    }
    // Weighted by area: a terrain of area 3 at x = 0 and one of area 1 at x = 400 put the middle
    // at x = 100.
    return sum / total;
}

/// Wanders from a start towards the middle of the world. Empty when it comes too near the edge.
std::vector<Vec3> Wander(const RingCourseLayout& layout, const TerrainList& terrains, SeededRandom& random,
                         Vec3 probe) {
    const Vec2 inwards = WorldCenter(terrains) - XZ(probe);
    float heading = Degrees(std::atan2(inwards.y, inwards.x)) + random.Between(-kHeadingSpread, kHeadingSpread);
    const Range heights = layout.heightAboveGround;
    float height = random.In(heights);

    std::vector<Vec3> points;
    // Runs once more than the ring count, for the start ring: 12 rings give 13 points.
    for (int i = 0; i <= layout.ringsPerCourse; ++i) {
        const auto ground = OpenWorldPlacement::GroundHeight(terrains, probe, layout.edgeMargin);
        if (!ground) return {};
        points.push_back(WithY(probe, *ground + height));
        heading += random.Between(-layout.maxTurn, layout.maxTurn);
        height = Clamp(height + random.Between(-kHeightStep, kHeightStep), heights.min, heights.max);
        probe += OnCircle(heading, layout.ringSpacing);
    }
    return points;
}

}  // namespace

std::vector<Vec3> PlanRingCourse(const RingCourseLayout& layout, const TerrainList& terrains, SeededRandom& random,
                                 int index, std::span<const Vec3> otherStarts) {
    const TerrainList largestFirst = OpenWorldPlacement::LargestFirst(terrains);
    // Wraps round: with three terrains, index 4 gets the second largest. The list must not be
    // empty.
    const Terrain& terrain = *largestFirst[index % largestFirst.size()];
    const float margin = std::min(layout.edgeMargin, 0.2f * terrain.Size().x);

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto start = OpenWorldPlacement::RandomGroundPointOn(terrain, terrains, random, margin);
        const auto crowds = [&](Vec3 other) { return FlatDistance(other, *start) < layout.minStartSpacing; };
        // The missing start must be ruled out first, because `crowds` dereferences it.
        if (!start || std::ranges::any_of(otherStarts, crowds)) continue;
        if (std::vector<Vec3> points = Wander(layout, terrains, random, *start); !points.empty()) return points;
    }
    return {};
}

}  // namespace vandrel
