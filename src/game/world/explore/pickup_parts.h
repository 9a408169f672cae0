#pragma once

#include <string_view>

#include "engine/scene/object.h"

// What the open world's pick-ups do alike.
namespace vandrel {

/// A spherical trigger of `radius` metres whatever the object's scale, about a point in its own units.
void AddPickupSphere(Object& pickup, float radius, Vec3 center = {});

/// Shows the child of that name, for templates that hold one hidden look for each kind of a thing.
void ShowForm(const Object& pickup, std::string_view name);

/// A copy of an effect that goes after some seconds. Null for no template.
Object* PlayEffect(const Object* effectTemplate, Vec3 position, float scale, float seconds);

}  // namespace vandrel
