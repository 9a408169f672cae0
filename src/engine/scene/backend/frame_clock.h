#pragma once

#include <cstdint>

#include "engine/scene/time.h"

namespace vandrel {

/// What Time reads. Sums are doubles, so that hours of play lose no precision.
struct FrameClock {
    std::int64_t frame = 0;
    double now = 0;
    double realNow = 0;
    double sceneLoadedAt = 0;
    double unsimulated = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float fixedStep = Time::kDefaultFixedStep;
    bool inFixedStep = false;

    void BeginFrame(float realSeconds);
    /// Uses up one fixed step's worth of game time, if that much has gathered.
    bool TakeFixedStep();
};

inline FrameClock frameClock;

}  // namespace vandrel
