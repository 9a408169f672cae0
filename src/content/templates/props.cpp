/*
 * Builds the egg and the orb, and holds the glowing parts that other templates share: hovering
 * meshes, hoops and auras. An aura is two halos of different materials on one object. The helpers
 * add renderers to the object they are given, and those that return one let the caller adjust it.
 */
#include "content/templates/props.h"

#include "content/art/effects/effect_materials.h"
#include "content/art/props/prop_meshes.h"
#include "engine/render/lighting.h"
#include "engine/scene/assets.h"

namespace vandrel {
namespace {

/// Shares of the screen's height.
constexpr float kLeastGlow = 0.04f;
// Larger than the glow's least size, although the star itself is smaller. Close by, the star sits
// within the glow, and far off it outgrows it and marks the place.
constexpr float kLeastTwinkle = 0.05f;

HaloRenderer& AddHalo(Object& object, const char* material, Color color, float size, float farthest) {
    auto& halo = object.Add<HaloRenderer>(EffectMaterial(material), size);
    halo.material.color = color;
    halo.drawDistance = farthest;
    return halo;
}

void BuildOrb(Object& root) {
    constexpr float kBob = 0.2f;
    // A copy, so the added emission does not touch the shared material.
    Material core = kPolished;
    core.emission = kWhite.Shaded(0.2f);
    // The gem turns backwards at 35 and the hoops forwards at 80, so they pass each other. Both
    // take the same bob and so stay centred.
    AddHovering(root, PropMeshes::Gem(), -35, kBob, core).drawDistance = 700;
    AddOrbits(root, kBob);
    AddAura(root, kWhite, 7, 700);

    auto& light = root.Add<Light>();
    light.kind = Light::Kind::Point;
    light.intensity = 1.4f;
    light.range = 14;
}

}  // namespace

HoveringMeshRenderer& AddHovering(Object& object, MeshPtr mesh, float spin, float bob, Material look) {
    auto& renderer = object.Add<HoveringMeshRenderer>(std::move(mesh), std::move(look));
    renderer.spin = spin;
    renderer.bob = bob;
    return renderer;
}

void AddAura(Object& object, Color color, float size, float farthest) {
    AddHalo(object, "Glow", color.WithAlpha(0.45f), size, farthest).leastScreenSize = kLeastGlow;
    HaloRenderer& twinkle = AddHalo(object, "Sparkle", color.WithAlpha(0.5f), 0.9f * size, farthest);
    twinkle.leastScreenSize = kLeastTwinkle;
    twinkle.pulse = -0.25f;
    twinkle.spin = 18;
}

HoveringMeshRenderer& AddOrbits(Object& object, float bob) {
    HoveringMeshRenderer& orbits =
        AddHovering(object, PropMeshes::Orbits(), 80, bob, {.emission = kWhite.Shaded(0.3f)});
    // The hoops are fine detail and go first. An orb remains visible to 700 by its gem and aura.
    orbits.drawDistance = 220;
    orbits.castsShadow = false;
    return orbits;
}

void RegisterPropTemplates() {
    Templates::Register("Egg", [](Object& root) {
        auto& look = root.Add<MeshRenderer>(PropMeshes::Egg(), kPolished);
        look.lods = {{PropMeshes::FarEgg(), PropMeshes::kFarEggDistance}};
        look.drawDistance = 500;
    });
    Templates::Register("Orb", BuildOrb);
}

}  // namespace vandrel
