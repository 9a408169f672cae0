/*
 * Chooses up to two high spots on each terrain, marks them with orbs and map markers, and syncs
 * one when the player comes close. Build must run once before Update: it fills points and orbs in
 * step, so one index names a perch in both and in the saved flags. That makes the order in which
 * FindOn adds perches part of the saved progress.
 */
#include "game/world/explore/perches.h"

#include <algorithm>

#include "engine/device/preferences.h"
#include "engine/math/format.h"
#include "engine/scene/assets.h"
#include "game/core/loc.h"
#include "game/core/spawning.h"
#include "game/core/wallet.h"
#include "game/dragon/dragon_flight_stamina.h"
#include "game/progress/dragon_pass.h"
#include "game/ui/open_world_sfx.h"
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_map.h"
#include "game/world/story_cinematic.h"

namespace vandrel {
namespace {

constexpr int kGridCells = 32;
constexpr int kGridBorder = 2;
constexpr int kPerchesPerTerrain = 2;
constexpr float kEdgeMargin = 40;
constexpr float kSpacing = 150;
constexpr float kOrbHeight = 5;
constexpr float kSyncDistance = 12;
constexpr float kRevealRadius = 450;
constexpr int kCoins = 100;
constexpr int kPassXp = 30;

std::string KeyOf(int perch) { return WorldFlags::Numbered(WorldFlags::kPerch, perch); }

bool IsSynced(int perch) { return Preferences::GetFlag(KeyOf(perch)); }

}  // namespace

void Perches::Build(Object& parent, const TerrainList& terrains) {
    for (const Terrain* terrain : terrains) FindOn(*terrain, terrains);
    OpenWorldMap* map = OpenWorldMap::Instance();
    for (int i = 0; i < std::ssize(points); ++i) {
        // A synced perch gets no template, and its empty entry in orbs keeps the indices aligned
        // and tells Update to leave it alone.
        Object* orb =
            SpawnCopy(IsSynced(i) ? nullptr : Templates::Find("Orb"),
                      {.name = Format("Perch {0}", i), .position = points[i] + kUp * kOrbHeight, .parent = &parent});
        if (orb) ColorProp(*orb, MarkerColor);
        orbs.emplace_back(orb);
        if (!map) continue;
        // Reads the flag each time it is called, so the marker's colour can follow a sync without
        // the marker being added again.
        const auto color = [i, cleared = map->clearedColor] { return IsSynced(i) ? cleared : MarkerColor; };
        map->AddMarker(points[i], map->raceIcon, color, false);
    }
}

void Perches::FindOn(const Terrain& terrain, const TerrainList& terrains) {
    std::vector<Vec3> candidates;
    for (int column = kGridBorder; column < kGridCells - kGridBorder; ++column) {
        for (int row = kGridBorder; row < kGridCells - kGridBorder; ++row) {
            const Vec3 point =
                FromXZ(terrain.Area().min + terrain.Area().Size() * Vec2(column, row) / float{kGridCells});
            if (OpenWorldPlacement::InsideWorld(terrains, point, kEdgeMargin)) {
                candidates.push_back(WithY(point, terrain.HeightAt(point)));
            }
        }
    }
    // Highest first; equal heights keep their grid order, so the same terrain gives the same
    // perches and numbers.
    std::ranges::stable_sort(candidates, std::greater{}, [](Vec3 point) { return point.y; });

    int taken = 0;
    for (const Vec3& candidate : candidates) {
        // Compares with the perches of earlier terrains too, so two on either side of a border
        // also stay 150 apart. A terrain may therefore end with fewer than two.
        if (std::ranges::any_of(points, [&](Vec3 perch) { return FlatDistance(perch, candidate) < kSpacing; }))
            continue;
        // Where a rock stands on the spot, the perch is on top of it and not inside.
        points.push_back(OpenWorldPlacement::OnGround(terrains, candidate));
        if (++taken == kPerchesPerTerrain) return;
    }
}

void Perches::Update(const Creature& player) {
    for (int i = 0; i < std::ssize(points); ++i) {
        if (orbs[i] && Distance(player.Position(), points[i]) <= kSyncDistance) Sync(i, player.Yaw());
    }
}

int Perches::SyncedCount() const {
    int count = 0;
    for (int i = 0; i < std::ssize(points); ++i) count += IsSynced(i);
    return count;
}

void Perches::Sync(int index, float viewYaw) {
    const Wallet::Transaction together;
    // Stored before the message below, so that SyncedCount already includes this perch.
    Preferences::StoreFlag(KeyOf(index));
    // Emptied before the orb is destroyed, so Update cannot sync and pay for this perch again.
    std::exchange(orbs[index], nullptr)->Destroy();
    if (OpenWorldAtlas* atlas = OpenWorldAtlas::Instance()) atlas->RevealAround(points[index], kRevealRadius);
    if (auto* flight = Find<DragonFlightStamina>()) flight->RefillStamina();
    Wallet::Pay(kCoins);
    DragonPass::AddXp(kPassXp, "Perch");
    OpenWorldMap::Announce(
        Loc::T(Format("Perch synced! The map is clearer around you.  {0}/{1}", SyncedCount(), points.size())), 4);
    OpenWorldSfx::Play(OpenWorldSfx::Sound::Secret);
    // Turns 120 degrees around the perch in 3.5 seconds, starting from the way the player faces.
    StoryCinematic::Play({{.focus = points[index] + kUp * 4.0f,
                           .yawFrom = viewYaw,
                           .yawTo = viewYaw + 120,
                           .pitch = 18,
                           .distance = 40,
                           .seconds = 3.5f}});
}

}  // namespace vandrel
