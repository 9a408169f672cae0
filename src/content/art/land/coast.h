#pragma once

#include <vector>

#include "content/art/land/landforms.h"

namespace vandrel {

using GroundPaint = std::function<Color(Vec3 point, Vec3 normal)>;

/// A length of beach short enough to be culled.
struct BeachStretch {
    MeshPtr sand;
    /// Foam and shallow water, fading into the open sea.
    MeshPtr surf;
};

/// The edge of a land. Its terrains come down to one height all along their outline, and a strip of beach outside the
/// outline carries on into the sea, which lies at height 0. So all terrain is dry, and no edge shows.
class Coast {
public:
    static constexpr float kBeachHeight = 6;

    /// The corners of the terrains' outline, anticlockwise on a map. Its sides run along x and z.
    explicit Coast(std::vector<Vec2> corners);

    /// Brings a height of the land down to the beach, in bluffs that wind along the outline.
    float Bluffs(Vec2 point, float height) const;
    /// Holds the last few metres at the height of the beach, whatever else has shaped them.
    float Hem(Vec2 point, float height) const;

    std::vector<BeachStretch> MakeBeach(const GroundPaint& paint) const;
    /// Invisible walls along the outline, and the ceiling.
    void BuildWalls(Object& parent) const;

private:
    /// Closed: the first corner is repeated at the end.
    std::vector<Vec2> outline;
};

}  // namespace vandrel
