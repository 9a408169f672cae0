/*
 * Builds the templates of things to find in the open world, and the bursts that go with them. A
 * pick-up is mostly a look: a hovering mesh, an aura and sometimes a beam of light, put on named
 * child parts with their own scales. Only the coin reacts to the player by itself, through a
 * trigger wired to its Coin component. The bursts share AddSpray, which makes one layer of
 * particles and returns its settings for the caller to alter.
 */
#include "content/templates/pickups.h"

#include "content/art/effects/effect_materials.h"
#include "content/art/effects/fire_effects.h"
#include "content/art/props/prop_meshes.h"
#include "content/templates/props.h"
#include "engine/audio/audio.h"
#include "engine/scene/assets.h"
#include "game/core/light_beam.h"
#include "game/world/explore/coin.h"
#include "game/world/explore/open_world_items.h"
#include "toolkit/creature/player_trigger.h"

// Each template is modelled for the scale that its user gives it.
namespace vandrel {
namespace {

constexpr Color kGold{1, 0.78f, 0.25f};
constexpr Color kBronze{1, 0.55f, 0.2f};
constexpr Color kTurquoise{0.25f, 0.95f, 0.9f};
constexpr Color kViolet{0.72f, 0.35f, 1};

// The scale is set on a child, so it leaves the root's colliders and the other parts as they are.
Object& AddPart(Object& parent, std::string name, float scale, Vec3 position = {}) {
    Object& part = parent.CreateChild(std::move(name), position);
    part.SetLocalScale(scale);
    return part;
}

/// One of several looks, of which the game shows one.
Object& AddForm(Object& root, std::string name, float scale) {
    Object& form = AddPart(root, std::move(name), scale);
    // Several forms stand in the same place, so they start hidden, and the game switches on the
    // one it wants by name.
    form.SetActive(false);
    return form;
}

/// Something flat, which shows its face from wherever it is seen.
HoveringMeshRenderer& AddEmblem(Object& object, MeshPtr mesh, float bob) {
    // The spin is 0 because a flat shape that turned all the way round would vanish edge-on twice
    // a turn. It swings to and fro instead.
    HoveringMeshRenderer& emblem = AddHovering(object, std::move(mesh), 0, bob);
    emblem.swing = 38;
    emblem.material.emission = kWhite.Shaded(0.08f);
    emblem.drawDistance = 600;
    return emblem;
}

void BuildCoin(Object& root) {
    HoveringMeshRenderer& look = AddHovering(AddPart(root, "Model", 1.15f), PropMeshes::Coin(), 150, 0.12f);
    look.lods = {{PropMeshes::FarCoin(), 36}};
    look.drawDistance = 650;
    look.castsShadow = false;

    auto& sphere = root.Add<SphereCollider>();
    // A trigger notices the player without stopping her. It sits on the root, so the model's scale
    // of 1.15 does not widen its radius.
    sphere.isTrigger = true;
    sphere.radius = 1.2f;
    auto& coin = root.Add<Coin>();
    coin.effectTemplate = Templates::Find("Coin Burst");
    // The coin collects itself when the player enters, with no help from the rest of the world.
    root.Add<PlayerTrigger>().entered.Wire(&coin, &Coin::Collect);
}

void BuildWildEgg(Object& root) {
    // A bob of 0 keeps the egg in its bed while it turns. The bed is a second renderer on the same
    // root, which stays still and is dropped at 200, long before the egg at 500.
    HoveringMeshRenderer& look = AddHovering(root, PropMeshes::Egg(), 40, 0);
    look.lods = {{PropMeshes::FarEgg(), PropMeshes::kFarEggDistance}};
    look.drawDistance = 500;
    root.Add<MeshRenderer>(PropMeshes::EggBed()).drawDistance = 200;
    AddAura(AddPart(root, "Aura", 1, kUp * 0.55f), kTurquoise, 2.2f, 420);
}

void BuildPowerUp(Object& root) {
    constexpr float kSize = 4.2f;
    constexpr float kBob = 0.14f;
    // The order must match OpenWorldItems::kKinds, because each emblem takes the id at its own
    // index as its form's name. A kind added there needs an emblem here at the same place.
    const std::array emblems{PropMeshes::Heart(), PropMeshes::Bolt(), PropMeshes::Chevrons(), PropMeshes::Shield(),
                             PropMeshes::Magnet()};
    for (std::size_t kind = 0; kind < emblems.size(); ++kind) {
        AddEmblem(AddForm(root, OpenWorldItems::kKinds[kind].id, 1.15f * kSize), emblems[kind], kBob);
    }
    Object& glow = AddPart(root, "Aura", kSize);
    // The hoops get the emblem's bob, so that they rise and fall together. They hang on a part
    // that is never hidden, whichever form is shown.
    AddOrbits(glow, kBob);
    AddAura(glow, kWhite, 5, 450);
}

void BuildSecretOrb(Object& root) {
    constexpr float kBob = 0.12f;
    Object& star = AddPart(root, "Star", 2.4f);
    AddEmblem(star, PropMeshes::Star(), kBob).material.color = {1, 0.78f, 0.22f};
    AddOrbits(star, kBob).material.color = kViolet;
    AddAura(star, kViolet, 7, 1100);
    // The beam belongs to the root, not the star, so the star's scale of 2.4 does not stretch it.
    AddLightBeam(root, kViolet.WithAlpha(0.6f), 70, 5);
}

void BuildKey(Object& root) {
    Object& key = AddPart(root, "Model", 6);
    AddEmblem(key, PropMeshes::Key(), 0.15f);
    AddAura(key, kBronze, 4, 600);
}

void BuildChest(Object& root) {
    // A plain renderer, so the chest stands still while the other finds hover.
    AddPart(root, "Model", 1, kUp * 0.35f)
        .Add<MeshRenderer>(PropMeshes::Chest(), Material{.rim = 0.3f, .gloss = 0.4f})
        .drawDistance = 600;
    Object& glow = AddPart(root, "Aura", 1, kUp * 1.6f);
    AddAura(glow, kGold, 4.5f, 600);
    // Added to the raised glow and not the root, so the beam rises from above the lid.
    AddLightBeam(glow, kGold.WithAlpha(0.55f), 14, 2.5f);
}

void BuildSeasonalOrb(Object& root) {
    constexpr float kSpin = 60;
    AddHovering(AddForm(root, "As Snowflake", 1.6f), PropMeshes::Snowflake(), kSpin, 0.15f).drawDistance = 600;
    AddHovering(AddForm(root, "As Ghost Egg", 1.2f), PropMeshes::GhostEgg(), kSpin, 0.15f).drawDistance = 600;
    // The aura is on the root and white, so it suits either form and shows with both.
    AddAura(root, kWhite, 6, 600);
}

/// A layer of a burst: `count` particles at once, flying outwards and fading.
ParticleSettings& AddSpray(Object& root, const char* material, Color color, int count, Range speed, Range size) {
    // A rate of 0 with a burst and no loop lets out the whole count in one go, and nothing after
    // it.
    const ParticleSettings spray{.loop = false,
                                 .rate = 0,
                                 .burst = count,
                                 .shape = {.kind = EmitterShape::Kind::Sphere, .radius = 0.1f},
                                 .lifetime = {0.5f, 0.9f},
                                 .speed = speed,
                                 .size = size,
                                 .spin = {-120, 120},
                                 .color = color,
                                 .drag = 3,
                                 .colorOverLife = {{0.5f, kWhite}, {1, kWhite.WithAlpha(0)}},
                                 .maxScreenSize = 0.5f};
    // These are the system's own settings, not a copy, so a caller can still change them after the
    // layer is added.
    return root.CreateChild(material).Add<ParticleSystem>(spray, EffectMaterial(material)).settings;
}

/// Stars, motes and a spreading ring, `reach` units from the middle.
void AddBurst(Object& root, Color color, int stars, float reach) {
    // Speeds and sizes grow with `reach`, so one recipe serves small and large bursts. For the
    // coin's reach of 1.5, the stars fly at 1.5 to 4.5 and measure 0.375 to 0.75.
    AddSpray(root, "Sparkle", Lerp(color, kWhite, 0.4f), stars, {reach, 3 * reach}, {0.25f * reach, 0.5f * reach});
    AddSpray(root, "Particle", color, stars, {reach, 3.5f * reach}, {0.05f * reach, 0.1f * reach}).gravity = 0.5f;
    // One particle with no speed: it stays in the middle, and the ring spreads only by growing,
    // from a fifth of its size to the whole.
    ParticleSettings& ring = AddSpray(root, "Shockwave", color.WithAlpha(0.7f), 1, 0, 1.8f * reach);
    ring.lifetime = 0.35f;
    ring.sizeOverLife = {{0, 0.2f}, {0.4f, 0.75f}, {1, 1}};
}

void BuildCoinBurst(Object& root) {
    AddBurst(root, kGold, 9, 1.5f);
    auto& chime = root.Add<AudioSource>();
    // Shares the clip of the "coin" cue, so the interface sounds have to be registered under that
    // name.
    chime.clip = Assets<AudioClip>::Find("coin");
    chime.volume = 0.6f;
    // The chime needs no call: it starts when a copy of the burst becomes active.
    chime.playOnEnable = true;
}

void BuildTreasureBurst(Object& root) {
    AddBurst(root, kGold, 24, 8);
    // Turns the child's forward axis upwards, so that the cone below sprays into the sky.
    root.CreateChild("Fountain").SetLocalRotation(LookRotation(kUp, kForward));
    for (const auto& [color, count] : {std::pair(kBronze, 30), std::pair(kGold, 30), std::pair(kTurquoise, 16)}) {
        ParticleSettings& fountain =
            AddSpray(*root.FindChild("Fountain"), "Particle", color, count, {9, 18}, {0.9f, 1.4f});
        fountain.shape = {.kind = EmitterShape::Kind::Cone, .radius = 1, .angle = 26};
        // Living longer, with more gravity and less drag than the burst, these 76 motes have time
        // to rise and rain down again.
        fountain.lifetime = {1.8f, 2.6f};
        fountain.gravity = 1.2f;
        fountain.drag = 0.3f;
    }
}

}  // namespace

void RegisterPickupTemplates() {
    Templates::Register("Coin", BuildCoin);
    Templates::Register("Wild Egg", BuildWildEgg);
    Templates::Register("Power-up", BuildPowerUp);
    Templates::Register("Secret Orb", BuildSecretOrb);
    Templates::Register("Treasure Key", BuildKey);
    Templates::Register("Treasure Chest", BuildChest);
    Templates::Register("Seasonal Orb", BuildSeasonalOrb);
    Templates::Register("Coin Burst", BuildCoinBurst);
    Templates::Register("Secret Burst", [](Object& root) { AddBurst(root, kViolet, 36, 3.5f); });
    Templates::Register("Treasure Burst", BuildTreasureBurst);
    Templates::Register("Blaze", [](Object& blaze) { AddBlaze(blaze); });
}

}  // namespace vandrel
