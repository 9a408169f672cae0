#pragma once

#include <optional>

#include "engine/physics/physics.h"

namespace vandrel::TowerDefense {

enum class BallisticArcHeight { UseHigh, UseLow, PreferHigh, PreferLow };
enum class BallisticFireMode { UseLaunchSpeed, UseLaunchAngle };

/// How to aim. Angles are degrees above the horizon. A fire vector of zero means that there is no such shot, and a lead
/// that cannot be worked out falls back on where the target is now.
namespace Ballistics {

inline constexpr float kGravity = -Physics::kGravity.y;
/// Stands in for a speed of 0, which would have no direction.
inline constexpr float kSlowest = 0.001f;

Vec3 CalculateLinearFireVector(Vec3 start, Vec3 target, float speed);
float CalculateLinearFlightTime(Vec3 start, Vec3 target, float startSpeed, float acceleration);
Vec3 CalculateLinearLeadingTargetPoint(Vec3 start, Vec3 target, Vec3 targetVelocity, float speed, float acceleration,
                                       int precision = 2);

/// Empty when the target is out of reach.
std::optional<float> CalculateBallisticFireAngle(Vec3 start, Vec3 target, float speed, BallisticArcHeight arc,
                                                 float gravity = kGravity);
Vec3 CalculateBallisticFireVectorFromAngle(Vec3 start, Vec3 target, float angle, float gravity = kGravity);
Vec3 CalculateBallisticFireVectorFromVelocity(Vec3 start, Vec3 target, float speed, BallisticArcHeight arc,
                                              float gravity = kGravity);
/// Not a number when the shot never gets as high as the target.
float CalculateBallisticFlightTime(Vec3 start, Vec3 target, float speed, float angle, float gravity = kGravity);

/// Fewer than two iterations give no lead.
Vec3 CalculateBallisticLeadingTargetPointWithSpeed(Vec3 start, Vec3 target, Vec3 targetVelocity, float speed,
                                                   BallisticArcHeight arc, int iterations, float gravity = kGravity);
Vec3 CalculateBallisticLeadingTargetPointWithAngle(Vec3 start, Vec3 target, Vec3 targetVelocity, float angle,
                                                   int iterations, float gravity = kGravity);

}  // namespace Ballistics

}  // namespace vandrel::TowerDefense
