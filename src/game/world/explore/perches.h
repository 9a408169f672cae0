#pragma once

#include "game/core/open_world_placement.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// The high places of each terrain. Flying to one syncs it, once, which clears the map around it.
class Perches {
public:
    /// Of the orbs, and of the markers until a perch is synced.
    static constexpr Color MarkerColor{1, 0.85f, 0.4f};

    void Build(Object& parent, const TerrainList& terrains);
    void Update(const Creature& player);

    /// On the ground.
    const std::vector<Vec3>& Points() const { return points; }
    int SyncedCount() const;

private:
    void FindOn(const Terrain& terrain, const TerrainList& terrains);
    void Sync(int index, float viewYaw);

    std::vector<Vec3> points;
    /// Null once synced.
    std::vector<Ref<Object>> orbs;
};

}  // namespace vandrel
