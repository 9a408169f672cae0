#pragma once

#include "toolkit/creature/creature.h"

// The input that takes a creature somewhere, as a good player would give it.
namespace vandrel {

struct FlightPlan {
    /// Slows down to rest at the goal instead of flying through it.
    bool arrive = false;
    /// Metres kept above the land on the way.
    float clearance = 6;
};

/// Only turns.
Intent SteerToFace(const Creature& creature, Vec3 point);
Intent SteerOnGround(const Creature& creature, Vec3 direction);
/// Brings the body's centre to `goal`, climbing over whatever lies between.
Intent SteerInFlight(const Creature& creature, Vec3 goal, FlightPlan plan = {});

}  // namespace vandrel
