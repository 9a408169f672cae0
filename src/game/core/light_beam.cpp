#include "game/core/light_beam.h"

#include "engine/scene/assets.h"

namespace vandrel {
namespace {

/// Metres from the eye: nearer than this, what the beam marks can be seen for itself, and the beam gives way to it.
constexpr float kGivesWayWithin = 40;

}  // namespace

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
    beam.fadeWithin = kGivesWayWithin;
    return beam;
}

}  // namespace vandrel
