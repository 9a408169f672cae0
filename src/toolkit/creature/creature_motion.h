#pragma once

#include "engine/math/vector.h"

namespace vandrel {

enum class CreatureState { Ground, Fall, Flight, Death };

/// What the body does on top of moving.
enum class Gesture {
    None,
    Bite,
    TailLeft,
    TailRight,
    Spit,
    Breath,
    Gust,
    Flinch,
    Roar,
    Wounded,
    DodgeLeft,
    DodgeRight,
};

/// How far a head turns from the heading, in degrees: (pitch, yaw). A bite reaches as far as the head goes.
inline constexpr Vec2 kHeadTurn{50, 70};
inline Vec2 WithinHeadTurn(Vec2 aim) {
    return {Clamp(aim.x, -kHeadTurn.x, kHeadTurn.x), Clamp(aim.y, -kHeadTurn.y, kHeadTurn.y)};
}

/// All that an animator needs to know of a creature. Speeds are in metres of the unscaled model.
struct CreatureMotion {
    CreatureState state = CreatureState::Ground;
    float stateSeconds = 0;
    /// False for a body that is still falling.
    bool grounded = true;

    float speed = 0;      ///< Along the heading, per second; negative when backing.
    float climbRate = 0;  ///< Per second.
    float turnRate = 0;   ///< Degrees per second, positive to the right.
    float pitch = 0;      ///< Degrees, positive in a dive.
    float throttle = 0;   ///< How hard it is asked to go, 0..1.
    bool sprinting = false;
    /// 0..1 as a flyer comes down to land.
    float flare = 0;

    Gesture gesture = Gesture::None;
    /// 0..1. Bites, spits, tail swipes and gusts strike at about 0.4; a held breath or a wound stays at 0.5.
    float gestureProgress = 0;
    /// Where the head should point, in degrees from the heading: (pitch, yaw), within kHeadTurn.
    Vec2 aim{};
    /// How fast its own time runs; below 1 when it is slowed.
    float tempo = 1;
};

}  // namespace vandrel
