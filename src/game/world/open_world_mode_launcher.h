#pragma once

#include "game/core/open_world_modes.h"

namespace vandrel {

/// What the menu's buttons call to enter the open world in one of its modes.
class OpenWorldModeLauncher : public Component {
public:
    using Mode = OpenWorldModes::Mode;

    /// The scene wires the main menu's loading-page load to this. Without it, the scene is loaded directly.
    Signal<const std::string&> mainMenu;
    std::string sceneName{OpenWorldModes::kSceneName};

    void Launch(Mode mode);
    void PlayFreeRoam() { Launch(Mode::FreeRoam); }
    void PlayRace() { Launch(Mode::Race); }
    void PlayArena() { Launch(Mode::Arena); }
    void PlayBossRush() { Launch(Mode::BossRush); }
    /// After a finished story, this starts it over.
    void PlayStory();
};

}  // namespace vandrel
