/*
 * Builds flat shapes out of distance functions: negative inside, zero on the outline and positive
 * outside. Each figure pairs such a function with a box around the shape. Operations wrap the
 * functions of their operands in a new one and work out a matching box, so a finished figure is a
 * nest of calls that runs anew for each point asked about. The operands are copied into the new
 * function, which lets figures be chained from temporaries.
 */
#include "content/art/ui/figure.h"

namespace vandrel::UiArt {
namespace {

constexpr int kCurveSteps = 8;
// Stands for endless in the boxes of half planes. Cutting shrinks a figure's box to fit within it,
// so figures must stay inside this range.
constexpr float kFar = 4000;

Box2 Around(Vec2 center, Vec2 half) { return {center - half, center + half}; }
Box2 Joined(const Box2& a, const Box2& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
Box2 Widened(const Box2& box, float margin) { return {box.min - margin, box.max + margin}; }

// Needs at least one point, as it starts from the first.
Box2 BoundsOf(const std::vector<Vec2>& points) {
    Box2 box{points.front(), points.front()};
    for (const Vec2& point : points) box = Joined(box, {point, point});
    return box;
}

/// How far along a segment the point nearest to `point` lies, in 0..1.
float ShareAlong(Vec2 point, Vec2 from, Vec2 to) {
    // The lower limit keeps a segment of no length from dividing zero by zero; the share is then
    // 0, the start point.
    return Clamp01(Dot(point - from, to - from) / std::max(LengthSquared(to - from), 1e-6f));
}

Vec2 OnCurve(Vec2 from, Vec2 control, Vec2 to, float t) {
    return Lerp(Lerp(from, control, t), Lerp(control, to, t), t);
}

}  // namespace

Vec2 Polar(float degrees, float radius) { return XZ(OnCircle(degrees, radius)); }
// Sums the two turned axes, each scaled by its coordinate.
Vec2 Turn(Vec2 point, float degrees) { return Polar(degrees, point.x) + Polar(degrees + 90, point.y); }

Figure Figure::Grown(float amount) const {
    return {[inner = distance, amount](Vec2 p) { return inner(p) - amount; }, Widened(bounds, amount)};
}

Figure Figure::Stroke(float width) const {
    // The band lies half on each side of the outline, so a width of 4 reaches 2 inwards and 2
    // outwards.
    return {[inner = distance, width](Vec2 p) { return std::abs(inner(p)) - width / 2; }, Widened(bounds, width / 2)};
}

Figure Figure::Moved(Vec2 offset) const {
    // The point is moved back by the offset rather than the shape forward, and the other
    // transforms work in the same inverse way.
    return {[inner = distance, offset](Vec2 p) { return inner(p - offset); },
            {bounds.min + offset, bounds.max + offset}};
}

Figure Figure::Turned(float degrees) const {
    const Vec2 xAxis = Polar(degrees, 1);
    const Vec2 yAxis = Polar(degrees + 90, 1);
    const Vec2 half = bounds.Size() / 2.0f;
    return {[inner = distance, xAxis, yAxis](Vec2 p) {
                // Measuring the point along the turned axes undoes the turn.
                return inner({Dot(p, xAxis), Dot(p, yAxis)});
            },
            Around(Turn(bounds.Center(), degrees), glm::abs(xAxis) * half.x + glm::abs(yAxis) * half.y)};
}

Figure Figure::Scaled(float factor) const {
    // Multiplying back keeps the result a distance in the new size, which Grown and Stroke rely
    // on. The factor must be above zero.
    return {[inner = distance, factor](Vec2 p) { return inner(p / factor) * factor; },
            {bounds.min * factor, bounds.max * factor}};
}

Figure Figure::Paired() const {
    const auto mirrored = [inner = distance](Vec2 p) { return inner({-p.x, p.y}); };
    // Mirroring swaps the sides of the box: x from 2 to 5 becomes -5 to -2.
    return *this | Figure{mirrored, {{-bounds.max.x, bounds.min.y}, {-bounds.min.x, bounds.max.y}}};
}

Figure Figure::Repeated(int count) const {
    Figure all = *this;
    // Turns go about the origin, so move a figure outwards before repeating it. The count includes
    // the original: 3 adds copies at 120 and 240 degrees.
    for (int i = 1; i < count; ++i) all = all | Turned(360.0f * i / count);
    return all;
}

Figure Figure::Above(float y) const {
    return *this & Figure{[y](Vec2 p) { return y - p.y; }, {{-kFar, y}, {kFar, kFar}}};
}

Figure Figure::Below(float y) const {
    return *this & Figure{[y](Vec2 p) { return p.y - y; }, {{-kFar, -kFar}, {kFar, y}}};
}

Figure operator|(const Figure& a, const Figure& b) {
    return {[a = a.distance, b = b.distance](Vec2 p) { return std::min(a(p), b(p)); }, Joined(a.bounds, b.bounds)};
}

Figure operator&(const Figure& a, const Figure& b) {
    // A point is inside only if it is inside both, hence the larger distance. If the boxes do not
    // meet, the result has its min beyond its max.
    return {[a = a.distance, b = b.distance](Vec2 p) { return std::max(a(p), b(p)); },
            {glm::max(a.bounds.min, b.bounds.min), glm::min(a.bounds.max, b.bounds.max)}};
}

Figure operator-(const Figure& a, const Figure& b) {
    // Negating b swaps its inside and outside. Cutting away cannot enlarge a, so its box still
    // holds.
    return {[a = a.distance, b = b.distance](Vec2 p) { return std::max(a(p), -b(p)); }, a.bounds};
}

Figure Disc(Vec2 center, float radius) {
    return {[=](Vec2 p) { return Distance(p, center) - radius; }, Around(center, Vec2(radius))};
}

Figure Oval(Vec2 center, Vec2 radii) {
    const auto distance = [=](Vec2 p) {
        const float level = Length((p - center) / radii);
        const float slope = Length((p - center) / (radii * radii));
        // Divides how far the level is from 1 by how fast it changes there. This is exact along
        // the axes: with radii 4 and 2, the point (8, 0) has level 2 and slope 0.5, giving 4.
        // Elsewhere it is an estimate. The slope is zero only at the centre, which is answered
        // separately.
        return slope > 0 ? level * (level - 1) / slope : -std::min(radii.x, radii.y);
    };
    return {distance, Around(center, radii)};
}

Figure Slab(Vec2 center, Vec2 size, float cornerRadius) {
    const auto distance = [=](Vec2 p) {
        // Measured from an inner box drawn in by the corner radius, which is taken off again at
        // the end. For a 10 by 6 slab with radius 2, the middle of the right edge gives (2, -1),
        // then 2 - 2 = 0. The radius should not exceed half the shorter side.
        const Vec2 beyond = glm::abs(p - center) - size / 2.0f + cornerRadius;
        return Length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - cornerRadius;
    };
    return {distance, Around(center, size / 2.0f)};
}

Figure Line(Vec2 from, Vec2 to, float width) { return Line(from, to, width, width); }

Figure Line(Vec2 from, Vec2 to, float fromWidth, float toWidth) {
    const auto distance = [=](Vec2 p) {
        const float t = ShareAlong(p, from, to);
        return Distance(p, Lerp(from, to, t)) - Lerp(fromWidth, toWidth, t) / 2;
    };
    return {distance, Joined(Around(from, Vec2(fromWidth / 2)), Around(to, Vec2(toWidth / 2)))};
}

Figure Sweep(Vec2 from, Vec2 control, Vec2 to, float fromWidth, float toWidth) {
    const auto piece = [&](int i) {
        const float start = static_cast<float>(i) / kCurveSteps;
        const float end = static_cast<float>(i + 1) / kCurveSteps;
        // Neighbouring pieces share an end point and its width, and their round ends fill the gap
        // on the outside of a bend.
        return Line(OnCurve(from, control, to, start), OnCurve(from, control, to, end), Lerp(fromWidth, toWidth, start),
                    Lerp(fromWidth, toWidth, end));
    };
    Figure line = piece(0);
    for (int i = 1; i < kCurveSteps; ++i) line = line | piece(i);
    return line;
}

Figure Polygon(std::vector<Vec2> corners) {
    // Taken before the corners are moved into the function below, which leaves the vector empty.
    const Box2 bounds = BoundsOf(corners);
    auto distance = [corners = std::move(corners)](Vec2 p) {
        float nearest = kInfinity;
        bool inside = false;
        Vec2 from = corners.back();
        for (const Vec2& to : corners) {
            nearest = std::min(nearest, LengthSquared(p - Lerp(from, to, ShareAlong(p, from, to))));
            // Counting one end as above and the other as not makes a corner lying on the row count
            // once, and also keeps level edges out of the division below. Each crossing to the
            // right of the point flips inside, so the corners may run either way round.
            const bool crossesRow = (from.y > p.y) != (to.y > p.y);
            if (crossesRow && p.x < from.x + (p.y - from.y) / (to.y - from.y) * (to.x - from.x)) inside = !inside;
            from = to;
        }
        return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
    };
    return {std::move(distance), bounds};
}

// Each point pulls a curve that runs between the midpoints of its two edges, so the outline passes
// near the points, not through them.
Figure Blob(const std::vector<Vec2>& points) {
    std::vector<Vec2> outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 control = points[i];
        const Vec2 from = Lerp(points[(i + points.size() - 1) % points.size()], control, 0.5f);
        const Vec2 to = Lerp(control, points[(i + 1) % points.size()], 0.5f);
        // Giving a point twice makes a sharp corner there: one end of each curve then falls on the
        // point itself, and a single straight step is enough.
        const int steps = from == control || to == control ? 1 : kCurveSteps;
        // Stops short of the curve's end, because the next curve starts there.
        for (int step = 0; step < steps; ++step) {
            outline.push_back(OnCurve(from, control, to, static_cast<float>(step) / steps));
        }
    }
    return Polygon(std::move(outline));
}

Figure Star(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, starting with an outer one at 90 degrees. Five points
        // put corners at 90, 126, 162 and so on.
        corners.push_back(Polar(90 + 180.0f * i / points, i % 2 == 0 ? outerRadius : innerRadius));
    }
    return Polygon(std::move(corners));
}

}  // namespace vandrel::UiArt
