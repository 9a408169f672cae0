#pragma once

#include "engine/render/idle_renderers.h"
#include "engine/scene/object.h"

namespace vandrel {

/// Registers two props that have neither collider nor behaviour, and cost nothing while they are not drawn:
///
/// - "Egg": a dragon's egg, 0.9 m high, standing on its origin.
/// - "Orb": a white, glowing orb about its origin, 3 m across with its hoops, with a light. ColorProp colours it.
void RegisterPropTemplates();

// The parts of all that glows.

inline const Material kPolished{.rim = 0.7f, .gloss = 0.8f};

HoveringMeshRenderer& AddHovering(Object& object, MeshPtr mesh, float spin, float bob, Material look = kPolished);
/// A soft glow, and a star that twinkles in it and shows from `farthest` metres away.
void AddAura(Object& object, Color color, float size, float farthest);
HoveringMeshRenderer& AddOrbits(Object& object, float bob);

}  // namespace vandrel
