/*
 * Keeps an amount within its limits, tells listeners when it changes and lets it grow back after a
 * rest from losses.
 */
#include "toolkit/creature/stat.h"

#include "engine/math/scalar.h"

namespace vandrel {

float Stat::Fraction() const { return max > 0 ? Clamp01(value / max) : 0; }

void Stat::SetValue(float newValue) {
    const float before = value;
    value = Clamp(newValue, min, max);
    if (value == before) return;
    const bool fell = value < before;
    if (fell) secondsSinceLoss = 0;
    changed.Emit();
    // Requiring a fall keeps a stat that already lies at `min` from signalling again.
    if (fell && value <= min) emptied.Emit();
}

void Stat::Reset(float newMax) {
    max = newMax;
    value = newMax;
    changed.Emit();
}

void Stat::Regenerate(float seconds) {
    secondsSinceLoss += seconds;
    // At zero nothing grows back, so the dead do not heal.
    if (regenRate > 0 && secondsSinceLoss >= regenDelay && value > 0) Add(regenRate * seconds);
}

}  // namespace vandrel
