#pragma once

#include <cstdint>

/// The frame loop's time, in seconds. "Real" time ignores the time scale. For the date, see Clock.
namespace vandrel::Time {

/// This frame's length; the fixed step inside OnFixedUpdate; exactly 0 at time scale 0.
float Delta();
float RealDelta();
/// Since the game started.
float Now();
float RealNow();
float SinceSceneLoad();
std::int64_t Frame();

/// Takes effect from the next frame, and outlasts a scene load.
float Scale();
void SetScale(float scale);

inline constexpr float kDefaultFixedStep = 0.02f;
float FixedStep();
void SetFixedStep(float seconds);

}  // namespace vandrel::Time
