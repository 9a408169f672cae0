#include "engine/math/shapes.h"

#include <algorithm>
#include <utility>

namespace vandrel {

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
