/*
 * Flies one frame of the active mission, putting its keeper before the next checkpoint.
 */
#include "game/levels/missions/mission_director.h"
#include "playtest/follow.h"

namespace vandrel {

Pursuit PursueCheckpoints(Pilot& pilot) {
    const MissionDirector* mission = MissionDirector::Active();
    if (!mission) return Pursuit::None;
    if (mission->IsFinished()) return Pursuit::Ended;

    if (const Creature* keeper = mission->Keeper()) {
        pilot.FrameAgainst(*keeper);
    } else if (const Thing* checkpoint = mission->NextCheckpoint()) {
        pilot.FrameTowards(checkpoint->Position());
    } else {
        // With nothing to aim at, a frame still runs, because Going promises one.
        pilot.Frame();
    }
    return Pursuit::Going;
}

}  // namespace vandrel
