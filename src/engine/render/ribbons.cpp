/*
 * Builds the strips for lines and trails anew, in world space, at each Submit. Positions become
 * RibbonPoints, AddRibbon turns those into pairs of vertices in a transient mesh, and the draw
 * list gets that mesh with a sprite material. A line places its points by length, a trail its
 * marks by age. OnLateUpdate keeps the marks oldest first, which drawing relies on.
 */
#include <span>

#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/sprites.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene.h"

// LineRenderer and TrailRenderer.
namespace vandrel {
namespace {

struct RibbonPoint {
    Vec3 position;
    float along;  ///< 0 at the start, 1 at the end.
    float width;
    Color color;
    /// The texture's coordinate along the ribbon.
    float u;
};

template <class Ribbon>
RibbonPoint PointOf(const Ribbon& ribbon, Vec3 position, float along) {
    return {position, along, Lerp(ribbon.startWidth, ribbon.endWidth, along),
            Lerp(ribbon.startColor, ribbon.endColor, along), along};
}

/// Turned towards `eye`; flat without one. A ribbon that ends where it began is joined there.
void AddRibbon(Mesh& mesh, std::span<const RibbonPoint> points, std::optional<Vec3> eye) {
    if (points.size() < 2) return;
    const std::size_t first = mesh.vertices.size();
    const std::size_t last = points.size() - 1;
    const bool closed = points.front().position == points.back().position;
    for (std::size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        // The last point of a closed ribbon repeats the first, so the one before point 0 is last -
        // 1. In a square of five points, 0 and 4 both use 3 and 1 as neighbours, get the same side
        // and meet without a notch.
        const Vec3 before = points[i > 0 ? i - 1 : closed ? last - 1 : 0].position;
        const Vec3 after = points[i < last ? i + 1 : closed ? 1 : last].position;
        // Perpendicular to both the ribbon's direction and the line to the eye, so the strip turns
        // its full width to the viewer. Crossed with up instead, it lies level.
        const Vec3 side = Normalize(Cross(after - before, eye ? *eye - point.position : kUp)) * (point.width / 2);
        mesh.vertices.push_back({point.position - side, kUp, Pack(point.color), {point.u, 0}});
        mesh.vertices.push_back({point.position + side, kUp, Pack(point.color), {point.u, 1}});
    }
    JoinGrid(mesh, first, 2);
}

Bounds Widened(const Bounds& bounds, float width) {
    return bounds.IsEmpty() ? bounds : Bounds::Around(bounds.Center(), bounds.Size() + width);
}

}  // namespace

std::vector<Vec3> LineRenderer::WorldPoints() const {
    std::vector<Vec3> placed = points;
    if (!worldSpace) {
        for (Vec3& point : placed) point = Owner().World().Apply(point);
    }
    // Copied after placing, so that both ends are exactly equal, which AddRibbon tests for.
    if (loop && !placed.empty()) placed.push_back(placed.front());
    return placed;
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& point : WorldPoints()) bounds.Add(point);
    return Widened(bounds, std::max(startWidth, endWidth));
}

float LineRenderer::Nearness(const View& view, const Bounds& bounds) const {
    return fadeWithin > 0 ? Clamp01(view.DistanceTo(bounds) / fadeWithin) : 1;
}

void LineRenderer::Submit(DrawList& list) {
    const Bounds bounds = WorldBounds();
    const Sighting sighting = list.Sight(bounds, Owner().Layer(), false);
    if (!sighting || points.size() < 2) return;
    const float kept = Nearness(list.GetView(), bounds);
    if (kept <= 0) return;

    const std::vector<Vec3> placed = WorldPoints();
    std::vector<float> distances{0};
    for (std::size_t i = 1; i < placed.size(); ++i) {
        distances.push_back(distances.back() + Distance(placed[i - 1], placed[i]));
    }
    std::vector<RibbonPoint> ribbon;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // Shared out by length, not by index: points at distances 0, 1 and 4 get 0, 0.25 and 1.
        // With a textureLength of 2 their u becomes 0, 0.5 and 2.
        ribbon.push_back(PointOf(*this, placed[i], InverseLerp(0, distances.back(), distances[i])));
        if (textureLength > 0) ribbon.back().u = distances[i] / textureLength;
    }
    Mesh& mesh = list.NewTransientMesh();
    AddRibbon(mesh, ribbon, flat ? std::nullopt : std::optional(list.GetView().eye));
    list.AddSingle(sighting, {nullptr, &mesh, AsSprite(material)},
                   {.color = DrawColor().WithAlpha(DrawColor().a * kept)});
}

void LineRenderer::AddLooks(LookList& looks) const { looks.Add(AsSprite(material)); }

void TrailRenderer::OnLateUpdate() {
    std::vector<Mark>& trail = *marks;
    const float now = Time::Now();
    // One expired mark stays while the next one lives, so that the tail fades instead of jumping.
    while (!trail.empty() && now - trail[trail.size() > 1 ? 1 : 0].time >= seconds) trail.erase(trail.begin());

    // Noted before the early return, so that a pause in emitting makes the next mark open a new
    // stretch.
    const bool resumed = !std::exchange(wasEmitting, emitting);
    if (!emitting) return;
    const Mark here{Position(), now};
    if (resumed || trail.size() < 2) {
        trail.push_back({here.position, now, true});
        trail.push_back(here);
        return;
    }
    // The last mark is the head and moves with the object. Once it is minPointDistance from the
    // mark before it, a copy is added: the old head stays where it is and the copy moves on.
    trail.back() = here;
    if (Distance(trail[trail.size() - 2].position, here.position) >= minPointDistance) trail.push_back(here);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Mark& mark : *marks) bounds.Add(mark.position);
    return Widened(bounds, std::max(startWidth, endWidth));
}

void TrailRenderer::Submit(DrawList& list) {
    const Sighting sighting = list.Sight(WorldBounds(), Owner().Layer(), false);
    if (!sighting) return;

    Mesh& mesh = list.NewTransientMesh();
    std::vector<RibbonPoint> stretch;
    for (const Mark& mark : *marks) {
        if (mark.afterGap) AddRibbon(mesh, std::exchange(stretch, {}), list.GetView().eye);
        // A head that was just copied lies on its predecessor, and two equal points have no
        // direction between them.
        if (!stretch.empty() && stretch.back().position == mark.position) continue;
        stretch.push_back(PointOf(*this, mark.position, InverseLerp(0, seconds, Time::Now() - mark.time)));
    }
    AddRibbon(mesh, stretch, list.GetView().eye);
    list.AddSingle(sighting, {nullptr, &mesh, AsSprite(material)}, {.color = DrawColor()});
}

void TrailRenderer::AddLooks(LookList& looks) const { looks.Add(AsSprite(material)); }

}  // namespace vandrel
