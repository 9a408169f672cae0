#pragma once

#include "engine/render/backend/draw_list.h"
#include "engine/render/terrain.h"

namespace vandrel {

/// A terrain's scatter, set on the ground and sorted into cells that are culled whole.
class ScatterGrid {
public:
    explicit ScatterGrid(const Terrain& terrain);

    bool Matches(const Terrain& terrain) const { return source == terrain.scatter; }
    void Submit(const Terrain& terrain, DrawList& list) const;

private:
    struct Plant {
        Instance instance;
        Bounds bounds;
        /// In 0..1: those with the highest go first when details are thinned out.
        float rank = 0;
    };
    struct Cell {
        const Scatter* scatter = nullptr;
        Bounds bounds;
        std::vector<Plant> plants;
    };

    std::shared_ptr<const std::vector<Scatter>> source;
    std::vector<Cell> cells;
};

}  // namespace vandrel
