#include "game/world/open_world_atlas.h"

#include "engine/device/preferences.h"
#include "engine/scene/scene.h"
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

constexpr int kLeastMapHeight = 8;
constexpr int kMapRowsPerFrame = 12;
constexpr Vec3 kMapLight{-0.8f, 1, -0.4f};
constexpr Color kBeyondTheLand{0.09f, 0.1f, 0.16f};
/// How far the highest ground is moved towards white.
constexpr float kSummitPaleness = 0.25f;

/// Counts a timer down, and winds it up again when it has run out.
bool Due(float& timer, float period) {
    timer -= Time::Delta();
    if (timer > 0) return false;
    timer = period;
    return true;
}

Box2 AreaOf(const TerrainList& terrains) {
    Box2 area = terrains.front()->Area();
    for (const Terrain* terrain : terrains) {
        area = {glm::min(area.min, terrain->Area().min), glm::max(area.max, terrain->Area().max)};
    }
    return area;
}

}  // namespace

void ObjectiveQuery::Offer(Source source, Objective objective) {
    if (IsNowhere(objective.position) || (best && source <= bestSource)) return;
    best = objective;
    bestSource = source;
}

void OpenWorldAtlas::Boot() { OpenWorldModes::OnEveryLoad(Create); }

void OpenWorldAtlas::Create() {
    if (!instance) instance = Object::Create("Open World Atlas").Add<OpenWorldAtlas>();
}

Signal<ObjectiveQuery&>& OpenWorldAtlas::ObjectiveWanted() {
    static Signal<ObjectiveQuery&> wanted;
    return wanted;
}

Signal<bool>& OpenWorldAtlas::LiberationDue() {
    static Signal<bool> due;
    return due;
}

Routine OpenWorldAtlas::Begin() {
    co_await WaitFrames(kStartUpFrames);
    terrains = OpenWorldPlacement::GetTerrains();
    if (terrains.empty()) {
        Owner().Destroy();
        co_return;
    }
    world = AreaOf(terrains);
    LoadFog();
    ready = true;
    LoadWaypoint();
    objectiveMarker.Build();
    Run(DrawMap());

    co_await WaitSeconds(kQuietRecountDelay);
    LiberationDue().Emit(false);
}

void OpenWorldAtlas::OnUpdate() {
    const Creature* player = ready ? OpenWorldPlacement::FindPlayer() : nullptr;
    if (!player) return;
    if (Due(fogTimer, kRevealSeconds)) fog.Reveal(player->Position(), revealRadius);
    if (Due(fogSaveTimer, kFogSaveSeconds)) SaveFog();
    if (Due(libTimer, kLiberationSeconds)) LiberationDue().Emit(true);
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
    if (const std::string stored = Preferences::GetString(FogKey); !stored.empty()) {
        fog.Decode(stored);
        return;
    }
    // Without a stored fog, a region that was discovered counts as seen.
    const OpenWorldMap* map = OpenWorldMap::Instance();
    if (!map) return;
    for (const Terrain* terrain : terrains) {
        if (Preferences::GetFlag(WorldFlags::RegionDiscovered(map->RegionOf(*terrain)))) fog.Reveal(terrain->Area());
    }
}

void OpenWorldAtlas::SaveFog() const {
    if (ready) Preferences::StoreString(FogKey, fog.Encode());
}

Color OpenWorldAtlas::RegionColor(std::string_view rootName) {
    if (rootName == "Desert") return {0.86f, 0.69f, 0.46f};
    if (rootName == "Scene_03") return {0.42f, 0.6f, 0.3f};
    if (rootName == "Scene_05") return {0.25f, 0.44f, 0.24f};
    if (rootName == "Snow_Scene") return {0.88f, 0.92f, 0.97f};
    return {0.6f, 0.6f, 0.55f};
}

Routine OpenWorldAtlas::DrawMap() {
    Bitmap picture(MapWidth, std::max(RoundToInt(MapWidth * world.Height() / world.Width()), kLeastMapHeight));
    const Vec2 size(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = Pack(MapColorAt(FromMap01((Vec2(x, y) + 0.5f) / size)));
        if ((y + 1) % kMapRowsPerFrame == 0) co_await NextFrame();
    }
    mapTexture = Texture::Create(std::move(picture));
}

Color OpenWorldAtlas::MapColorAt(Vec3 point) const {
    const Terrain* terrain = OpenWorldPlacement::TerrainAt(terrains, point);
    if (!terrain) return kBeyondTheLand;
    const float shade = Clamp(Dot(terrain->NormalAt(point), Normalize(kMapLight)) * 0.65f + 0.55f, 0.35f, 1.25f);
    const float height =
        Clamp01((terrain->HeightAt(point) - terrain->Position().y) / std::max(terrain->Size().y, 1.0f));
    return Lerp(RegionColor(terrain->Owner().Root().Name()).Shaded(shade), kWhite, height * kSummitPaleness);
}

}  // namespace vandrel
