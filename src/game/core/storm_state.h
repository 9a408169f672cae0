#pragma once

#include "engine/scene/signal.h"

namespace vandrel {

/// The storms of the open world's day cycle, which keeps this up to date, for those that need nothing else of it.
class StormState {
public:
    /// Storm weather at any hour, for as long as it is set.
    static inline bool ForceStorm = false;

    /// This night is stormy.
    static bool Storm() { return stormyNight; }
    /// A storm of either kind. Never without a day cycle, nor in a timed mode.
    static bool StormActive() { return stormsPossible && (stormyNight || ForceStorm); }
    /// At every flash.
    static Signal<>& Lightning() {
        static Signal<> flashed;
        return flashed;
    }

protected:
    static inline bool stormsPossible = false;
    static inline bool stormyNight = false;
};

}  // namespace vandrel
