#pragma once

#include "engine/render/renderers.h"

namespace vandrel {

/// A column of light that rises from an object and fades out towards its top, to mark a place from afar.
LineRenderer& AddLightBeam(Object& foot, Color color, float height, float width);

}  // namespace vandrel
