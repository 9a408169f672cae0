#pragma once

#include "engine/render/renderers.h"

// These move only in the picture. Their objects stand still and nothing updates them, so a world can hold hundreds.
namespace vandrel {

/// A mesh that spins about its object's origin, and bobs. Neighbours are a little out of step, so a row of them
/// ripples.
class HoveringMeshRenderer : public MeshRenderer {
public:
    using MeshRenderer::MeshRenderer;

    float spin = 0;  ///< Degrees per second, about the object's up.
    /// When set, it keeps its +z towards the camera and swings by this many degrees instead: for what is flat.
    std::optional<float> swing;
    float bob = 0;  ///< How far it rises and sinks, in the object's units.

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
};

/// A pulsing square of light that faces the camera. Those that share an additive material are drawn in one call.
class HaloRenderer : public MeshRenderer {
public:
    HaloRenderer(Material look, float width);

    float size = 1;  ///< Across, in the object's units.
    /// Share of the screen's height that it keeps from afar. It shrinks away before `drawDistance`.
    float leastScreenSize = 0;
    float pulse = 0.1f;  ///< Share of its size by which it swells and shrinks.
    float spin = 0;      ///< Degrees per second.

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
};

}  // namespace vandrel
