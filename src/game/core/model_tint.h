#pragma once

#include <optional>

#include "engine/math/color.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Tints every skinned mesh on and below an object, hidden ones too, in place of any earlier tint. Channels above 1
/// brighten, and no colour removes the tint. Materials stay as they are.
void TintModel(const Object& model, std::optional<Color> tint);

}  // namespace vandrel
