/*
 * Draws a hoop as a closed line on a child object and tests movements against its plane. The
 * centre, normal and radius must be set before drawing, which takes the pose and points from them
 * once.
 */
#include "game/world/explore/ring.h"

#include "engine/scene/object.h"
#include "game/dragon/ring_pulse.h"

namespace vandrel {

void Ring::Draw(Object& parent, std::string name, const Material& material, int segments) {
    Object& object = parent.CreateChild(std::move(name));
    object.SetPose(center, LookRotation(normal));
    line = AddLine(object, kWhite, 1);
    line->material = material;
    line->points = CirclePoints(segments, radius);
    line->worldSpace = false;
    line->loop = true;
}

void Ring::Show(Color color, float width) const {
    line->SetEnabled(true);
    line->startColor = line->endColor = color;
    line->startWidth = line->endWidth = width;
}

bool Ring::IsCrossed(Vec3 from, Vec3 to) const {
    const float before = Dot(from - center, normal);
    const float after = Dot(to - center, normal);
    // Going from 2 metres behind the plane to 3 in front meets it at 2/5 of the way.
    if (before > 0 || after < 0) return false;
    return Distance(Lerp(from, to, InverseLerp(before, after, 0)), center) <= radius;
}

}  // namespace vandrel
