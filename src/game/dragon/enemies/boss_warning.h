#pragma once

#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

namespace vandrel {

/// A danger zone drawn on the ground, which fills up until the blow falls and then removes itself.
class BossWarning : public Component {
public:
    static BossWarning& Circle(Vec3 center, float radius, float seconds);
    static BossWarning& Line(Vec3 from, Vec3 to, float seconds);

    /// The point of its centre line that is nearest to a place, seen from above.
    Vec3 Nearest(Vec3 place) const { return ClosestOnSegment(Flat(place), Flat(from), Flat(to)); }
    /// Metres from that line within which the blow hurts.
    float Radius() const { return radius; }

    /// The radius of a line.
    static constexpr float kLineReach = 5;

private:
    void OnUpdate() override;

    void Drape(LineRenderer& line, std::vector<Vec3> points, float lift) const;
    std::vector<Vec3> RingPoints(float ringRadius) const;
    std::vector<Vec3> LinePoints(float share, float aside) const;

    Vec3 from{};
    Vec3 to{};
    float radius = 0;
    float seconds = 1;
    float age = 0;
    /// Reaches the zone's edge, or its far end, at the moment of the blow.
    Ref<LineRenderer> fill;
};

}  // namespace vandrel
