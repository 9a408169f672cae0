#include "engine/math/shapes.h"

#include <algorithm>
#include <utility>

namespace vandrel {

std::optional<float> MoveClear(const Box2& box, int axis, Range centres, std::span<const Box2> obstacles) {
    const auto clearBy = [&](float by) {
        // Placed against an obstacle's side, rounding must not make it overlap.
        constexpr float kTouching = 0.01f;
        Box2 moved = box;
        moved.min[axis] += by + kTouching;
        moved.max[axis] += by - kTouching;
        return std::ranges::none_of(obstacles, [&](const Box2& obstacle) { return moved.Overlaps(obstacle); });
    };
    if (clearBy(0)) return 0.0f;
    // The places worth trying are those where it just touches an obstacle's side.
    const float half = box.Size()[axis] / 2;
    const float centre = box.Center()[axis];
    std::optional<float> best;
    for (const Box2& obstacle : obstacles) {
        for (const float to : {obstacle.min[axis] - half, obstacle.max[axis] + half}) {
            const float by = to - centre;
            if (to < centres.min || to > centres.max || !clearBy(by)) continue;
            if (!best || std::abs(by) < std::abs(*best)) best = by;
        }
    }
    return best;
}

bool SegmentCrossesTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    // Where the segment's line meets the triangle's plane, in shares of each edge from `a` and of the segment.
    const Vec3 span = to - from;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    const Vec3 across = Cross(span, ac);
    const float volume = Dot(ab, across);
    // Along the plane, it meets no more than an edge.
    if (volume == 0) return false;
    const Vec3 start = from - a;
    const float u = Dot(start, across) / volume;
    if (u < 0 || u > 1) return false;
    const Vec3 up = Cross(start, ab);
    const float v = Dot(span, up) / volume;
    if (v < 0 || u + v > 1) return false;
    const float share = Dot(ac, up) / volume;
    return share >= 0 && share <= 1;
}

bool Bounds::CrossedBy(Vec3 from, Vec3 to) const {
    if (IsEmpty()) return false;
    // The shares of the way at which the segment is between each pair of faces must overlap.
    const Vec3 span = to - from;
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (span[axis] == 0) {
            if (from[axis] < min[axis] || from[axis] > max[axis]) return false;
            continue;
        }
        float near = (min[axis] - from[axis]) / span[axis];
        float far = (max[axis] - from[axis]) / span[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace vandrel
