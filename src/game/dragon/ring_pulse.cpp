/*
 * Shows a ring as a looped line in its object's own space, and rebuilds the points and colours
 * from the elapsed time each frame until the object is destroyed.
 */
#include "game/dragon/ring_pulse.h"

#include "engine/scene/assets.h"

namespace vandrel {
namespace {

constexpr int kPoints = 40;
constexpr float kWidth = 0.6f;
constexpr float kStartScale = 0.2f;

}  // namespace

// The last point stops one step short of the first, so the line must loop to close: 4 points at
// radius 5 start at (5, 0, 0) and end at (0, -5, 0).
std::vector<Vec3> CirclePoints(int count, float radius) {
    std::vector<Vec3> points(count);
    for (int i = 0; i < count; ++i) {
        const float angle = kTau * i / count;
        points[i] = Vec3(std::cos(angle), std::sin(angle), 0) * radius;
    }
    return points;
}

LineRenderer& AddLine(Object& object, Color color, float width) {
    auto& line = object.Add<LineRenderer>();
    if (const auto material = Assets<Material>::Find("Unlit")) line.material = *material;
    line.castsShadow = false;
    line.startColor = line.endColor = color;
    line.startWidth = line.endWidth = width;
    return line;
}

LineRenderer& RingPulse::Spawn(std::optional<Vec3> facing, Vec3 center, float radius, Color color, float seconds) {
    Object& ring = Object::Create("Move Ring");
    ring.SetPose(center, facing ? LookRotation(*facing) : LyingFlat());
    LineRenderer& line = AddLine(ring, color, kWidth);
    line.worldSpace = false;
    line.loop = true;

    auto& pulse = ring.Add<RingPulse>();
    pulse.radius = radius;
    pulse.color = color;
    pulse.seconds = seconds;
    // Draw rewrites points and colours each frame, so a caller's change to those does not last.
    return line;
}

void RingPulse::OnUpdate() {
    t += Time::Delta();
    Draw();
    if (t >= seconds) Owner().Destroy();
}

void RingPulse::Draw() {
    auto* line = Owner().Get<LineRenderer>();
    if (!line) return;
    // With radius 5 and seconds 0.4, t = 0.2 gives 0.5: a growing ring then has radius 3 and half
    // its alpha.
    const float progress = InverseLerp(0, seconds, t);
    line->points = CirclePoints(kPoints, grow ? radius * Lerp(kStartScale, 1, progress) : radius);
    line->startColor = line->endColor = grow ? color.WithAlpha(color.a * (1 - progress)) : color;
}

}  // namespace vandrel
