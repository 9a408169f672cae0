#pragma once

#include "engine/math/vector.h"

namespace vandrel {

/// Follows a target on a critically damped spring that takes about `smoothSeconds` to get there.
/// `velocity` is the spring's state: keep it from call to call.
inline Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float seconds) {
    const float rate = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-rate * seconds);
    const Vec3 gap = from - to;
    const Vec3 push = (velocity + gap * rate) * seconds;
    velocity = (velocity - push * rate) * decay;
    return to + (gap + push) * decay;
}

}  // namespace vandrel
