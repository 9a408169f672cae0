#pragma once

#include "content/art/land/coast.h"
#include "content/art/land/land.h"
#include "content/catalogues/missions.h"

namespace vandrel {

/// One mission's island, with the valley of its route cut through it. Making one is slow and makes no objects.
class MissionCourse {
public:
    explicit MissionCourse(const MissionEntry& entry);

    const MissionEntry& Mission() const { return mission; }
    /// The start and then the checkpoints, in the air. Each is the nearest to the one before it.
    std::vector<Vec3> Route() const;
    /// Where raiders stand guard beside the route.
    std::vector<Vec3> Camps() const;

    /// The land, its coast and its walls.
    void Build() const;

private:
    float FloorAt(Vec2 point) const;
    float HeightAt(Vec2 point) const;
    float ValleyHalfWidth() const;
    /// A point beside the middle of a leg of the route; negative is to the left.
    Vec2 Beside(int leg, float offset, float along = 0.5f) const;
    GroundPaint Paint() const;
    LandPlan Plan() const;
    void PlanMonuments(LandPlan& plan) const;
    void PlanCamps(LandPlan& plan) const;
    void BuildSeaStacks(Object& parent) const;

    MissionEntry mission;
    std::vector<Vec2> path;
    Coast coast;
    Land land;
    std::vector<BeachStretch> beach;
};

}  // namespace vandrel
