/*
 * Registers the "OpenWorld" scene and assembles it from parts built in other files. The builder
 * adds the persistent services first, then the land, then the player, and only after these the
 * core and the features that fill the world.
 */
#include "content/scenes/open_world/open_world_scene.h"

#include "content/scenes/flying_kit/flying_kit.h"
#include "content/scenes/open_world/open_world_combat.h"
#include "content/scenes/open_world/open_world_core.h"
#include "content/scenes/open_world/open_world_goals.h"
#include "content/scenes/open_world/open_world_home.h"
#include "content/scenes/open_world/open_world_land.h"
#include "content/scenes/open_world/open_world_pickups.h"
#include "content/scenes/open_world/open_world_places.h"
#include "content/scenes/open_world/open_world_races.h"
#include "content/scenes/open_world/open_world_story_mode.h"
#include "content/scenes/services.h"
#include "engine/scene/scene.h"
#include "game/core/open_world_placement.h"

namespace vandrel {
namespace {

// The start is a point on the ground plan, so its height is read from the terrain that lies there.
// The found terrain is used directly, so the start must lie on one of the terrains.
FlyingKit AddPlayer() {
    const Vec3 start = FromXZ(OpenWorldPlaces::kStart);
    const Terrain& desert = *OpenWorldPlacement::TerrainAt(OpenWorldPlacement::GetTerrains(), start);
    return AddFlyingKit({.start = WithY(start, desert.HeightAt(start))});
}

void BuildOpenWorld() {
    AddServices();
    BuildOpenWorldLand();
    AddPlayer();
    BuildOpenWorldCore();
    BuildOpenWorldCombat();
    BuildOpenWorldRaces();
    BuildOpenWorldHome();
    BuildOpenWorldGoals();
    BuildOpenWorldPickups();
    BuildStoryMode();
}

}  // namespace

void RegisterOpenWorldScene() {
    Scenes::Register("OpenWorld", {.build = BuildOpenWorld, .preparations = OpenWorldLandPreparations()});
}

}  // namespace vandrel
