#pragma once

#include <span>

#include "game/core/open_world_placement.h"

namespace vandrel {

/// The shape of the ring courses. Saved times belong to the courses that these values give.
struct RingCourseLayout {
    int ringsPerCourse = 12;  ///< Not counting the start ring.
    float ringSpacing = 70;   ///< Metres, like the three below.
    Range heightAboveGround{18, 80};
    float edgeMargin = 80;
    float minStartSpacing = 250;
    float maxTurn = 35;  ///< Degrees between one leg and the next.
};

/// The centres of a course's rings, the start ring first; empty when no place for it was found. Each index has its
/// terrain, and the course starts away from `otherStarts`.
std::vector<Vec3> PlanRingCourse(const RingCourseLayout& layout, const TerrainList& terrains, SeededRandom& random,
                                 int index, std::span<const Vec3> otherStarts);

}  // namespace vandrel
