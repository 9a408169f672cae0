/*
 * Lays out streams of wind as random walks above the terrains, draws each as a smooth line, and
 * tells whether a flyer is carried by one. Build adds to `lines` and `streams` together, so an
 * index means the same stream in both, and ShowNear relies on that. Showing and riding are judged
 * by the coarse points of the walk, not by the drawn curve.
 */
#include "game/world/explore/wind_streams.h"

#include <algorithm>

#include "engine/math/curve.h"
#include "engine/math/format.h"
#include "game/dragon/ring_pulse.h"

namespace vandrel {
namespace {

constexpr int kStreamCount = 6;
constexpr int kTries = 30;
// Four points make three steps, or 180 metres over the ground; the most, eight, make 420.
constexpr std::size_t kLeastPoints = 4;
constexpr std::size_t kMostPoints = 8;
constexpr float kStartMargin = 80;
constexpr float kEdgeMargin = 60;
constexpr float kStep = 60;
constexpr float kMaxTurn = 20;
constexpr Range kHeight{55, 80};
constexpr float kWidth = 2.5f;
/// Metres of stream for each repeat of its material's picture.
constexpr float kWispLength = 45;
constexpr int kCurveSteps = 10;  ///< Per stretch between two points.
constexpr float kShowWithin = 260;
constexpr float kRideWithin = 16;
constexpr float kLeastAlignment = 0.4f;

std::vector<Vec3> TryStream(const TerrainList& terrains, SeededRandom& random) {
    const Box2 world = OpenWorldPlacement::WorldArea(terrains);
    const float x = random.Between(world.min.x, world.max.x);
    Vec3 probe{x, 0, random.Between(world.min.y, world.max.y)};
    if (!OpenWorldPlacement::InsideWorld(terrains, probe, kStartMargin)) return {};

    std::vector<Vec3> points;
    float heading = random.Between(0, 360);
    // The start has already passed a wider margin than the loop asks for, so its point is placed
    // untested. Later probes are tested before they become points, so none lies outside the
    // margin.
    do {
        points.push_back(OpenWorldPlacement::OnGround(terrains, probe) + kUp * random.In(kHeight));
        heading += random.Between(-kMaxTurn, kMaxTurn);
        probe += YawDirection(heading) * kStep;
    } while (OpenWorldPlacement::InsideWorld(terrains, probe, kEdgeMargin) && points.size() < kMostPoints);
    return points;
}

/// Air does not turn corners: the line bends smoothly through the stream's points.
std::vector<Vec3> Smoothed(const std::vector<Vec3>& points) {
    std::vector<Vec3> curve;
    // Needs at least one point, as the unsigned subtraction would wrap round for none.
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // The curve needs a neighbour on either side of a stretch. At the two ends there is none,
        // so the end point is used twice.
        const Vec3 before = points[i == 0 ? 0 : i - 1];
        const Vec3 after = points[std::min(i + 2, last)];
        // Stops at 0.9 of the stretch, because the next one begins with the shared point. The very
        // last point is added after the loops: 8 points give 7 x 10 + 1 = 71.
        for (int step = 0; step < kCurveSteps; ++step) {
            curve.push_back(
                CatmullRom(before, points[i], points[i + 1], after, static_cast<float>(step) / kCurveSteps));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace

void WindStreams::Build(Object& parent, const TerrainList& terrains, int seed, const Material& material) {
    SeededRandom random(seed);
    for (int stream = 0; stream < kStreamCount; ++stream) {
        std::vector<Vec3> points;
        for (int attempt = 0; attempt < kTries && points.size() < kLeastPoints; ++attempt)
            points = TryStream(terrains, random);
        // Reached when all the tries came out too short. The stream is left out, so there may be
        // fewer than six.
        if (points.size() < kLeastPoints) continue;

        // Drawn in world space; the object stands at the stream's mouth, so that it can be found there.
        Object& mouth = parent.CreateChild(Format("Wind Stream {0}", stream));
        mouth.SetPosition(points.front());
        LineRenderer& line = AddLine(mouth, kWhite.WithAlpha(0.16f), kWidth);
        line.material = material;
        line.textureLength = kWispLength;
        // Makes the line nearly invisible at the mouth, so that it fades in along its length.
        line.startColor.a = 0.03f;
        line.worldSpace = true;
        line.points = Smoothed(points);
        lines.emplace_back(line);
        // Moved from last, since the mouth's position and the curve are both taken from these
        // points.
        streams.push_back(std::move(points));
    }
}

void WindStreams::ShowNear(Vec3 point) const {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        lines[i]->SetEnabled(
            std::ranges::any_of(streams[i], [&](Vec3 own) { return Distance(own, point) < kShowWithin; }));
    }
}

bool WindStreams::InWind(Vec3 position, Vec3 velocity) const {
    for (const std::vector<Vec3>& stream : streams) {
        for (std::size_t i = 1; i < stream.size(); ++i) {
            const Vec3 from = stream[i - 1];
            const Vec3 to = stream[i];
            if (Distance(position, ClosestOnSegment(position, from, to)) > kRideWithin) continue;
            // The speed is tested first, so a hovering flyer counts whatever the direction and a
            // velocity near zero is never normalised. Faster flyers must be within about 66
            // degrees of the stretch's direction; if not, the remaining stretches are still tried.
            if (Length(velocity) <= 1 || Dot(Normalize(velocity), Normalize(to - from)) >= kLeastAlignment) return true;
        }
    }
    return false;
}

}  // namespace vandrel
