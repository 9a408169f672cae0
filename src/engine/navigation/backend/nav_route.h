#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/backend/nav_world.h"

namespace vandrel {

/// A walker's place on the mesh and its way to a destination, kept true as the walker moves and the mesh changes.
class NavRoute {
public:
    struct Heading {
        Vec3 corner;
        /// Metres to the path's end; infinite while more than a few corners lie ahead.
        float remaining = kInfinity;
    };

    NavRoute();

    /// Where a walker with its feet there stands. It may be a little off the mesh, which keeps clear of walls.
    static NavPlace Footing(Vec3 feet);

    void Plan(Vec3 feet, Vec3 goal);
    /// Keeps the destination and the status, as a record of how the walk ended.
    void Finish();
    void Clear();

    /// Catches up with the walker and with the mesh. False while it has no footing.
    bool Follow(Vec3 feet);
    /// Moves as far towards a point as the mesh allows.
    Vec3 Slide(Vec3 towards);
    /// Nothing while it waits for a new plan.
    std::optional<Heading> Look();

    bool IsUnderWay() const { return underWay; }
    NavPath::Status Status() const { return status; }
    /// It was planned before all the tiles were there, and may stop short for that reason alone.
    bool IsProvisional() const { return provisional; }
    Vec3 Destination() const { return destination; }
    Vec3 End() const { return provisional ? destination : end; }
    /// From the walker to the end.
    std::vector<Vec3> Corners() const;

private:
    Vec3 Here() const;
    bool StandAt(Vec3 feet);
    void Replan(Vec3 feet);
    bool WantsReplan() const;

    dtPathCorridor corridor;
    Vec3 destination = kNowhere;
    Vec3 end = kNowhere;
    NavPath::Status status = NavPath::Status::Invalid;
    bool underWay = false;
    bool provisional = false;
    /// The corridor no longer leads to `end`.
    bool broken = false;
    int plannedVersion = -1;
    int checkedVersion = -1;
    int framesSincePlan = 0;
};

}  // namespace vandrel
