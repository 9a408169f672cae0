#pragma once

#include "engine/math/vector.h"

/// A request to shake the main camera, which GameFeel carries out.
namespace vandrel::CameraShake {

inline constexpr const char* Key = "Feel_Shake";

bool Enabled();
void SetEnabled(bool on);

/// `amount` is in metres. It is dropped while what remains of the present shake weighs more.
void Shake(float amount, float seconds);
void Reset();

/// Metres; fades to 0.
float Amplitude();
/// Runs the shake down, and returns how far the camera stands aside and above its place now.
Vec2 Advance(float seconds);

}  // namespace vandrel::CameraShake
