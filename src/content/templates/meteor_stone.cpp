/*
 * Builds the template of a burning stone from three layers: a lumpy mesh that turns slowly, a halo
 * that shows from afar, and a trail of flame particles. MakeMeteorStoneTemplate shapes the mesh
 * once per call and returns an object to copy.
 */
#include "content/templates/meteor_stone.h"

#include "content/art/effects/effect_materials.h"
#include "content/art/scenery/scenery_shapes.h"
#include "content/templates/props.h"
#include "engine/render/particles.h"

namespace vandrel {
namespace {

constexpr float kSeenFrom = 500;

/// Dark lumps of crust, with the molten heart showing between them.
MeshPtr StoneMesh() {
    constexpr int kLumps = 9;
    Sketch stone(0, false);
    stone.color = {1, 1, 1, 0};
    stone.Lump({}, Vec3(0.78f), true);
    stone.color = {0.22f, 0.3f, 0.9f};
    // Marks where the crust begins, so that the mottling below leaves the heart plain.
    const MeshBuilder::Mark crust = stone.Here();
    for (int i = 0; i < kLumps; ++i) {
        // Spreads the lumps evenly over a ball. The sines of their heights run in equal steps from
        // -8/9 to 8/9, with the fifth lump at 0, and turning 137.5 degrees each time keeps them
        // from lining up.
        const Vec3 direction = Euler(Degrees(std::asin((2 * i + 1.0f) / kLumps - 1)), 137.5f * i) * kForward;
        stone.Lump(direction * 0.55f, Vec3(stone.random.Between(0.38f, 0.48f)));
    }
    stone.Mottle(0.2f, crust);
    return stone.Build();
}

ParticleSettings Blaze() {
    // At 34 a second, living about 0.75 s, some 25 flames burn at once.
    return {.rate = 34,
            .shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.4f},
            .lifetime = {0.6f, 0.9f},
            .speed = {0, 0.4f},
            .size = {1.5f, 2.1f},
            .rotation = {0, 360},
            .spin = {-120, 120},
            .drift = {0, 7, 0},
            .colorOverLife = {{0, {1.4f, 1.7f, 4, 0}}, {0.2f, {1.2f, 1.5f, 2, 0.8f}}, {1, {0.85f, 0.4f, 0.5f, 0}}},
            .sizeOverLife = {{0, 1}, {1, 0.35f}},
            .maxScreenSize = 0.3f};
}

}  // namespace

Object& MakeMeteorStoneTemplate() {
    Object& stone = Object::CreateTemplate("Meteor Stone");
    AddHovering(stone, StoneMesh(), 40, 0.1f);
    AddAura(stone, kWhite, 3, kSeenFrom);
    stone.CreateChild("Blaze").Add<ParticleSystem>(Blaze(), EffectMaterial("Flame"));
    return stone;
}

}  // namespace vandrel
