#pragma once

#include "toolkit/creature/creature_motion.h"

namespace vandrel {

/// A family of actions. Each has its abilities, numbered below.
enum class Mode { GroundMelee = 1, Fire = 2, Hit = 3, Action = 4, Dodge = 5, AirMelee = 6 };

namespace Ability {

/// Leaves the choice to the creature.
inline constexpr int kAny = -99;

inline constexpr int kGroundBite = 1;
inline constexpr int kTailLeft = 6;
inline constexpr int kTailRight = 7;

inline constexpr int kFireball = 1;
inline constexpr int kBreath = 2;

inline constexpr int kHitFrontRight = 1;
inline constexpr int kHitBackRight = 3;
inline constexpr int kHitFrontLeft = 4;
inline constexpr int kHitBackLeft = 6;

inline constexpr int kWounded = 6;
inline constexpr int kRoar = 20;

inline constexpr int kDodgeLeft = 1;
inline constexpr int kDodgeRight = 2;

inline constexpr int kGust = 1;
inline constexpr int kAirBite = 2;

}  // namespace Ability

/// How one ability plays.
struct Move {
    enum class Where { Ground, Air, Anywhere };

    Mode mode;
    int ability;
    Gesture gesture;
    Where where;
    float seconds;
    /// The share of its walking speed that the creature keeps meanwhile.
    float mobility;
    /// A move cuts short one of a lower priority, and waits for any other.
    int priority;
    /// The part of its progress in which it hurts or lets something fly.
    Range strike{0.35f, 0.6f};
};

/// The first of the mode's moves for Ability::kAny; null when there is none.
const Move* FindMove(Mode mode, int ability);

}  // namespace vandrel
