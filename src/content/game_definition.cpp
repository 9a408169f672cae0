#include "content/game_definition.h"

#include "content/art/effects/effect_materials.h"
#include "content/scenes/open_world/open_world_scene.h"
#include "content/templates/creatures.h"
#include "game/core/ads/ad_pacing.h"
#include "game/core/ads/thread_save_executor.h"
#include "game/core/loc.h"

namespace vandrel {
namespace {

/// Names everything that is made on demand. Nothing is built here.
void RegisterAssets() {
    RegisterEffectMaterials();
    RegisterCreatureTemplates();
}

void RegisterScenes() { RegisterOpenWorldScene(); }

void BeforeFirstScene() {
    RegisterAssets();
    RegisterScenes();
    ThreadSaveExecutor::Boot();
    // Settles the language, so that even the first dates and numbers follow it.
    Loc::Current();
}

/// The start-up hooks, in the one order in which they run.
void AfterFirstScene() { AdPacing::Runner::Boot(); }

}  // namespace

GameDefinition Vandrel() {
    return {.title = "Vandrel",
            .firstScene = "MainMenu",
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}

}  // namespace vandrel
