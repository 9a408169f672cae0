#pragma once

#include <string_view>

/// What hard mode stores: the player's switch, and the missions cleared within its par.
namespace vandrel::HardModeProgress {

inline constexpr std::string_view kEnabledKey = "HardMode";

bool Enabled();
/// Saves at once.
void SetEnabled(bool on);

bool IsCleared(std::string_view sceneName);
void RecordCleared(std::string_view sceneName);
/// Among the scenes of the level catalogue.
int LevelsCleared();

}  // namespace vandrel::HardModeProgress
