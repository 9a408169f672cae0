/*
 * Turns a mission's shape, id and checkpoint count into a repeatable route. PlotRoute samples one
 * of three curves, measures it, and takes stops at equal lengths along it. FlyingHeight then
 * answers for one stop at a time, numbered in the same way.
 */
#include "content/scenes/missions/mission_route.h"

#include "engine/math/noise.h"

namespace vandrel {
namespace {

using Kind = MissionRules::Kind;
using Shape = MissionEntry::Shape;

constexpr int kSamples = 400;
constexpr float kLongestLeg = 150;
/// Under the lowest canyon ceiling, and within reach of the fire rain.
constexpr float kLowFlight = 12;
constexpr float kLowestFlight = 15;
constexpr float kAboveTheFight = 28;

/// `t` runs from 0 to 1, and `twist`, from 0 to 1, makes one shape differ from the next.
Vec2 PointOn(Shape shape, float t, float twist) {
    switch (shape) {
        case Shape::Circuit: return XZ(YawDirection(290 * t)) * (290 + 42 * std::sin(kTau * (3 * t + twist)));
        case Shape::Spiral:
            return XZ(YawDirection(370 * t)) * (Lerp(365, 165, t) + 14 * std::sin(kTau * (4 * t + twist)));
        default: return XZ(YawDirection(Lerp(-115, 115, t))) * (265 + 75 * std::sin(kTau * (2.5f * t + twist)));
    }
}

}  // namespace

std::vector<Vec2> PlotRoute(const MissionEntry& mission) {
    const float twist = Hash01(mission.id, 1);
    const float hand = mission.id % 2 == 0 ? -1 : 1;
    const Quat turn = YawRotation(360 * Hash01(mission.id, 2));

    std::vector<Vec2> curve;
    std::vector<float> lengths;
    for (int i = 0; i <= kSamples; ++i) {
        // The curve is mirrored before it is turned: even ids swap left and right, then the whole
        // is rotated about the origin.
        const Vec2 point = XZ(turn * FromXZ(PointOn(mission.shape, float(i) / kSamples, twist) * Vec2(hand, 1)));
        lengths.push_back(curve.empty() ? 0 : lengths.back() + Distance(curve.back(), point));
        curve.push_back(point);
    }

    // Taking 1 m off the length keeps the last target short of the curve's end, so that rounding
    // cannot send the search below past the last sample. A curve of 1201 m with 10 checkpoints
    // gives legs of 120 m. With 5 it would give 240, so the cap of 150 holds and the curve's tail
    // goes unused.
    const float leg = std::min(kLongestLeg, (lengths.back() - 1) / mission.checkpoints);
    std::vector<Vec2> stops;
    for (int i = 0; i <= mission.checkpoints; ++i) {
        stops.push_back(curve[std::ranges::lower_bound(lengths, leg * i) - lengths.begin()]);
    }
    return stops;
}

float FlyingHeight(const MissionEntry& mission, int stop) {
    if (mission.kind == Kind::Canyon || mission.kind == Kind::Storm) return kLowFlight;
    if (mission.kind == Kind::Boss && stop == mission.checkpoints) return kAboveTheFight;
    if (stop == 0 || stop == mission.checkpoints) return kLowestFlight;
    // Later chapters climb and dive more.
    return kLowestFlight + (10 + 3 * mission.chapter) * Hash01(mission.id, stop, 3);
}

}  // namespace vandrel
