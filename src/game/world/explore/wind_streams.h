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

    /// One line for each stream, drawn smoothly through its points.
    const std::vector<Ref<LineRenderer>>& Lines() const { return lines; }
    const std::vector<std::vector<Vec3>>& Streams() const { return streams; }

private:
    std::vector<Ref<LineRenderer>> lines;
    std::vector<std::vector<Vec3>> streams;
};

}  // namespace vandrel
