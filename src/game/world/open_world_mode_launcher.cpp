/*
 * Records the chosen mode before the scene is entered, and leaves the load to the main menu's
 * listeners if there are any.
 */
#include "game/world/open_world_mode_launcher.h"

#include "engine/scene/scene.h"
#include "game/progress/story_progress.h"

namespace vandrel {

void OpenWorldModeLauncher::Launch(Mode mode) {
    OpenWorldModes::Select(mode);
    if (mainMenu.HasListeners()) {
        mainMenu.Emit(sceneName);
    } else {
        Scenes::Load(sceneName);
    }
}

void OpenWorldModeLauncher::PlayStory() {
    StoryProgress::PrepareNewRun();
    Launch(Mode::Story);
}

}  // namespace vandrel
