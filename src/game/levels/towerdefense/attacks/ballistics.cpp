/*
 * Works out directions, speeds, flight times and lead points for straight and curved shots. Lead
 * starts from the target's present position and repeats two steps: how long a shot takes to reach
 * the estimate, and where the target will be after that time. For curved shots, the missing angle
 * or speed is solved afresh for each estimate. A shot that does not exist shows up as an empty
 * optional, a zero vector or NaN, which Lead answers with the present position. No state is kept
 * between calls.
 */
#include "game/levels/towerdefense/attacks/ballistics.h"

namespace vandrel::TowerDefense {

namespace Ballistics {
namespace {

constexpr int kFewestBallisticIterations = 2;

/// Refines where the target will be, by the time that a shot needs to get to the last estimate.
template <class FlightTime>
Vec3 Lead(Vec3 target, Vec3 targetVelocity, int iterations, FlightTime flightTime) {
    Vec3 estimate = target;
    // Take a target 10 away that moves off at 2, and a steady shot at 10. The first pass needs 1
    // second and aims at 12, the second needs 1.2 and aims at 12.4. The exact answer is 12.5.
    for (int i = 0; i < iterations; ++i) {
        const float seconds = flightTime(estimate);
        if (!std::isfinite(seconds)) return target;
        estimate = target + targetVelocity * seconds;
    }
    return estimate;
}

Vec3 RaisedTowards(Vec3 start, Vec3 target, float angle) { return Euler(-angle, YawOf(target - start)) * kForward; }

}  // namespace

Vec3 CalculateLinearFireVector(Vec3 start, Vec3 target, float speed) {
    return Normalize(target - start) * (speed == 0 ? kSlowest : speed);
}

float CalculateLinearFlightTime(Vec3 start, Vec3 target, float startSpeed, float acceleration) {
    const float distance = Distance(start, target);
    // Solves distance = startSpeed * t + acceleration * t * t / 2 in a form that does not divide
    // by the acceleration, so 0 is allowed: 20 away at speed 10 gives 40 / (10 + 10) = 2 seconds.
    // When braking stops the shot short of the target, the root is NaN, and so is the result.
    return 2 * distance / (std::sqrt(Square(startSpeed) + 2 * acceleration * distance) + startSpeed);
}

Vec3 CalculateLinearLeadingTargetPoint(Vec3 start, Vec3 target, Vec3 targetVelocity, float speed, float acceleration,
                                       int precision) {
    return Lead(target, targetVelocity, precision,
                [&](Vec3 aim) { return CalculateLinearFlightTime(start, aim, speed, acceleration); });
}

std::optional<float> CalculateBallisticFireAngle(Vec3 start, Vec3 target, float speed, BallisticArcHeight arc,
                                                 float gravity) {
    const bool high = arc == BallisticArcHeight::UseHigh || arc == BallisticArcHeight::PreferHigh;
    const float distance = FlatDistance(start, target);
    const float rise = target.y - start.y;
    // The target is straight above or below. A high arc goes up in either case, while a low one
    // points at the target.
    if (Approximately(distance, 0) && (high || rise != 0)) return high || rise > 0 ? 90 : -90;

    const float speedSquared = Square(speed);
    // With speed 10 and gravity 10, a level target 10 away gives 0, where both arcs meet at 45
    // degrees. One farther away gives a negative value and is out of reach.
    const float discriminant = Square(speedSquared) - gravity * (gravity * Square(distance) + 2 * rise * speedSquared);
    if (discriminant < 0) return std::nullopt;
    // Both arcs exist or neither does, so preferring one is using it.
    return Degrees(std::atan2(speedSquared + (high ? 1 : -1) * std::sqrt(discriminant), gravity * distance));
}

Vec3 CalculateBallisticFireVectorFromAngle(Vec3 start, Vec3 target, float angle, float gravity) {
    const float distance = FlatDistance(start, target);
    const float cosine = std::cos(Radians(angle));
    // This is twice the cosine times the height at which the straight line of fire passes over the
    // target. Gravity can only pull the shot down from that line, so at 0 or below no speed will
    // hit.
    const float clearance = 2 * (start.y - target.y) * cosine + 2 * distance * std::sin(Radians(angle));
    if (clearance <= 0 || cosine <= 0) return {};
    // For a level target 10 away, at 45 degrees and gravity 10, the cosine times the clearance is
    // 10, and the speed comes to 10.
    return RaisedTowards(start, target, angle) * distance * std::sqrt(gravity / (cosine * clearance));
}

Vec3 CalculateBallisticFireVectorFromVelocity(Vec3 start, Vec3 target, float speed, BallisticArcHeight arc,
                                              float gravity) {
    const auto angle = CalculateBallisticFireAngle(start, target, speed, arc, gravity);
    return angle ? RaisedTowards(start, target, *angle) * speed : Vec3{};
}

float CalculateBallisticFlightTime(Vec3 start, Vec3 target, float speed, float angle, float gravity) {
    const float upwards = std::sin(Radians(angle)) * speed;
    const float along = std::cos(Radians(angle)) * speed;
    const float root = std::sqrt(2 * gravity * (start.y - target.y) + Square(upwards));
    const float rising = (upwards - root) / gravity;
    const float falling = (upwards + root) / gravity;
    const auto miss = [&](float seconds) { return std::abs(FlatDistance(start, target) - along * seconds); };
    // The shot passes the target's height twice, and the pass that is horizontally closer to the
    // target counts. A rising time of 0 or less is not after the launch, as with a level target,
    // where it is 0. If the root is NaN, both comparisons fail and NaN is returned.
    return rising <= 0 || miss(falling) <= miss(rising) ? falling : rising;
}

Vec3 CalculateBallisticLeadingTargetPointWithSpeed(Vec3 start, Vec3 target, Vec3 targetVelocity, float speed,
                                                   BallisticArcHeight arc, int iterations, float gravity) {
    if (iterations < kFewestBallisticIterations) return target;
    return Lead(target, targetVelocity, iterations, [&](Vec3 aim) {
        const auto angle = CalculateBallisticFireAngle(start, aim, speed, arc, gravity);
        return angle ? CalculateBallisticFlightTime(start, aim, speed, *angle, gravity) : kNaN;
    });
}

Vec3 CalculateBallisticLeadingTargetPointWithAngle(Vec3 start, Vec3 target, Vec3 targetVelocity, float angle,
                                                   int iterations, float gravity) {
    if (iterations < kFewestBallisticIterations) return target;
    return Lead(target, targetVelocity, iterations, [&](Vec3 aim) {
        const float speed = Length(CalculateBallisticFireVectorFromAngle(start, aim, angle, gravity));
        // A speed of 0 comes from the zero vector, so it is turned into NaN to make Lead give up.
        return speed > 0 ? CalculateBallisticFlightTime(start, aim, speed, angle, gravity) : kNaN;
    });
}

}  // namespace Ballistics

}  // namespace vandrel::TowerDefense
