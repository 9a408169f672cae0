#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "content/art/land/landforms.h"
#include "content/art/scenery/scenery.h"
#include "engine/math/noise.h"

namespace vandrel {

/// Collects placements, taking each kind's variants in turn.
class SceneryLayout {
public:
    std::vector<SceneryPlacement> placements;

    SceneryPlacement& Put(Scenery kind, Vec2 point, float scale = 1, std::optional<float> yaw = {}) {
        const int variant = static_cast<int>(std::ranges::count(placements, kind, &SceneryPlacement::kind));
        return placements.emplace_back(kind, FromXZ(point), yaw.value_or(360 * Chance(point)), scale, variant);
    }

    /// Each entry is x, z and scale.
    void PutAll(Scenery kind, std::initializer_list<Vec3> entries) {
        for (const Vec3& entry : entries) Put(kind, Vec2(entry), entry.z);
    }

    /// Along an arc of a circle, facing its centre. Bearings are yaws: 0 is north, 90 east.
    void PutArc(Scenery kind, Site circle, Range bearings, int count, Range scale = 1) {
        for (int i = 0; i < count; ++i) {
            const float bearing = bearings.At(count > 1 ? i / (count - 1.0f) : 0);
            const Vec2 point = circle.center + XZ(YawDirection(bearing)) * circle.radius;
            Put(kind, point, scale.At(Chance(point)), bearing + 180);
        }
    }

    /// A skeleton half sunk in the sand.
    void PutBones(Vec2 point, float scale, float yaw) {
        Put(Scenery::Ribs, point, scale, yaw);
        Put(Scenery::Skull, point + XZ(YawDirection(yaw)) * 10.5f * scale, scale * 1.3f, yaw + 25);
    }

private:
    static float Chance(Vec2 point) { return Hash01(RoundToInt(point.x), RoundToInt(point.y)); }
};

}  // namespace vandrel
