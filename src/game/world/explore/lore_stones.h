#pragma once

#include "game/core/open_world_placement.h"

namespace vandrel {

/// The stones of the journal's lore that are still to be found.
class LoreStones {
public:
    Ref<Object> rockTemplate;
    Ref<Object> orbTemplate;
    float loreRadius = 9;
    int loreGems = 5;

    void Place(const TerrainList& terrains);
    void PickUpNear(Vec3 point);

private:
    Object& Build(int index, Vec3 ground) const;
    void PickUp(int index);

    /// By index; null once found.
    std::vector<Ref<Object>> stones;
};

}  // namespace vandrel
