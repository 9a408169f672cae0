#include "toolkit/creature/steering.h"

#include "engine/physics/physics.h"

namespace vandrel {
namespace {

/// The error, in degrees, at which the turn is full.
constexpr float kFullTurnError = 28;
constexpr float kArrivalDistance = 26;
constexpr float kLookAheadSeconds = 2;
constexpr float kLeastLookAhead = 24;
constexpr int kLandSamples = 4;
/// The climb, in degrees, that full input gives.
constexpr float kFullClimb = 45;
/// Near the goal a height is made up as if it lay this far off, which keeps the approach calm.
constexpr float kLeastRun = 12;

float YawError(const Creature& creature, Vec3 direction) {
    return LengthSquared(Flat(direction)) < 0.01f ? 0 : DeltaAngle(creature.Yaw(), YawOf(direction));
}

float TurnFor(float error) { return Clamp(error / kFullTurnError, -1, 1); }

/// The least climb, in degrees, that keeps clear of the land along the heading.
float ClimbOverLand(const Creature& creature, float reach, float clearance) {
    const Vec3 feet = creature.Position();
    float climb = -90;
    for (int i = 0; i <= kLandSamples; ++i) {
        const float run = reach * i / kLandSamples;
        if (const auto land = LandAt(feet + YawDirection(creature.Yaw()) * run)) {
            climb = std::max(climb, Degrees(std::atan2(land->height + clearance - feet.y, std::max(run, kLeastRun))));
        }
    }
    return climb;
}

bool IsBlocked(const Creature& creature, float reach) {
    const QueryFilter solids{.layers = MaskOf(Layers::kDefault)};
    const auto hit = Physics::SphereCast({creature.Center(), creature.Heading()}, creature.Radius(), reach, solids);
    // Climbing gets past a wall or a tree, but not past a roof; and the ground is dealt with already.
    return hit && hit->normal.y > -0.5f && hit->normal.y < 0.7f;
}

}  // namespace

Intent SteerToFace(const Creature& creature, Vec3 point) {
    return {.sideways = TurnFor(YawError(creature, point - creature.Position()))};
}

Intent SteerOnGround(const Creature& creature, Vec3 direction) {
    const float error = YawError(creature, direction);
    return {.sideways = TurnFor(error), .forward = 1 - SmoothStep(35, 90, std::abs(error))};
}

Intent SteerInFlight(const Creature& creature, Vec3 goal, FlightPlan plan) {
    const Vec3 offset = goal - creature.Center();
    const float run = Length(Flat(offset));
    const float error = YawError(creature, offset);
    const float reach = std::min(run, std::max(kLeastLookAhead, Length(creature.Velocity()) * kLookAheadSeconds));

    float climb = Degrees(std::atan2(offset.y, std::max(run, kLeastRun)));
    climb = std::max(climb, ClimbOverLand(creature, reach, plan.clearance));
    if (IsBlocked(creature, reach / 2)) climb = std::max(climb, kFullClimb * 1.3f);

    // Easing off tightens the turn and steepens the climb, so that it never circles its goal.
    const float turnRoom =
        Lerp(1, Lerp(0.05f, 0.6f, run / (3 * kArrivalDistance)), SmoothStep(25, 80, std::abs(error)));
    const float climbRoom = 1 - SmoothStep(kFullClimb, 70, std::abs(climb));
    const float approach = plan.arrive ? InverseLerp(2, kArrivalDistance, run) : 1;
    return {.sideways = TurnFor(error),
            .vertical = Clamp(climb / (climb > 0 ? kFullClimb : creature.maxPitch), -1, 1),
            .forward = turnRoom * climbRoom * approach};
}

}  // namespace vandrel
