/*
 * Keeps one navigation mesh for the loaded scenes, split into square tiles. Survey gathers from
 * areas and obstacles what each tile should contain and lists those to bake; BakeSome works
 * through that list a step per frame, nearest to the agents first, while BakeNow finishes a region
 * at once. Both end in Finish, which swaps the tile's data in the mesh. Changes raise `version`,
 * by which routes notice them, and the public queries survey first so that they do not answer from
 * an outdated list.
 */
#include "engine/navigation/backend/nav_world.h"

#include "engine/scene/scene.h"

namespace vandrel {
namespace {

/// Counts rather than times, so that a game plays out the same on any machine.
constexpr int kBakeStepsPerFrame = 1;
constexpr int kReplansPerFrame = 16;
/// A polygon's handle has 22 bits for these two.
constexpr int kMaxTiles = 1 << 11;
constexpr int kMaxPolygonsPerTile = 1 << 11;
constexpr int kMaxSearchNodes = 4096;

// Boxes that lie apart give a negative width or height, which Intersect tests for. Boxes that only
// touch do intersect, unlike in Box2::Overlaps.
Box2 Intersection(const Box2& a, const Box2& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }
bool Intersect(const Box2& a, const Box2& b) {
    const Box2 both = Intersection(a, b);
    return both.Width() >= 0 && both.Height() >= 0;
}

/// Where tiles are needed first: under the agents, or else in the middle of the areas.
std::vector<Vec2> PlacesOfInterest() {
    std::vector<Vec2> places;
    for (const NavAgent* agent : FindAll<NavAgent>()) {
        if (agent->IsEnabled() && agent->HasPath()) places.push_back(XZ(agent->Position()));
    }
    if (!places.empty()) return places;
    for (const NavArea* area : FindAll<NavArea>()) {
        if (area->IsEnabled()) places.push_back(XZ(area->Position()));
    }
    return places;
}

}  // namespace

NavWorld& NavWorld::Get() {
    // Never freed: areas and agents may outlive the statics.
    static auto& world = *new NavWorld;
    return world;
}

NavWorld::NavWorld() {
    Scenes::Unloaded().Connect([this] { Reset(); });
}

void NavWorld::Reset() {
    mesh.reset();
    tiles.clear();
    waiting.clear();
    underway.reset();
    settings = {};
    surveyed = false;
    // Counts on instead of restarting, so a number remembered from before the reset cannot match
    // by chance.
    ++version;
}

void NavWorld::CreateMesh() {
    const float tileSize = kCellsPerTile * settings.cellSize;
    const dtNavMeshParams params{{0, 0, 0}, tileSize, tileSize, kMaxTiles, kMaxPolygonsPerTile};
    mesh.emplace().init(&params);
    // The query keeps a pointer to the mesh, so it is set up anew with each one.
    query.init(&*mesh, kMaxSearchNodes);
}

void NavWorld::Survey() {
    if (std::exchange(surveyed, true)) return;
    // Wishes are gathered from nothing each time, or areas and obstacles that are gone would
    // linger.
    for (auto& [key, tile] : tiles) tile.wanted = {};
    for (const NavArea* area : FindAll<NavArea>()) {
        const Vec2 center = XZ(area->Position());
        const Vec2 half = XZ(area->size) / 2.0f;
        if (area->IsActiveAndEnabled()) AddArea({center - half, center + half});
    }
    for (const NavObstacle* obstacle : FindAll<NavObstacle>()) {
        const Transform& world = obstacle->Owner().World();
        // A mirrored object has a negative scale, but half sizes must be positive.
        const Vec3 half = glm::abs(obstacle->size * world.scale) / 2.0f;
        if (obstacle->IsActiveAndEnabled()) AddObstacle({world.Apply(obstacle->center), world.rotation, half});
    }

    waiting.clear();
    for (auto& [key, tile] : tiles) {
        if (tile.wanted.open.empty()) {
            // The entry keeps its data, so Attach can put the tile back later.
            Detach(tile);
        } else if (tile.IsWaiting()) {
            // Its old version, if any, stays in the mesh until Finish replaces it.
            waiting.push_back(key);
        } else {
            Attach(tile);
        }
    }
}

void NavWorld::ForTilesIn(const Box2& region, const std::function<void(TileKey)>& visit) const {
    // An infinite or NaN size would give no usable loop limits.
    if (!std::isfinite(LengthSquared(region.Size()))) return;
    // By their reach, which is wider than the tiles themselves.
    const Box2 reach = ReachOf({0, 0});
    const float tileSize = kCellsPerTile * settings.cellSize;
    // Tile k reaches as far as tile 0 does, moved by k tile sizes. With tiles of 10 that reach
    // from -1 to 11, a region from 12 to 25 gives ceil(0.1) = 1 and floor(2.6) = 2.
    const Int2 first(glm::ceil((region.min - reach.max) / tileSize));
    const Int2 last(glm::floor((region.max - reach.min) / tileSize));
    for (int x = first.x; x <= last.x; ++x) {
        for (int z = first.y; z <= last.y; ++z) visit({x, z});
    }
}

void NavWorld::AddArea(const Box2& area) {
    ForTilesIn(area, [&](TileKey key) {
        // A tile that one area covers whole is the same whatever others overlap it.
        const Box2 reach = ReachOf(key);
        const Box2 part = Intersection(area, reach);
        std::vector<Box2>& open = tiles[key].wanted.open;
        if (part == reach) open.clear();
        // A whole cover is always the sole entry, so looking at the first one is enough.
        if (open.empty() || open.front() != reach) open.push_back(part);
    });
}

void NavWorld::AddObstacle(const RoundedBox& obstacle) {
    const Bounds bounds = obstacle.WorldBounds();
    ForTilesIn({XZ(bounds.min), XZ(bounds.max)}, [&](TileKey key) {
        // Looks tiles up without creating them, as an obstacle matters only where there is ground.
        // Areas must therefore be added first.
        if (const auto found = tiles.find(key); found != tiles.end())
            found->second.wanted.obstacles.push_back(obstacle);
    });
}

void NavWorld::BakeSome() {
    // Only the first call in a frame does anything.
    if (std::exchange(bakeFrame, Time::Frame()) == Time::Frame()) return;
    // Refilled before the early return, because routes also replan when nothing is left to bake.
    replansLeft = kReplansPerFrame;
    if (!IsBaking()) return;

    for (int i = 0; i < kBakeStepsPerFrame && !waiting.empty(); ++i) BakeStep();
}

void NavWorld::BakeStep() {
    // A bake whose tile has since been baked, or is now wanted otherwise, is of no more use.
    if (underway && (std::ranges::find(waiting, underway->key) == waiting.end() ||
                     tiles[underway->key].wanted != underway->bake.Recipe())) {
        underway.reset();
    }
    if (!underway) {
        const std::vector<Vec2> places = PlacesOfInterest();
        const auto remoteness = [&](TileKey key) {
            const Vec2 center = ReachOf(key).Center();
            float nearest = kInfinity;
            // Squared distances order the same way. Without any places all tiles are infinitely
            // remote and the first in the list is taken.
            for (const Vec2& place : places) nearest = std::min(nearest, LengthSquared(place - center));
            return nearest;
        };
        const TileKey key = std::ranges::min(waiting, {}, remoteness);
        underway.emplace(key, TileBake({key.first, key.second}, tiles[key].wanted, settings));
    }
    // True once the bake is complete; until then it is kept for the next frame.
    if (!underway->bake.Step()) return;
    Finish(underway->key, underway->bake);
    underway.reset();
}

void NavWorld::BakeNow(const Box2& region) {
    Survey();
    // Goes through a copy, because Finish erases from `waiting`.
    for (const TileKey& key : std::vector(waiting)) {
        if (Intersect(ReachOf(key), region)) Bake(key);
    }
}

void NavWorld::Bake(TileKey key) {
    // A half-done bake of this tile would only repeat the work.
    if (underway && underway->key == key) underway.reset();
    TileBake bake({key.first, key.second}, tiles[key].wanted, settings);
    while (!bake.Step()) {
    }
    Finish(key, bake);
}

void NavWorld::Finish(TileKey key, TileBake& bake) {
    std::erase(waiting, key);
    Tile& tile = tiles[key];
    // The mesh points into the tile's data, so the tile must leave it before that data is
    // replaced.
    Detach(tile);
    tile.baked = bake.Recipe();
    tile.data = bake.TakeData();
    Attach(tile);
    // Also needed when the new tile is empty, since Attach then counts nothing.
    ++version;
}

void NavWorld::Attach(Tile& tile) {
    // Empty data means that nothing in the tile is walkable.
    if (tile.inMesh || tile.data.empty()) return;
    if (!mesh) CreateMesh();
    // The zero flags leave the buffer with the tile: it must neither move nor change while
    // `inMesh` is set.
    mesh->addTile(tile.data.data(), static_cast<int>(tile.data.size()), 0, 0, &tile.inMesh);
    ++version;
}

void NavWorld::Detach(Tile& tile) {
    if (!tile.inMesh) return;
    mesh->removeTile(std::exchange(tile.inMesh, 0), nullptr, nullptr);
    ++version;
}

bool NavWorld::IsBaking() {
    Survey();
    return !waiting.empty();
}

bool NavWorld::IsWaiting(Vec3 point) {
    if (!IsBaking()) return false;
    const Vec2 index = XZ(point) / (kCellsPerTile * settings.cellSize);
    // Rounds down, not towards zero: with tiles of 10, x = -5 lies in tile -1, not 0.
    const auto found = tiles.find({FloorToInt(index.x), FloorToInt(index.y)});
    const auto holds = [&](const Box2& area) { return area.Contains(XZ(point)); };
    // Beyond the open parts no ground will come, so there is nothing to wait for there, even if
    // the tile is to be baked.
    return found != tiles.end() && found->second.IsWaiting() && std::ranges::any_of(found->second.wanted.open, holds);
}

int NavWorld::Version() {
    // Surveying may itself attach or detach tiles and so raise the number.
    Survey();
    return version;
}

bool NavWorld::TakeReplan() {
    if (replansLeft == 0) return false;
    --replansLeft;
    return true;
}

NavPlace NavWorld::Locate(Vec3 point, Vec3 reach) {
    Survey();
    NavPlace place;
    // Without a mesh, or with no polygon in reach, the place has no polygon.
    if (mesh) query.findNearestPoly(&point.x, &reach.x, &filter, &place.polygon, &place.point.x);
    return place;
}

dtNavMeshQuery& NavWorld::Query() {
    // An empty mesh lets callers use the query before the first tile is there.
    if (!mesh) CreateMesh();
    return query;
}

}  // namespace vandrel
