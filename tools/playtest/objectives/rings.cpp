/*
 * Steers at one ring a frame, looking at slalom gates first, then the race mode, then the ring
 * races.
 */
#include "game/world/explore/open_world_race_mode.h"
#include "game/world/explore/open_world_ring_races.h"
#include "game/world/explore/open_world_traversal.h"
#include "playtest/follow.h"

namespace vandrel {

Pursuit PursueRings(Pilot& pilot) {
    const auto* traversal = Find<OpenWorldTraversal>();
    if (const Ring* gate = traversal ? traversal->slaloms.NextGate() : nullptr) {
        pilot.FrameAlongTheGround(gate->center);
        return Pursuit::Going;
    }
    const auto* raceMode = Find<OpenWorldRaceMode>();
    if (raceMode && raceMode->Finished()) return Pursuit::Ended;
    // An idle frame lets the game go on, and Going keeps Follow from stopping here.
    if (raceMode && raceMode->IsEnabled() && !raceMode->Started()) {
        pilot.Frame();
        return Pursuit::Going;
    }

    const auto* races = Find<OpenWorldRingRaces>();
    // A started race mode decides alone: if it has no next ring, the ring races are not asked.
    const Ring* ring = raceMode && raceMode->Started() ? raceMode->NextRing() : races ? races->NextRing() : nullptr;
    if (!ring) return Pursuit::None;
    pilot.FrameThrough(ring->center, ring->normal, ring->radius, true);
    return Pursuit::Going;
}

}  // namespace vandrel
