#pragma once

#include <optional>

#include "engine/math/vector.h"

namespace vandrel {

/// What lies under a creature's feet.
struct Footing {
    float height = 0;
    Vec3 normal = kUp;

    bool IsWalkable() const;
};

/// The world height of the terrain, or of the sea's shallows, at a point; nothing where there is neither.
std::optional<Footing> LandAt(Vec3 point);

/// A creature's sphere against the solid world. Positions are those of the feet.
struct CreatureBody {
    static CreatureBody OfScale(float scale) { return {2.5f * scale, 2 * scale}; }

    float centerHeight;
    float radius;

    /// Moves as far as it can, sliding along what it meets, and never ends under the land.
    Vec3 Slide(Vec3 feet, Vec3 move) const;
    /// The same for a stride: it steps over what is low and does not slide up what is steep.
    Vec3 Walk(Vec3 feet, Vec3 stride) const;
    /// The nearest place where it is inside nothing.
    Vec3 Free(Vec3 feet) const;
    /// What it stands in, or above by no more than `drop`.
    std::optional<Footing> FootingUnder(Vec3 feet, float drop) const;
};

}  // namespace vandrel
