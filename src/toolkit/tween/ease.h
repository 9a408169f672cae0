#pragma once

#include "engine/math/scalar.h"

namespace vandrel {

enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutSine, InBack, OutBack };

/// 0 at `t` = 0 and 1 at `t` = 1. OutBack passes 1 on the way.
inline float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.70158f;  // Goes a tenth too far.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return 1 - left * left;
        case Ease::OutCubic: return 1 - left * left * left;
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(kPi * t);
        case Ease::InBack: return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case Ease::OutBack: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    }
    return t;
}

}  // namespace vandrel
