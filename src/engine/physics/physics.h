#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace vandrel {

struct QueryFilter {
    LayerMask layers = kAllLayers;
    bool triggers = false;
    /// Off, the solid colliders of rigid bodies are passed through, and cost the search nothing.
    bool bodies = true;
    /// Colliders on and below this object are passed through.
    const Object* ignore = nullptr;
};

struct Hit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, travelled.
    float distance = 0;
};

/// Queries with a missing (NaN) place hit nothing, and a ray misses the collider that it starts in.
namespace Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

std::optional<Hit> Raycast(Ray ray, float maxDistance, const QueryFilter& filter = {});
/// The nearest hit on each collider, nearest first.
std::vector<Hit> RaycastAll(Ray ray, float maxDistance, const QueryFilter& filter = {});
std::optional<Hit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter = {});
/// A sphere that starts out touching a surface hits it only when it moves further in.
std::optional<Hit> SphereCast(Ray ray, float radius, float maxDistance, const QueryFilter& filter = {});

/// Oldest collider first.
std::vector<Collider*> OverlapSphere(Vec3 center, float radius, const QueryFilter& filter = {});
/// The move that frees a sphere from the solids it is in; zero when it is free.
Vec3 Depenetrate(Vec3 center, float radius, const QueryFilter& filter = {});

/// Moves the rigid bodies and sends the contact callbacks. The frame loop calls it.
void Step(float seconds);

}  // namespace Physics
}  // namespace vandrel
