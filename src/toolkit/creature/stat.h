#pragma once

#include <set>
#include <string>
#include <string_view>

#include "engine/scene/signal.h"

namespace vandrel {

/// An amount between two limits, such as health.
class Stat {
public:
    float min = 0;
    float max = 100;
    /// Per second, once it has not fallen for `regenDelay` seconds.
    float regenRate = 0;
    float regenDelay = 0;

    Signal<> changed;
    /// The setter brought it down to `min`.
    Signal<> emptied;

    float Value() const { return value; }
    /// 0 without a positive maximum.
    float Fraction() const;
    /// Clamps and signals. Immunity is for the caller to honour.
    void SetValue(float newValue);
    void Add(float amount) { SetValue(value + amount); }
    void Refill() { SetValue(max); }
    /// A new maximum, and full.
    void Reset(float newMax);
    /// Neither clamps nor signals.
    void WriteRaw(float newValue) { value = newValue; }

    /// Each source holds and releases its own immunity, so that one ending never ends another's.
    void HoldImmunity(std::string_view source) { immunities.emplace(source); }
    void ReleaseImmunity(std::string_view source) { immunities.erase(std::string(source)); }
    bool IsImmune() const { return !immunities.empty(); }

    void Regenerate(float seconds);

private:
    float value = 100;
    float secondsSinceLoss = 0;
    std::set<std::string> immunities;
};

}  // namespace vandrel
