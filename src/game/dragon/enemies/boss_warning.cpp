/*
 * Draws danger zones out of line renderers laid over the ground. Circle and Line each create an
 * object, set when it will be destroyed, and drape its bands and edges once. After that OnUpdate
 * redraws just `fill`, which grows with the share of the warning time that has passed. Drape,
 * RingPoints and LinePoints read `from` and `to`, so these must be set before anything is draped.
 */
#include "game/dragon/enemies/boss_warning.h"

#include "game/dragon/ring_pulse.h"
#include "toolkit/creature/creature_body.h"

namespace vandrel {
namespace {

constexpr int kRingPoints = 48;
constexpr int kLinePoints = 24;
constexpr Color kEdgeColor{1, 0.15f, 0.1f, 0.9f};
constexpr Color kFillColor{1, 0.35f, 0.2f, 0.6f};
constexpr Color kWashColor = kEdgeColor.WithAlpha(0.25f);
/// Metres across each of the bands that redden the ground; narrow enough to follow a slope.
constexpr float kWashBand = 1.5f;

// Metres above the ground.
constexpr float kRingLift = 0.4f;
constexpr float kLineLift = 0.8f;

LineRenderer& AddBand(Object& warning, Color color, float width) {
    LineRenderer& band = AddLine(warning.CreateChild("Band"), color, width);
    band.flat = true;
    return band;
}

}  // namespace

BossWarning& BossWarning::Circle(Vec3 center, float radius, float seconds) {
    Object& object = Object::Create("Boss Warning");
    object.SetPosition(center + kUp * kRingLift);
    object.Destroy(seconds + 0.1f);
    auto& warning = object.Add<BossWarning>();
    // Equal ends mark the zone as a circle, which Drape relies on.
    warning.from = warning.to = center;
    warning.radius = radius;
    warning.seconds = seconds;

    const auto addRing = [&](LineRenderer& ring, float ringRadius) {
        ring.loop = true;
        warning.Drape(ring, warning.RingPoints(ringRadius), kRingLift);
        return &ring;
    };
    // A radius of 12 gives 8 bands of 1.5 m, centred at 0.75, 2.25 and so on up to 11.25, so
    // together they cover the disc without gaps.
    const int bands = CeilToInt(radius / kWashBand);
    const float width = radius / bands;
    for (int i = 0; i < bands; ++i) addRing(AddBand(object, kWashColor, width), (i + 0.5f) * width);
    addRing(AddLine(object.CreateChild("Outer Ring"), kEdgeColor, 0.5f), radius);
    warning.fill = addRing(AddLine(object.CreateChild("Inner Ring"), kFillColor, 0.35f), 0);
    return warning;
}

BossWarning& BossWarning::Line(Vec3 from, Vec3 to, float seconds) {
    Object& object = Object::Create("Charge Warning");
    object.SetPosition(from);
    object.Destroy(seconds + 0.5f);
    auto& warning = object.Add<BossWarning>();
    warning.from = from;
    warning.to = to;
    warning.radius = kLineReach;
    warning.seconds = seconds;

    // 10 m across needs 6.7 bands, rounded up to 7 of about 1.43 m; the first is centred 4.29 m to
    // one side.
    const int bands = CeilToInt(2 * kLineReach / kWashBand);
    const float width = 2 * kLineReach / bands;
    for (int i = 0; i < bands; ++i) {
        const float aside = (i + 0.5f) * width - kLineReach;
        warning.Drape(AddBand(object, kWashColor, width), warning.LinePoints(1, aside), kRingLift);
    }
    for (const float aside : {-kLineReach, kLineReach}) {
        warning.Drape(AddLine(object.CreateChild("Edge"), kEdgeColor, 0.35f), warning.LinePoints(1, aside), kRingLift);
    }
    warning.fill = AddBand(object, kEdgeColor.WithAlpha(0.6f), 3);
    return warning;
}

void BossWarning::OnUpdate() {
    age += Time::Delta();
    const float progress = InverseLerp(0, seconds, age);
    // Circle closes its fill into a loop and Line doesn't, so the flag tells the two shapes apart.
    // With a radius of 12 and a warning of 1.6 s, the ring has reached 6 m after 0.8 s.
    if (fill->loop) {
        Drape(*fill, RingPoints(radius * progress), kRingLift);
    } else {
        Drape(*fill, LinePoints(progress, 0), kLineLift);
    }
}

void BossWarning::Drape(LineRenderer& line, std::vector<Vec3> points, float lift) const {
    // On a rock or a roof there is no slope to follow.
    const auto landAtCenter = LandAt(to);
    // A circle follows the land if its centre is less than 1 m above it; otherwise its points keep
    // the centre's height. A line has two different ends and so follows the land wherever there is
    // some.
    const bool onLand = landAtCenter && to.y - landAtCenter->height < 1;
    for (Vec3& point : points) {
        const auto land = onLand || from != to ? LandAt(point) : std::nullopt;
        point.y = (land ? land->height : point.y) + lift;
    }
    line.points = std::move(points);
}

std::vector<Vec3> BossWarning::RingPoints(float ringRadius) const {
    std::vector<Vec3> points = CirclePoints(kRingPoints, ringRadius);
    for (Vec3& point : points) point = from + FromXZ(Vec2(point));
    return points;
}

// Spreads the points evenly over the first `share` of the line, both ends included, and shifts
// them sideways by `aside`. The ends must differ when seen from above, or there is no sideways
// direction.
std::vector<Vec3> BossWarning::LinePoints(float share, float aside) const {
    const Vec3 shift = Cross(kUp, Normalize(Flat(to - from))) * aside;
    std::vector<Vec3> points(kLinePoints);
    for (int i = 0; i < kLinePoints; ++i) points[i] = Lerp(from, to, share * i / (kLinePoints - 1)) + shift;
    return points;
}

}  // namespace vandrel
