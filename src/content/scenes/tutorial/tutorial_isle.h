#pragma once

#include "engine/math/vector.h"

/// The tutorial's island: a nest on a terrace of blossom, a meadow with warm springs, and a peak to fly round.
namespace vandrel::TutorialIsle {

inline constexpr Vec2 kStart{300, 170};
inline constexpr Vec2 kNest{283, 196};
/// Far enough off that its raiders leave a learner in peace.
inline constexpr Vec2 kOutpost{455, 400};

Vec3 OnGround(Vec2 point);
/// The slow part of Build, kept for later visits.
void Prepare();
void Build();

}  // namespace vandrel::TutorialIsle
