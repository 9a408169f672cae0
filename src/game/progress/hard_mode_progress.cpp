/*
 * Keeps the hard mode switch and one flag for each cleared scene in the preferences.
 */
#include "game/progress/hard_mode_progress.h"

#include "engine/device/preferences.h"
#include "game/core/game_manager.h"

namespace vandrel::HardModeProgress {
namespace {

std::string KeyOf(std::string_view sceneName) { return "Hard_" + std::string(sceneName); }

}  // namespace

bool Enabled() { return Preferences::GetFlag(kEnabledKey); }
void SetEnabled(bool on) { Preferences::StoreFlag(kEnabledKey, on); }

bool IsCleared(std::string_view sceneName) { return Preferences::GetFlag(KeyOf(sceneName)); }
void RecordCleared(std::string_view sceneName) { Preferences::StoreFlag(KeyOf(sceneName)); }

int LevelsCleared() {
    const GameManager* manager = GameManager::Instance();
    // Goes through the catalogue and not the stored flags, so a cleared scene that has left the
    // catalogue doesn't count. Without a manager there is no catalogue to read, and the count is
    // 0.
    return manager ? static_cast<int>(std::ranges::count_if(*manager->levelList, IsCleared, &LevelItem::sceneName)) : 0;
}

}  // namespace vandrel::HardModeProgress
