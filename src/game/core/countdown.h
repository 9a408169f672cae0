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

/// Counts a running timer down, and stops it at 0. True on the call that gets it there.
inline bool RunsOut(float& timer, float seconds) {
    if (timer <= 0) return false;
    timer = timer > seconds ? timer - seconds : 0;
    return timer == 0;
}

}  // namespace vandrel
