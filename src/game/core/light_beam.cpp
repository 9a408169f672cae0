#include "game/core/light_beam.h"

#include "engine/scene/assets.h"

namespace vandrel {

LineRenderer& AddLightBeam(Object& foot, Color color, float height, float width) {
    auto& beam = foot.Add<LineRenderer>();
    if (const auto material = Assets<Material>::Find("Beam")) beam.material = *material;
    beam.material.fog = false;
    beam.castsShadow = false;
    beam.worldSpace = false;
    beam.points = {{}, kUp * height};
    beam.startWidth = beam.endWidth = width;
    beam.startColor = color;
    beam.endColor = color.WithAlpha(0);
    return beam;
}

}  // namespace vandrel
