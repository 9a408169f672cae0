/*
 * Turns a target into one frame's input for the creature, in the air or on foot according to the
 * creature's state. Both ways of moving set the arrival flag, on which a linked waypoint hands
 * over to its next stop. The input must be written anew each frame, because the creature empties
 * it when it updates.
 */
#include "toolkit/creature/ai_control.h"

#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "toolkit/creature/steering.h"

namespace vandrel {
namespace {

constexpr float kAirArrival = 12;
constexpr float kGroundArrival = 4;
constexpr float kReplanSeconds = 0.5f;
constexpr Range kPatrolRest{0.5f, 2.5f};
/// A walker runs while its quarry is further off than this.
constexpr float kRunBeyond = 4;
/// A follower sprints while its place is further off than this.
constexpr float kCatchUpBeyond = 35;
constexpr float kLongestStandOff = 25;
constexpr float kGiveWayRate = 4;

// A lone link back to itself does not count, so the creature stays there instead of picking a next
// stop again and again.
bool LeadsOn(const Waypoint* waypoint) {
    return waypoint && !waypoint->next.empty() && !(waypoint->next.size() == 1 && waypoint->next[0] == waypoint);
}

}  // namespace

void Waypoint::LinkInLoop(const std::vector<Waypoint*>& route) {
    // The remainder closes the loop: of three stops, the last gets index 3 % 3 = 0. A route of one
    // links to itself and becomes a place to stay.
    for (std::size_t i = 0; i < route.size(); ++i) route[i]->next = {route[(i + 1) % route.size()]};
}

void AiControl::OnWake() {
    creature = Owner().GetAbove<Creature>();
    agent = Owner().Get<NavAgent>();
}

void AiControl::SetTarget(Object* newTarget) {
    // Setting the same target again must not cut short a rest or force a new path.
    if (newTarget == target) return;
    target = newTarget;
    arrived = false;
    untilReplan = restSeconds = 0;
}

void AiControl::OnUpdate() {
    if (!creature || creature->IsInDeathState() || Time::Delta() <= 0) return;
    // Comes before the rest and target checks, so that an idle creature still makes room for
    // others.
    GiveWay();
    restSeconds -= Time::Delta();
    if (!target || restSeconds > 0) return;

    const Waypoint* waypoint = target->Get<Waypoint>();
    if (waypoint && waypoint->kind == Waypoint::Kind::Air) creature->Fly();
    creature->IsFlying() ? Fly(waypoint) : Walk(waypoint);
    if (arrived && LeadsOn(waypoint)) Continue(*waypoint);
}

void AiControl::Fly(const Waypoint* waypoint) {
    const Creature* quarry = Quarry();
    const Vec3 goal = quarry ? quarry->Center() : target->Position();
    const bool passing = LeadsOn(waypoint);
    creature->input = SteerInFlight(*creature, goal, {.arrive = !passing, .clearance = passing ? 6.0f : 2.0f});
    creature->input.sprint = !passing && Distance(goal, creature->Center()) > kCatchUpBeyond;

    // A waypoint may lie lower than the land lets a flyer come.
    arrived = FlatDistance(goal, Position()) < kAirArrival && goal.y - creature->Center().y < kAirArrival;
    // Once the landing has ended flight, the following frames go to Walk, which covers the rest of
    // the way.
    if (arrived && waypoint && waypoint->kind == Waypoint::Kind::Ground) creature->Land();
}

void AiControl::Walk(const Waypoint* waypoint) {
    const Creature* quarry = Quarry();
    const Vec3 goal = target->Position();
    const float stop =
        quarry ? quarry->Radius() + creature->Radius() + stoppingGap * Owner().Scale().y : kGroundArrival;
    // Right under a flyer it could be neither seen nor shot.
    const float standOff = quarry && quarry->IsFlying() ? std::min(goal.y - Position().y, kLongestStandOff) : 0;
    // With a stop of 6, a flyer 10 metres up is approached to 10 metres across the ground, and one
    // 40 up to 25. A flyer below gives a negative stand-off, and the stop wins.
    const float remaining = FlatDistance(goal, Position()) - std::max(stop, standOff);
    arrived = remaining <= 0;
    if (arrived) {
        // Keeps turning on the spot, since a brain bites only when the quarry is nearly ahead.
        if (quarry) creature->input = SteerToFace(*creature, goal);
        return;
    }
    creature->input = SteerOnGround(*creature, WayTo(goal));
    creature->input.sprint = !waypoint && remaining > kRunBeyond;
}

Vec3 AiControl::WayTo(Vec3 goal) {
    const Vec3 straight = goal - Position();
    if (!agent || !agent->IsActiveAndEnabled()) return straight;
    untilReplan -= Time::Delta();
    // SetTarget zeroes this timer, so a new target gets its path at once; a moving one is followed
    // in half-second steps.
    if (untilReplan <= 0) {
        untilReplan = kReplanSeconds;
        const auto land = LandAt(goal);
        agent->speed = creature->speeds.run;
        agent->SetDestination(land ? WithY(goal, land->height) : goal);
    }
    // Off the area, or at the end of a path that falls short, the straight way is the best there is.
    const Vec3 wanted = agent->HasPath() ? Flat(agent->DesiredVelocity()) : Vec3{};
    // The bound is on the square, so a wanted speed of 0.5 or less counts as no guidance.
    return LengthSquared(wanted) > 0.25f ? wanted : straight;
}

void AiControl::GiveWay() {
    Vec3 push{};
    for (const Creature* other : FindAll<Creature>()) {
        if (other == creature || other->IsInDeathState()) continue;
        const Vec3 offset = creature->Center() - other->Center();
        // Radii of 2 and 3 with centres 4 apart overlap by 1. Height counts here, though the push
        // itself is level.
        const float overlap = creature->Radius() + other->Radius() - Length(offset);
        if (overlap <= 0) continue;
        const Vec3 away = Normalize(Flat(offset));
        // Directly above or below the other there is no level direction, so its own right serves.
        push += (away == Vec3{} ? Owner().Right() : away) * overlap;
    }
    if (push != Vec3{}) creature->Owner().Move(push * Damping(kGiveWayRate, Time::Delta()));
}

void AiControl::Continue(const Waypoint& reached) {
    const int count = static_cast<int>(reached.next.size());
    // LeadsOn has already ruled out an empty list, so index 0 exists.
    const Waypoint* next = reached.next[count > 1 ? Random().Below(count) : 0];
    SetTarget(next ? &next->Owner() : nullptr);
    // Has to follow SetTarget, which clears the rest.
    if (reached.kind == Waypoint::Kind::Ground) restSeconds = Random().In(kPatrolRest);
}

}  // namespace vandrel
