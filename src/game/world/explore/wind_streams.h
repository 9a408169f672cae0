#pragma once

#include "engine/render/renderers.h"
#include "game/core/open_world_placement.h"

namespace vandrel {

/// Ribbons of wind high above the land.
class WindStreams {
public:
    void Build(Object& parent, const TerrainList& terrains, int seed, const Material& material);
    /// Shows the streams near a point, and hides the rest.
    void ShowNear(Vec3 point) const;
    /// Whether a flyer is in one, and either hovering or going its way.
    bool InWind(Vec3 position, Vec3 velocity) const;

    /// Each line's points are its stream's.
    const std::vector<Ref<LineRenderer>>& Lines() const { return lines; }

private:
    std::vector<Ref<LineRenderer>> lines;
};

}  // namespace vandrel
