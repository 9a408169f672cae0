#pragma once

#include "engine/device/preferences.h"

namespace vandrel {

enum class TimeRecord { None, First, Better };

/// Stores a time under a key when it is the first there or beats it.
inline TimeRecord RecordBestTime(std::string_view key, float seconds) {
    const float best = Preferences::GetFloat(key);
    if (best > 0 && seconds >= best) return TimeRecord::None;
    Preferences::StoreFloat(key, seconds);
    return best > 0 ? TimeRecord::Better : TimeRecord::First;
}

}  // namespace vandrel
