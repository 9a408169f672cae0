#pragma once

#include <optional>
#include <string>

#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace vandrel {

/// A circle about the origin in the xy plane.
std::vector<Vec3> CirclePoints(int count, float radius);
/// Turns the xy plane flat on the ground.
inline Quat LyingFlat() { return Euler(90, 0); }
/// An unlit line of one colour and width that casts no shadow, without points yet.
LineRenderer& AddLine(Object& object, Color color, float width);

/// A ring that grows, fades and then removes its object.
class RingPulse : public Component {
public:
    /// A "Move Ring" that faces a direction, or lies flat without one.
    static LineRenderer& Spawn(std::optional<Vec3> facing, Vec3 center, float radius, Color color, float seconds);

    float radius = 5;
    float seconds = 0.4f;
    Color color = kWhite;
    /// Off keeps it at its full size and strength to the end.
    bool grow = true;

private:
    void OnStart() override { Draw(); }
    void OnUpdate() override;
    void Draw();

    float t = 0;
};

}  // namespace vandrel
