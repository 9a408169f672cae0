/*
 * Puts dragons, their shots and their effects together from the parts of the art and creature
 * kits. BuildDragon makes a body with a look and a side, and the player's and enemies' builders
 * add weapons or a brain to it. RegisterCreatureTemplates binds such builders to template names.
 * Bites and projectiles reach their effects through those names, so a renamed template must be
 * renamed where it is looked up too.
 */
#include "content/templates/creatures.h"

#include "content/art/dragon/dragon_model.h"
#include "content/art/effects/fire_effects.h"
#include "content/art/props/prop_meshes.h"
#include "content/catalogues/dragon_looks.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers.h"
#include "engine/scene/assets.h"
#include "toolkit/creature/creature_kit.h"
#include "toolkit/creature/effect_manager.h"
#include "toolkit/creature/fire_breath.h"
#include "toolkit/creature/projectile.h"

namespace vandrel {
namespace {

constexpr float kPlayerBiteDamage = 20;
constexpr float kRaiderBiteDamage = 10;
constexpr float kFireballDamage = 25;
// Dealt again at every tick of the breath, unlike the bites and the fireball, which count per hit.
constexpr float kBreathDamagePerTick = 6;
constexpr float kSlamRadius = 12;

// The model goes on the creature's mount and not on the root. BuildPlayerDragon later looks for it
// there.
Creature& BuildDragon(Object& root, Side side, const DragonLook& look) {
    Creature& creature = AddCreature(root, side);
    DragonModel::AddTo(ModelMount(creature), look);
    return creature;
}

void AddSparkingBite(Creature& creature, float damage) {
    // The sparks are looked up by name when a bite lands, and appear at the point of the wound.
    AddBite(creature, damage).landed.Wire([](Vec3 wound) { Templates::Spawn("Hit Sparks", wound); });
}

void AddFireLight(Object& object, Color color, float range) {
    auto& light = object.Add<Light>();
    light.kind = Light::Kind::Point;
    light.color = color;
    light.intensity = 1.6f;
    light.range = range;
}

void AddFireBreath(Object& mouth) {
    Object& nozzle = mouth.CreateChild("Fire Breath");
    auto& breath = nozzle.Add<FireBreath>();
    breath.value = kBreathDamagePerTick;
    // The flames are built from the breath's own range, so what is seen and what is hurt change
    // together.
    for (ParticleSystem* layer : AddFireBreathEffect(nozzle, breath.range)) breath.particles.emplace_back(layer);

    breath.glow = nozzle.CreateChild("Firelight", kForward * 5.0f);
    // Starts dark, since a dragon is not breathing fire when she is made. The breath keeps hold of
    // the light through `glow`.
    breath.glow->SetActive(false);
    AddFireLight(*breath.glow, kFireColors.core, 20);
}

// Finish with the returned reference before adding another shot, as the list may move its entries
// when it grows.
Effect& AddShot(EffectManager& manager, const char* name, const char* templateName, Object& mouth) {
    Effect& effect = manager.effects.emplace_back();
    effect.name = name;
    effect.objectTemplate = Templates::Find(templateName);
    effect.origin = mouth;
    return effect;
}

// The builders keep the bare pointers and not copies of the text, so pass string literals or other
// names that last as long as the templates.
void RegisterBall(const char* name, const char* burstName, FireColors colors) {
    Templates::Register(burstName, [=](Object& root) { AddImpactBurst(root, colors); });
    Templates::Register(name, [=](Object& root) {
        root.SetLayer(Layers::kProjectile);
        // Without gravity a shot keeps to the line on which it was launched.
        root.Add<RigidBody>().useGravity = false;
        auto& projectile = root.Add<Projectile>();
        projectile.value = kFireballDamage;
        projectile.impactTemplate = Templates::Find(burstName);
        AddFireballEffect(root, colors);
    });
}

}  // namespace

Creature& BuildPlayerDragon(Object& root, const DragonLook& look) {
    Creature& creature = BuildDragon(root, Side::Friend, look);
    creature.isPlayer = true;

    AddSparkingBite(creature, kPlayerBiteDamage);

    // The mouth belongs to the model, so this works only after BuildDragon has placed one on the
    // mount.
    Object& mouth = ModelMount(creature).Get<DragonModel>()->Mouth();
    AddFireBreath(mouth);
    auto& effects = root.Add<EffectManager>();
    AddShot(effects, "FireBall", "Fireball", mouth);
    // Both shots leave from the same mouth, but this one begins switched off, which leaves
    // "FireBall" as the active one.
    AddShot(effects, "PlasmaBall", "Plasma Ball", mouth).active = false;
    return creature;
}

// Raiders and wyrms differ only in their look. They share this bite, half as strong as the
// player's, and get neither shots nor a breath.
Creature& BuildEnemyDragon(Object& root, const DragonLook& look) {
    Creature& creature = BuildDragon(root, Side::Foe, look);
    AddSparkingBite(creature, kRaiderBiteDamage);
    AddBrain(creature);
    return creature;
}

/// A solid gold star, a metre from its middle to a tip, that circles over a stunned head: lit from within, so that it
/// reads at a glance against sky, land and the creature alike.
void AddDazeStar(Object& root) {
    constexpr float kStarMeshTip = 1.15f;
    Object& model = root.CreateChild("Model");
    // The mesh's tips lie 1.15 from its middle, so a scale of about 0.87 brings them to one metre.
    // Scaling a child leaves the root's own scale free for whoever spawns the star.
    model.SetLocalScale(Vec3(1 / kStarMeshTip));
    auto& star = model.Add<MeshRenderer>(PropMeshes::Star());
    star.material.color = {1, 0.82f, 0.22f};
    star.material.emission = Color{1, 0.7f, 0.15f}.Shaded(0.45f);
    star.material.rim = 0.6f;
    star.castsShadow = false;
}

void RegisterCreatureTemplates() {
    Templates::Register("Raider", [](Object& root) { BuildEnemyDragon(root, RaiderLook()); });
    Templates::Register("Raider Chief", [](Object& root) { BuildEnemyDragon(root, RaiderChiefLook()); });
    Templates::Register("Egg Thief", [](Object& root) { BuildEnemyDragon(root, ThiefLook()); });
    Templates::Register("Elder Wyrm", [](Object& root) { BuildEnemyDragon(root, ElderWyrmLook()); });
    Templates::Register("Frost Wyrm", [](Object& root) { BuildEnemyDragon(root, FrostWyrmLook()); });
    Templates::Register("Flyer", [](Object& root) { AddAiControl(BuildDragon(root, Side::Friend, FlyerLook())); });
    Templates::Register("Hatchling",
                        [](Object& root) { AddAiControl(BuildDragon(root, Side::Friend, HatchlingLook())); });
    RegisterBall("Fireball", "Fire Burst", kFireColors);
    RegisterBall("Plasma Ball", "Plasma Burst", kPlasmaColors);
    Templates::Register("Gathering Fire", AddGatheringFire);
    Templates::Register("Hit Sparks", AddHitSparks);
    Templates::Register("Daze Star", AddDazeStar);
    Templates::Register("Slam Dust", [](Object& root) { AddGroundBlast(root, kSlamRadius); });
}

}  // namespace vandrel
