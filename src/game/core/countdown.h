#pragma once

#include "engine/scene/time.h"

namespace vandrel {

/// Counts a timer down by this frame's game time. When it has run out, winds it up to `interval` and says so.
inline bool IsDue(float& timer, float interval) {
    timer -= Time::Delta();
    if (timer > 0) return false;
    timer = interval;
    return true;
}

}  // namespace vandrel
