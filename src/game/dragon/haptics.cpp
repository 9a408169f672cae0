/*
 * Vibrates the device, subject to a stored switch and a minimum gap between pulses.
 */
#include "game/dragon/haptics.h"

#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/math/scalar.h"
#include "engine/scene/time.h"

namespace vandrel::Haptics {
namespace {

constexpr float kMinGapSeconds = 0.05f;

// Infinitely long ago, so that the first pulse is never dropped as too close.
float lastPulse = -kInfinity;

}  // namespace

bool Enabled() { return Preferences::GetFlag(Key, true); }
void SetEnabled(bool on) { Preferences::StoreFlag(Key, on); }

void Pulse(int milliseconds) {
    if (!Enabled() || Time::RealNow() - lastPulse < kMinGapSeconds) return;
    lastPulse = Time::RealNow();
    Device().vibrator->Vibrate(milliseconds);
}

}  // namespace vandrel::Haptics
