#pragma once

#include "engine/render/renderers.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// A hoop to fly through.
struct Ring {
    Vec3 center;
    /// The way through it.
    Vec3 normal;
    float radius = 0;
    Ref<LineRenderer> line;

    /// Makes its line, on a new child of `parent`.
    void Draw(Object& parent, std::string name, const Material& material, int segments = 40);
    void Show(Color color, float width) const;
    void Hide() const { line->SetEnabled(false); }

    /// Whether one frame's movement goes through it, forwards.
    bool IsCrossed(Vec3 from, Vec3 to) const;
    /// The same for a creature's body in its last frame. A teleport is no movement, and crosses nothing.
    bool IsCrossedBy(const Creature& creature) const {
        return IsCrossed(creature.Center() - creature.Displacement(), creature.Center());
    }
};

}  // namespace vandrel
