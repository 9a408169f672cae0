/*
 * Keeps one shake as a peak strength with a time left: Shake starts it, and Advance runs it down
 * and scales two noise samples by Amplitude.
 */
#include "game/dragon/camera_shake.h"

#include "engine/device/preferences.h"
#include "engine/math/noise.h"
#include "engine/scene/time.h"

namespace vandrel::CameraShake {
namespace {

constexpr float kMinSeconds = 0.05f;
/// Features of the noise per second.
constexpr float kFrequency = 30;

float strength = 0;
float timeLeft = 0;
float duration = kMinSeconds;

}  // namespace

bool Enabled() { return Preferences::GetFlag(Key, true); }
void SetEnabled(bool on) { Preferences::StoreFlag(Key, on); }

void Shake(float amount, float seconds) {
    // A shake of 0.6 with 0.7 s left weighs 0.42, so a new 0.35 for 0.4 s, weighing 0.14, is
    // dropped.
    if (!Enabled() || amount * Clamp01(seconds) < strength * Clamp01(timeLeft)) return;
    strength = amount;
    timeLeft = duration = std::max(seconds, kMinSeconds);
}

void Reset() { strength = timeLeft = 0; }

float Amplitude() { return strength * Clamp01(timeLeft / duration); }

Vec2 Advance(float seconds) {
    timeLeft -= seconds;
    const float t = Time::Now() * kFrequency;
    return Vec2(Noise({t, 0.3f}), Noise({0.7f, t})) * Amplitude();
}

}  // namespace vandrel::CameraShake
