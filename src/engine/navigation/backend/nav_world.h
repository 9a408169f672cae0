#pragma once

#include <map>

#include <DetourNavMeshQuery.h>

#include "engine/navigation/backend/tile_baker.h"

namespace vandrel {

/// A point of the navigation mesh.
struct NavPlace {
    dtPolyRef polygon = 0;
    Vec3 point = kNowhere;

    explicit operator bool() const { return polygon != 0; }
};

/// The scene's one navigation mesh. It holds the tiles that open areas cover, and remembers the rest of those it baked.
class NavWorld {
public:
    static NavWorld& Get();

    /// An area or an obstacle came, went or moved.
    void Invalidate() { surveyed = false; }
    /// Bakes this frame's share of the waiting tiles.
    void BakeSome();
    /// Bakes every waiting tile that reaches into a rectangle.
    void BakeNow(const Box2& region);
    bool IsBaking();
    /// Whether an open area holds the point, and its tile has yet to be baked.
    bool IsWaiting(Vec3 point);
    /// Rises with every change to the mesh.
    int Version();
    /// False once this frame has had its share of paths planned again.
    bool TakeReplan();

    /// The nearest place within that many metres along each axis.
    NavPlace Locate(Vec3 point, Vec3 reach);
    dtNavMeshQuery& Query();

    NavSettings settings;
    const dtQueryFilter filter;

private:
    struct Tile {
        TileRecipe wanted;
        TileRecipe baked;
        std::vector<unsigned char> data;
        dtTileRef inMesh = 0;

        bool IsWaiting() const { return !wanted.open.empty() && wanted != baked; }
    };
    using TileKey = std::pair<int, int>;

    NavWorld();
    void Reset();
    void CreateMesh();
    void Survey();
    void ForTilesIn(const Box2& region, const std::function<void(TileKey)>& visit) const;
    void AddArea(const Box2& area);
    void AddObstacle(const RoundedBox& obstacle);
    Box2 ReachOf(TileKey key) const { return TileReach({key.first, key.second}, settings); }
    void Bake(TileKey key);
    /// Takes the next step of the bake under way, or of a new one for the most wanted of the waiting tiles.
    void BakeStep();
    void Finish(TileKey key, TileBake& bake);
    void Attach(Tile& tile);
    void Detach(Tile& tile);

    std::map<TileKey, Tile> tiles;
    std::vector<TileKey> waiting;
    struct Underway {
        TileKey key;
        TileBake bake;
    };
    /// A waiting tile whose bake has taken some of its steps.
    std::optional<Underway> underway;
    std::optional<dtNavMesh> mesh;
    dtNavMeshQuery query;
    bool surveyed = false;
    int version = 0;
    std::int64_t bakeFrame = -1;
    int replansLeft = 0;
};

}  // namespace vandrel
