/*
 * Runs the atlas through its life in the scene. A start-up routine gathers the terrains, derives
 * the world's rectangle from them, restores the fog and the waypoint, and then sets the drawing of
 * the map going. `ready` holds back the fog and the timers until that is done. From then on
 * OnUpdate reveals, saves and recounts at its own intervals, while OnLateUpdate collects offers
 * through ObjectiveWanted and hands the best one to the marker.
 */
#include "game/world/open_world_atlas.h"

#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
#include "game/core/countdown.h"
#include "game/core/open_world_modes.h"
#include "game/world/open_world_map.h"
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

constexpr int kStartUpFrames = 8;
constexpr float kRevealSeconds = 0.5f;
constexpr float kFogSaveSeconds = 60;
constexpr float kLiberationSeconds = 6;
constexpr float kQuietRecountDelay = 3;

}  // namespace

void ObjectiveQuery::Offer(Source source, Objective objective) {
    // On a tie the earlier offer stays: with a Story held, an Encounter or a second Story is
    // turned away and a Race replaces it. `best` has to be tested too, because bestSource starts
    // as Waypoint and would otherwise refuse the first waypoint.
    if (IsNowhere(objective.position) || (best && source <= bestSource)) return;
    best = objective;
    bestSource = source;
}

void OpenWorldAtlas::Boot() { OpenWorldModes::OnEveryLoad(Create); }

void OpenWorldAtlas::Create() {
    if (!instance) instance = Object::Create("Open World Atlas").Add<OpenWorldAtlas>();
}

Signal<ObjectiveQuery&>& OpenWorldAtlas::ObjectiveWanted() {
    // Built at the first call, so others can connect before there is an atlas, and their
    // connections do not depend on one.
    static Signal<ObjectiveQuery&> wanted;
    return wanted;
}

Signal<const PartCounter&>& OpenWorldAtlas::PartsWanted() {
    static Signal<const PartCounter&> wanted;
    return wanted;
}

Routine OpenWorldAtlas::Begin() {
    co_await WaitFrames(kStartUpFrames);
    terrains = OpenWorldPlacement::GetTerrains();
    if (terrains.empty()) {
        Owner().Destroy();
        co_return;
    }
    // The order counts: LoadFog lays the fog over `world`, and `ready` follows it, as SaveFog
    // would otherwise store an empty fog over the player's when the atlas is disabled early.
    world = OpenWorldPlacement::WorldArea(terrains);
    LoadFog();
    ready = true;
    LoadWaypoint();
    objectiveMarker.Build();
    Run(DrawMap());

    co_await WaitSeconds(kQuietRecountDelay);
    RefreshLiberation(false);
}

void OpenWorldAtlas::OnUpdate() {
    const Creature* player = ready ? OpenWorldPlacement::FindPlayer() : nullptr;
    if (!player) return;
    if (IsDue(fogTimer, kRevealSeconds)) fog.Reveal(player->Position(), revealRadius);
    if (IsDue(fogSaveTimer, kFogSaveSeconds)) SaveFog();
    if (IsDue(libTimer, kLiberationSeconds)) RefreshLiberation(true);
    if (hasWaypoint) FollowWaypoint(player->Position());
}

void OpenWorldAtlas::OnLateUpdate() {
    if (const Creature* player = OpenWorldPlacement::FindPlayer()) {
        objectiveMarker.Update(MarkerTarget(), player->Position());
    }
}

std::optional<Objective> OpenWorldAtlas::MarkerTarget() const {
    ObjectiveQuery query;
    if (hasWaypoint) query.Offer(ObjectiveQuery::Source::Waypoint, {waypoint, kWaypointColor});
    ObjectiveWanted().Emit(query);
    // Tested after all have answered, so it does not matter whether the cinematic or an offer came
    // first.
    return query.cinematic ? std::nullopt : query.best;
}

void OpenWorldAtlas::OnSuspend(bool suspended) {
    if (suspended) SaveFog();
}

void OpenWorldAtlas::RevealAround(Vec3 point, float radius) {
    if (!ready) return;
    fog.Reveal(point, radius);
    SaveFog();
}

void OpenWorldAtlas::LoadFog() {
    fog = FogOfWar(world);
    if (fog.Decode(Preferences::GetString(FogKey))) return;
    // Without a stored fog, or with a damaged one, a region that was discovered counts as seen.
    const OpenWorldMap* map = OpenWorldMap::Instance();
    if (!map) return;
    for (const Terrain* terrain : terrains) {
        if (Preferences::GetFlag(WorldFlags::RegionDiscovered(map->RegionOf(*terrain)))) fog.Reveal(terrain->Area());
    }
}

void OpenWorldAtlas::SaveFog() const {
    if (ready) Preferences::StoreString(FogKey, fog.Encode());
}

}  // namespace vandrel
