/*
 * Gives the runtime the game's title, its first scene and two start-up hooks. The first hook
 * registers templates, sprites, sounds and scenes under names, then settles quality, saving,
 * language and theme. The second boots the services that need to run alongside the scenes, one
 * after another. Scene code later refers to what was registered by name alone, so the first hook
 * must have finished before a scene is built.
 */
#include "content/game_definition.h"

#include "content/art/effects/effect_materials.h"
#include "content/art/ui/sprites.h"
#include "content/art/ui/theme.h"
#include "content/scenes/main_menu/main_menu_scene.h"
#include "content/scenes/missions/mission_scene.h"
#include "content/scenes/open_world/open_world_scene.h"
#include "content/scenes/runner/runner_scene.h"
#include "content/scenes/tower_defense/tower_defense_scene.h"
#include "content/scenes/tutorial/tutorial_scene.h"
#include "content/sounds/interface_sounds.h"
#include "content/templates/creatures.h"
#include "content/templates/model_window_template.h"
#include "content/templates/pickups.h"
#include "content/templates/props.h"
#include "engine/device/locale.h"
#include "game/core/ads/ad_pacing.h"
#include "game/core/ads/thread_save_executor.h"
#include "game/core/display_settings.h"
#include "game/core/loc.h"
#include "game/core/performance_settings.h"
#include "game/dragon/dragon_upgrade_applier.h"
#include "game/dragon/game_feel.h"
#include "game/levels/missions/mission_director.h"
#include "game/menu/dragon_trial.h"
#include "game/menu/game_notifications.h"
#include "game/ui/level_up_notice.h"
#include "game/ui/localized_text_scanner.h"
#include "game/ui/ui_juice.h"
#include "game/world/combat/open_world_elites.h"
#include "game/world/combat/open_world_encounters.h"
#include "game/world/explore/activities.h"
#include "game/world/explore/open_world_traversal.h"
#include "game/world/explore/open_world_wildlife.h"
#include "game/world/explore/photo_mode.h"
#include "game/world/open_world_atlas.h"

namespace vandrel {
namespace {

/// Names everything that is made on demand. Nothing is built here.
void RegisterAssets() {
    RegisterEffectMaterials();
    RegisterCreatureTemplates();
    RegisterPropTemplates();
    RegisterPickupTemplates();
    RegisterSprites();
    RegisterInterfaceSounds();
    RegisterModelWindow();
}

void RegisterScenes() {
    RegisterMainMenuScene();
    RegisterOpenWorldScene();
    RegisterRunnerScene();
    TowerDefense::RegisterScene();
    RegisterMissionScenes();
    RegisterTutorialScene();
}

// Registration leads because scenes ask for things by name while they are being built: the main
// menu's backdrop, for instance, spawns "Egg" and looks up the material "Glow".
void BeforeFirstScene() {
    RegisterAssets();
    RegisterScenes();
    AutoQuality::PickOnFirstLaunch();
    ThreadSaveExecutor::Boot();
    // Settles the language, so that even the first dates and numbers follow it, and the device's own screens too.
    Loc::Current();
    // The engine receives the translation function as a callback, so engine code need not include
    // any game header.
    Locale::SetTranslator(Loc::T);
    UiTheme::SetCurrent(StandardTheme());
}

/// The start-up hooks, in the one order in which they run.
void AfterFirstScene() {
    DisplaySettings::Boot();
    AdPacing::Runner::Boot();
    LocalizedTextScanner::Boot();
    UiJuice::Boot();
    LevelUpNotice::Boot();
    GameFeel::Boot();
    MissionDirector::Boot();
    DragonTrial::Boot();
    GameNotifications::Boot();
    // This static call is separate from the component of the same type that AddRig puts on the
    // player's rig.
    DragonUpgradeApplier::Boot();
    OpenWorldAtlas::Boot();
    Activities::Boot();
    OpenWorldElites::Boot();
    OpenWorldEncounters::Boot();
    OpenWorldTraversal::Boot();
    OpenWorldWildlife::Boot();
    PhotoMode::Boot();
}

}  // namespace

GameDefinition Vandrel() {
    // Designated initialisers have to follow the order in which GameDefinition declares its
    // fields. The scene name "MainMenu" is also spelled out in the pause screen's Leave, so a
    // renaming must reach both.
    return {.title = "Vandrel",
            .firstScene = "MainMenu",
            .beforeFirstScene = BeforeFirstScene,
            .afterFirstScene = AfterFirstScene};
}

}  // namespace vandrel
