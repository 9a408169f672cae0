#pragma once

#include "game/core/open_world_placement.h"
#include "playtest/pilot.h"
#include "support/fixtures.h"

namespace vandrel {

/// The open world with a pilot.
class FreeRoamTest : public PlayTest {
protected:
    /// Loads the world, also anew, and waits for its activities to be built.
    void Visit() {
        Start("OpenWorld");
        Seconds(0.5);
    }

    /// Puts her body, in flight, at a point for long enough to touch what is there.
    void Touch(Vec3 point) {
        Creature& dragon = Pilot::Dragon();
        dragon.Teleport(point);
        dragon.Fly();
        Frames(4);
    }

    Pilot pilot{*this};
};

}  // namespace vandrel
