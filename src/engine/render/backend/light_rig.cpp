/*
 * Chooses the lights for one picture, then narrows them down for each batch. The constructor
 * settles on one sun and gathers the rest, directional lights ahead of point lights. SunEnergy and
 * LampsFor then answer per layer and per batch from that choice. The rig holds plain pointers to
 * lights, so it must not outlive them.
 */
#include "engine/render/backend/light_rig.h"

#include "engine/render/quality.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

/// Makes up for the blue of the shade, so that what the sun reaches comes out warm.
constexpr Vec3 kSunWarmth{0.84f, 0.77f, 0.6f};

bool IsDirectional(const Light* light) { return light->kind == Light::Kind::Directional; }

Bounds Reach(const Light& light) { return Bounds::Around(light.Position(), Vec3(2 * light.range)); }

}  // namespace

LightRig::LightRig(const View& view) {
    const Light* chosen = Environment::Current().sun;
    if (chosen && chosen->IsActiveAndEnabled()) sun = chosen;

    std::vector<const Light*> points;
    for (const Light* light : FindAll<Light>()) {
        if (light == sun || !light->IsActiveAndEnabled() || !(light->cullingMask & view.mask)) continue;
        if (IsDirectional(light)) {
            if (sun) others.push_back(light);
            // Without an active sun from the environment, the first directional light that passes
            // the tests takes its place.
            if (!sun) sun = light;
        } else if (light->intensity > 0 && light->range > 0 && view.frustum.Touches(Reach(*light))) {
            points.push_back(light);
        }
    }
    // Distance counts in ranges: a light 10 away with range 20 (0.5) goes before one 4 away with
    // range 5 (0.8).
    std::ranges::stable_sort(points, {},
                             [&](const Light* light) { return Distance(light->Position(), view.eye) / light->range; });
    points.resize(std::min<std::size_t>(points.size(), Quality::Settings().pointLights));
    others.insert(others.end(), points.begin(), points.end());
}

Vec3 LightRig::SunEnergy(int layer) const {
    return sun && InMask(sun->cullingMask, layer) ? Energy(sun->color) * kSunWarmth * sun->intensity : Vec3{};
}

// Entries past the returned count are left untouched. Once kMaxLamps is reached the rest are
// skipped, and the order of others makes those the relatively farthest point lights.
int LightRig::LampsFor(const Batch& batch, std::array<Lamp, kMaxLamps>& lamps) const {
    int count = 0;
    for (const Light* light : others) {
        if (count == kMaxLamps || !InMask(light->cullingMask, batch.layer)) continue;
        const Vec3 energy = Energy(light->color) * light->intensity;
        if (IsDirectional(light)) {
            lamps[count++] = {{-light->Owner().Forward(), 0}, {energy * 0.7f, 0}};
        } else if (batch.bounds.Overlaps(Reach(*light))) {
            lamps[count++] = {{light->Position(), 1}, {energy, 1 / Square(light->range)}};
        }
    }
    return count;
}

}  // namespace vandrel
