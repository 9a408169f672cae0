#pragma once

#include <optional>

#include "engine/physics/physics.h"
#include "engine/render/renderers.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// For queries that look through creatures at the solid world.
inline constexpr QueryFilter kScenery{.layers = AllBut(Layers::kAnimal)};

/// Whether something solid lies within `height` metres below a creature's feet.
inline bool IsLow(const Creature& creature, float height) {
    return Physics::Raycast({creature.Position() + kUp, kDown}, height + 1, kScenery).has_value();
}

/// The top centre of a creature's skinned mesh; nothing without one.
inline std::optional<Vec3> ModelTop(const Creature& creature) {
    const auto* model = creature.Owner().GetBelow<SkinnedMeshRenderer>();
    if (!model) return std::nullopt;
    const Bounds bounds = model->WorldBounds();
    return WithY(bounds.Center(), bounds.max.y);
}

}  // namespace vandrel
