/*
 * Works out motion from scene time and position at each Submit, so no phase is stored between
 * draws. The transform is built last, after the tests of reach and sight, and handed to the draw
 * list with the sighting. Because the hovering mesh's WorldBounds does not know the phase, it has
 * to cover the whole motion.
 */
#include "engine/render/idle_renderers.h"

#include "engine/render/backend/draw_list.h"
#include "engine/render/backend/sprites.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

constexpr float kSwaySeconds = 2.6f;
/// Slower than the bobbing, so that the two do not repeat together.
constexpr float kSwingPace = 0.7f;
/// Seconds by which things lag for each metre along x and z.
constexpr Vec2 kLagPerMetre{0.017f, 0.013f};
/// The share of its draw distance from which a halo shrinks away.
constexpr float kHaloFadeStart = 0.75f;

// Ten metres along x shift the time by 0.17 s, about a fifteenth of a sway.
float TimeAt(Vec3 place) { return Time::SinceSceneLoad() + Dot(XZ(place), kLagPerMetre); }
float Sway(float seconds) { return std::sin(seconds * kTau / kSwaySeconds); }

const MeshPtr& UnitSquare() {
    static const MeshPtr square = [] {
        Mesh mesh;
        AddSprite(mesh, {}, kRight / 2.0f, kUp / 2.0f, kWhite);
        mesh.bounds = Bounds::Around({}, {1, 1, 0});
        return std::make_shared<const Mesh>(std::move(mesh));
    }();
    return square;
}

}  // namespace

Bounds HoveringMeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    const Bounds& box = mesh->bounds;
    // The radius of a circle about the origin that holds the box at any yaw. With x from -1 to 3
    // and z from -2 to 1, it is the length of (3, 2), about 3.6.
    const float reach = Length(XZ(glm::max(glm::abs(box.min), glm::abs(box.max))));
    return PlacedInWorld({{-reach, box.min.y - bob, -reach}, {reach, box.max.y + bob, reach}});
}

void HoveringMeshRenderer::Submit(DrawList& list) {
    const Bounds bounds = WorldBounds();
    if (OutOfReach(list.GetView(), bounds)) return;
    const Sighting sighting = list.Sight(bounds, Owner().Layer(), castsShadow);
    if (!sighting) return;
    const MeshPtr& shape = MeshAt(sighting.distance);
    if (!shape) return;
    const float seconds = TimeAt(Position());
    // The yaw is applied inside the owner's rotation, so the way to the eye must be in the owner's
    // frame too.
    const Vec3 toEye = Inverse(Owner().Rotation()) * (list.GetView().eye - Position());
    const float yaw = swing ? YawOf(toEye) + *swing * Sway(kSwingPace * seconds) : spin * seconds;
    const Transform motion{kUp * (bob * Sway(seconds)), YawRotation(yaw), Vec3(ShrinkAt(sighting.distance))};
    list.Add(sighting, shape, material, {Owner().World() * motion, DrawColor()});
}

HaloRenderer::HaloRenderer(Material look, float width)
    : MeshRenderer(UnitSquare(), AsSprite(std::move(look))), size(width) {
    castsShadow = false;
}

Bounds HaloRenderer::WorldBounds() const {
    return Bounds::Around(Position(), Vec3(size * LargestScale(Owner().World())));
}

void HaloRenderer::Submit(DrawList& list) {
    const View& view = list.GetView();
    const Vec3 center = Position();
    const float distance = Distance(view.eye, center);
    if (distance >= drawDistance) return;

    const float seconds = TimeAt(center);
    const float ownWidth = size * LargestScale(Owner().World());
    // The edges run backwards, so this is 1 up to 0.75 of the draw distance and 0 at its end. The
    // early return above keeps a draw distance of 0 from being a divisor.
    const float fade = std::isinf(drawDistance) ? 1 : SmoothStep(1, kHaloFadeStart, distance / drawDistance);
    // Grows with distance to hold its size on screen: a share of 0.02 with a half extent of 0.5
    // gives 2 m at 100 m.
    const float farWidth = leastScreenSize * 2 * view.halfExtent.y * distance;
    const float width = std::max(ownWidth, farWidth) * fade * (1 + pulse * Sway(seconds));
    // Sighted by the width drawn now, which from afar can be far more than WorldBounds tells.
    Sighting sighting = list.Sight(Bounds::Around(center, Vec3(width)), Owner().Layer(), false);
    if (!sighting) return;
    sighting.inShadowVolume = false;
    const Transform pose{center, view.rotation * AngleAxis(spin * seconds, kForward), Vec3(width)};
    list.Add(sighting, mesh, material, {pose, DrawColor()});
}

}  // namespace vandrel
