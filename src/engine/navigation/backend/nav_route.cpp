/*
 * Keeps a walker's polygon corridor in step with its feet and with a mesh that is baked tile by
 * tile. Plan stores the goal and builds the corridor; Follow then moves the corridor's start
 * along, checks it when the mesh version changes and replans when needed, within a budget that all
 * routes share. Look and Corners read the way from the corridor and give nothing while `broken` is
 * set. Follow should run before Look, since it brings the corridor up to date and counts the
 * frames that time the shortcuts.
 */
#include "engine/navigation/backend/nav_route.h"

#include <array>

namespace vandrel {
namespace {

constexpr int kMaxPolygons = 512;
constexpr int kCornersAhead = 3;
/// Metres around an unwalkable destination in which the nearest walkable place is sought.
constexpr float kWidestGoalSearch = 512;
constexpr float kShortcutRange = 60;
constexpr float kUnderfoot = 0.05f;
constexpr int kFramesBetweenShortcuts = 8;
constexpr int kFramesBetweenProvisionalPlans = 15;

/// How far a walker may be from the mesh and still count as on it.
float Leeway() {
    const NavSettings& settings = NavWorld::Get().settings;
    // A radius of 0.5 and cells of 0.1 give 1.2 metres.
    return 2 * (settings.agentRadius + settings.cellSize);
}

NavPlace LocateGoal(Vec3 goal) {
    NavPlace place;
    // Tries small boxes first and doubles them. From 1.2 the last reach is 614.4: the bound of
    // twice the widest search makes sure that the last try covers at least that distance.
    for (float reach = Leeway(); !place && reach < 2 * kWidestGoalSearch; reach *= 2) {
        place = NavWorld::Get().Locate(goal, Vec3(reach));
    }
    return place;
}

std::vector<dtPolyRef> FindPolygons(const NavPlace& from, const NavPlace& to) {
    NavWorld& world = NavWorld::Get();
    // One less than the corridor's capacity, since setCorridor requires a path shorter than that.
    std::array<dtPolyRef, kMaxPolygons - 1> path;
    int count = 0;
    // The search steps from edge to edge and so wanders a little; a clear straight line is both cheaper and shorter.
    float blockedAt = 0;
    Vec3 wallNormal;
    world.Query().raycast(from.polygon, &from.point.x, &to.point.x, &world.filter, &blockedAt, &wallNormal.x,
                          path.data(), &count, path.size());
    // The ray ignores height and may end below or above the goal, so the last polygon is compared,
    // not the distance covered. When the goal cannot be reached, findPath ends at the polygon
    // nearest to it.
    if (count == 0 || path[count - 1] != to.polygon) {
        world.Query().findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &world.filter, path.data(), &count,
                               path.size());
    }
    // Never empty: Replan reads the last polygon.
    return count > 0 ? std::vector(path.begin(), path.begin() + count) : std::vector{from.polygon};
}

}  // namespace

NavRoute::NavRoute() {
    corridor.init(kMaxPolygons);
    corridor.reset(0, &kNowhere.x);
}

NavPlace NavRoute::Footing(Vec3 feet) {
    NavWorld& world = NavWorld::Get();
    const NavPlace place = world.Locate(feet, {Leeway(), Leeway() + world.settings.agentHeight, Leeway()});
    // The search box reaches further at its corners: 1 metre off along both x and z is 1.41 away,
    // too far for a leeway of 1.2.
    return place && FlatDistance(place.point, feet) <= Leeway() ? place : NavPlace{};
}

Vec3 NavRoute::Here() const {
    const float* position = corridor.getPos();
    return {position[0], position[1], position[2]};
}

bool NavRoute::StandAt(Vec3 feet) {
    NavPlace place = Footing(feet);
    // Next to a tile that is yet to come, the nearest place is not the one underfoot.
    if (NavWorld::Get().IsWaiting(feet) && !(FlatDistance(place.point, feet) < kUnderfoot)) place = {};
    corridor.reset(place.polygon, &place.point.x);
    // The corridor is now at most the polygon underfoot and leads nowhere until Replan fills it.
    broken = true;
    return static_cast<bool>(place);
}

void NavRoute::Plan(Vec3 feet, Vec3 goal) {
    destination = goal;
    underWay = true;
    Replan(feet);
}

void NavRoute::Replan(Vec3 feet) {
    NavWorld& world = NavWorld::Get();
    plannedVersion = checkedVersion = world.Version();
    framesSincePlan = 0;
    // Stays the end if there is no footing or no goal.
    end = feet;
    bool reaches = false;
    // StandAt must come first: it resets the corridor, from which the search below takes its
    // start.
    const NavPlace goal = StandAt(feet) ? LocateGoal(destination) : NavPlace{};
    if (goal) {
        const std::vector<dtPolyRef> path = FindPolygons({corridor.getFirstPoly(), Here()}, goal);
        // A path that stops short ends at the point of its last polygon that is closest to the
        // goal.
        world.Query().closestPointOnPoly(path.back(), &goal.point.x, &end.x, nullptr);
        corridor.setCorridor(&end.x, path.data(), static_cast<int>(path.size()));
        // The goal may have been found far from the destination, so reaching its polygon is not
        // enough.
        reaches = path.back() == goal.polygon && FlatDistance(end, destination) <= Leeway();
        broken = false;
    }
    provisional = world.IsBaking() && (!reaches || world.IsWaiting(destination));
    // Rebaking for one obstacle must not make a way that another one blocks look open.
    if (provisional && status == NavPath::Status::Partial) return;
    // A provisional plan counts as complete, since tiles still to come may close the gap.
    status = reaches || provisional ? NavPath::Status::Complete
             : goal                 ? NavPath::Status::Partial
                                    : NavPath::Status::Invalid;
}

// With `provisional` cleared, End() gives the path's own end instead of the destination.
void NavRoute::Finish() { underWay = provisional = false; }

void NavRoute::Clear() {
    Finish();
    status = NavPath::Status::Invalid;
    destination = end = kNowhere;
    corridor.reset(0, &kNowhere.x);
}

bool NavRoute::WantsReplan() const {
    if (broken) return true;
    NavWorld& world = NavWorld::Get();
    // During a bake the version changes with every finished tile, so sound plans are left alone
    // and provisional ones are renewed at intervals.
    if (world.IsBaking()) return provisional && framesSincePlan >= kFramesBetweenProvisionalPlans;
    return provisional || plannedVersion != world.Version();
}

bool NavRoute::Follow(Vec3 feet) {
    NavWorld& world = NavWorld::Get();
    ++framesSincePlan;
    const bool meshChanged = std::exchange(checkedVersion, world.Version()) != world.Version();
    // Checking the whole corridor is needed only after a mesh change.
    bool holds =
        corridor.getFirstPoly() && (!meshChanged || corridor.isValid(kMaxPolygons, &world.Query(), &world.filter));
    // After a jump the old corridor may be the long way round.
    holds = holds && FlatDistance(feet, Here()) <= Leeway();
    if (holds && XZ(feet) != XZ(Here())) Slide(feet);
    // StandAt also sets `broken`, so a walker that finds new footing can be replanned in this same
    // call.
    if (!holds && !StandAt(feet)) {
        if (!world.IsBaking() && underWay) status = NavPath::Status::Invalid;
        return false;
    }
    // TakeReplan comes last because it spends from the shared budget. If it refuses, the wish
    // remains and is repeated at the next call.
    if (underWay && WantsReplan() && world.TakeReplan()) Replan(feet);
    return corridor.getFirstPoly() != 0;
}

Vec3 NavRoute::Slide(Vec3 towards) {
    NavWorld& world = NavWorld::Get();
    corridor.movePosition(&towards.x, &world.Query(), &world.filter);
    return Here();
}

std::optional<NavRoute::Heading> NavRoute::Look() {
    if (broken) return std::nullopt;
    NavWorld& world = NavWorld::Get();
    std::array<Vec3, kCornersAhead> corners;
    std::array<unsigned char, kCornersAhead> flags;
    std::array<dtPolyRef, kCornersAhead> polygons;
    const int count = corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), kCornersAhead, &world.Query(),
                                           &world.filter);
    if (count == 0) return Heading{Here(), 0};
    if (count > 1 && framesSincePlan % kFramesBetweenShortcuts == 0) {
        // Aims at the second corner to cut the first. The corners returned now were found before
        // this, so the gain shows at the next call.
        corridor.optimizePathVisibility(&corners[1].x, kShortcutRange, &world.Query(), &world.filter);
    }
    // If the last corner found is not the path's end, the remaining length is unknown and stays
    // infinite.
    if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) return Heading{corners[0]};

    float remaining = FlatDistance(Here(), corners[0]);
    for (int i = 1; i < count; ++i) remaining += FlatDistance(corners[i - 1], corners[i]);
    return Heading{corners[0], remaining};
}

std::vector<Vec3> NavRoute::Corners() const {
    if (broken) return {};
    // Holds 128 points; a way with more corners is cut off there.
    std::array<Vec3, kMaxPolygons / 4> corners;
    int count = 0;
    NavWorld::Get().Query().findStraightPath(corridor.getPos(), corridor.getTarget(), corridor.getPath(),
                                             corridor.getPathCount(), &corners[0].x, nullptr, nullptr, &count,
                                             corners.size());
    return {corners.begin(), corners.begin() + count};
}

}  // namespace vandrel
