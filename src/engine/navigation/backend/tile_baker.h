#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/physics/backend/collision_world.h"

namespace vandrel {

inline constexpr int kCellsPerTile = 32;

/// All that can differ between two bakes of one tile.
struct TileRecipe {
    /// The open areas, cut to the tile's reach.
    std::vector<Box2> open;
    std::vector<RoundedBox> obstacles;

    bool operator==(const TileRecipe&) const = default;
};

/// The tile's square, with the border around it that its bake looks at.
Box2 TileReach(Int2 tile, const NavSettings& settings);

/// Whether a collider is a part of the land, rather than something that comes and goes on it.
bool IsScenery(const ColliderProxy& proxy);

/// One tile's bake, taken in a few steps so that no frame need take the whole of it. The colliders are read in the
/// first step, as they then stand.
class TileBake {
public:
    static constexpr int kSteps = 4;

    TileBake(Int2 tile, const TileRecipe& recipe, const NavSettings& settings);
    ~TileBake();
    TileBake(TileBake&&) noexcept;

    /// Takes the next step; true once the bake is done.
    bool Step();
    bool IsDone() const;
    const TileRecipe& Recipe() const;
    /// The tile in Detour's format once done; empty where nothing is walkable.
    std::vector<unsigned char> TakeData();

private:
    class Baker;
    std::unique_ptr<Baker> baker;
};

}  // namespace vandrel
