/*
 * Turns a table of prices and numbers into tower templates. BuildTowerLibrary walks the plans,
 * BuildTower makes the shell and its levels, and BuildLevel adds a model and hands it to the
 * function that arms that kind. The attacking kinds share one pattern: a targetter finds raiders,
 * an AttackAffector holds the timing and the shot, and a launcher sends the shot off. Frost and
 * Hoard have an affector and no launcher. The order of TowerKind ties the plans to the arming
 * functions.
 */
#include "content/scenes/tower_defense/towers.h"

#include "content/art/effects/effect_materials.h"
#include "content/scenes/tower_defense/island.h"
#include "content/scenes/tower_defense/parts.h"
#include "content/scenes/tower_defense/tower_models.h"
#include "engine/navigation/navigation.h"
#include "game/levels/poolable.h"
#include "game/levels/towerdefense/attacks/launchers.h"
#include "game/levels/towerdefense/attacks/projectiles.h"
#include "game/levels/towerdefense/hud/ghost.h"
#include "game/levels/towerdefense/hud/widgets.h"

namespace vandrel::TowerDefense {
namespace {

// A field matters only where the kind's arming function reads it: Frost leaves its rate at 0 and
// Hoard its range.
struct LevelPlan {
    // The price of this step alone; BuildTower adds the steps up for the refund.
    int cost = 0;
    float range = 0;
    /// Damage a shot, the factor on a raider's speed, or coins a payment.
    float power = 0;
    float rate = 0;  ///< Per second.
    // Empty for the first level, since no upgrade leads to it.
    const char* upgrade = "";
};

struct TowerPlan {
    TowerKind kind;
    const char* name;
    const char* description;
    const char* icon;
    std::vector<LevelPlan> levels;
    // Side of the square footprint, in grid cells.
    int cells = 1;
};

std::vector<TowerPlan> Plans() {
    using enum TowerKind;
    // The numbers in a level run cost, range, power, rate, upgrade. Power times rate gives the
    // strength: a Ballista goes from 1.5 × 2 = 3 damage a second to 4 × 2.8 = 11.2. For Frost a
    // smaller power is the stronger one, as 0.38 leaves a raider 38% of its speed. A first Hoard
    // pays about 4 × 0.33 = 1.3 coins a second, so its 50 coins come back in some 38 seconds.
    return {{Ballista,
             "Ballista",
             "Quick bolts that never miss.",
             "icon_itemicon_dungeon",
             {{40, 9, 1.5f, 2}, {45, 10, 2.5f, 2.4f, "A second bow"}, {70, 11, 4, 2.8f, "Gilded bolts"}}},
            {Mortar,
             "Mortar",
             "Lobs shells that hurt all who stand near.",
             "icon_itemicon_bomb",
             {{60, 13, 6, 0.45f}, {60, 14, 10, 0.5f, "Heavier shells"}, {90, 15, 16, 0.55f, "The great bombard"}}},
            {Roost,
             "Roost",
             "A young dragon whose fire seeks its mark.",
             "icon_dragon",
             {{70, 11, 6, 0.9f}, {70, 12, 10, 1, "The dragon grows up"}, {130, 12, 8, 0.8f, "Fire for all in range"}}},
            {Frost,
             "Frost Spire",
             "Slows every raider in its chill.",
             "icon_ice",
             {{45, 7, 0.65f}, {40, 8, 0.5f, 0, "A deeper chill"}, {60, 9, 0.38f, 0, "Midwinter"}}},
            {Hoard,
             "Hoard",
             "Gathers gold while the raid goes on.",
             "set_icon_gold_2",
             {{50, 0, 4, 0.33f}, {50, 0, 8, 0.33f, "Twice the gold"}, {80, 0, 16, 0.33f, "Twice again"}}},
            {Starfall,
             "Starfall",
             "Rains stars for 15 seconds, then crumbles.",
             "icon_itemicon_rune",
             {{120, 24, 5, 4}},
             2}};
}

// The Starfall description names this figure in words, so change both together.
constexpr float kStarfallSeconds = 15;
// Applied to all that was paid for the tower so far, not just to the last step.
constexpr float kRefundShare = 0.6f;
constexpr int kHealthPerLevel = 20;

/// The effects that all levels share.
struct Armoury {
    // These are references to templates that live outside this struct, so they remain when the
    // Armoury itself goes out of scope at the end of BuildTowerLibrary.
    ParticleSystem& sparks = BurstTemplate("Sparks", kFireColors, 0.12f);
    ParticleSystem& fire = BurstTemplate("Fire Splash", kFireColors, 0.3f);
    ParticleSystem& blast = BurstTemplate("Blast", kFireColors, 0.55f);
    ParticleSystem& starburst = BurstTemplate("Starburst", kPlasmaColors, 0.38f);
    Object& fuse = BlazeTemplate("Fuse", kFireColors, 0.2f);
    Object& flame = BlazeTemplate("Flame", kFireColors, 0.5f);
    Object& star = BlazeTemplate("Star", kPlasmaColors, 0.5f);
    Object& chill = Object::CreateTemplate("Chill");
    Object& fanfare = Object::CreateTemplate("Build Effect");

    // The members above are initialised first, in the order they are declared, so both bare
    // templates exist by the time they are fitted out here.
    Armoury() {
        chill.Add<Poolable>();
        AddGlitter(chill, kFrostColors.flame, 1.2f, true);
        fanfare.SetLocalPosition(kUp * 1.5f);
        // A reference into the particle system itself; through a copy, the change below would be
        // lost.
        ParticleSettings& glitter = AddGlitter(fanfare, kGoldColor, 2, false).settings;
        glitter.playOnEnable = true;
        AddSound(fanfare, "unlock", 0.5f).playOnEnable = true;
    }
};

/// One level's template while it is being put together.
struct Works {
    // Holds references for the length of one arming call. BuildLevel passes it as a temporary, so
    // nothing may keep it.
    TowerLevel& level;
    TowerModel model;
    const LevelPlan& plan;
    int index;
    Armoury& armoury;

    Object& Root() const { return level.Owner(); }
};

// Leaves the turret unset. AddAttack fills it in for towers that aim; Frost does not, because its
// head spins by itself.
Targetter& AddTargetter(const Works& works) {
    Object& object = works.Root().CreateChild("Range");
    // Upright and tall, so that flyers come into range where walkers do.
    auto& trigger = object.Add<CapsuleCollider>();
    trigger.isTrigger = true;
    trigger.radius = works.plan.range;
    // For a range of 9 this is 2 × 9 + 8 = 26, where a ball of that radius would reach only 18.
    trigger.height = 2 * works.plan.range + 8;
    auto& targetter = object.Add<Targetter>();
    targetter.attachedCollider = trigger;
    targetter.searchRate = 0.15f;
    targetter.onlyYTurretRotation = true;
    return targetter;
}

// Puts the targetter, the AttackAffector and the launcher on the level's root and returns the
// launcher for settings of its own type. Callers that need the affector fetch it from the root
// afterwards.
template <class LauncherType>
LauncherType& AddAttack(const Works& works, Object& shot, RandomAudioSource& sound) {
    auto& attack = works.Root().Add<AttackAffector>();
    attack.towerTargetter = AddTargetter(works);
    attack.towerTargetter->turret = works.model.turret;
    attack.projectile = shot;
    // A child of the turret, so the point where shots appear turns with the aim.
    attack.projectilePoints = {works.model.turret.CreateChild("Muzzle", works.model.muzzle)};
    attack.epicenter = works.Root();
    attack.fireRate = works.plan.rate;
    attack.randomAudioSource = sound;
    attack.radiusEffectColor = Color::Hex(0xfff0b0);
    return works.Root().Add<LauncherType>();
}

void ArmBallista(const Works& works) {
    constexpr float kBoltSpeed = 55;
    // Serves as both the delay before the damage and the life of the streak, so the light goes out
    // as the hit lands.
    constexpr float kBoltSeconds = 0.11f;
    Object& bolt = Object::CreateTemplate("Bolt");
    // Two are plenty: at the fastest rate, 2.8 a second, shots are 0.36 seconds apart and a bolt
    // is done after 0.11.
    bolt.Add<Poolable>().initialPoolCapacity = 2;
    bolt.Add<HitscanAttack>().delay = kBoltSeconds;
    auto& damager = bolt.Add<Damager>();
    damager.damage = works.plan.power;
    damager.alignment = AlignmentOf(Side::Defenders);
    damager.collisionParticles = works.armoury.sparks;

    // A single particle, with no looping and no start of its own, because the launcher is what
    // sets it off.
    const ParticleSettings streak{.duration = 0.05f,
                                  .loop = false,
                                  .playOnEnable = false,
                                  .rate = 0,
                                  .burst = 1,
                                  .lifetime = kBoltSeconds,
                                  .speed = kBoltSpeed,
                                  .size = 0.45f,
                                  .color = Color::Hex(0xfff3c4),
                                  .stretch = 0.05f};
    AddAttack<HitscanLauncher>(works, bolt, AddRandomSound(works.Root(), "button", 0.25f, 0.7f)).fireParticleSystem =
        works.Root().CreateChild("Streak").Add<ParticleSystem>(streak, EffectMaterial("Particle"));
}

void ArmMortar(const Works& works) {
    // Only splash damage is given, so the harm comes from the blast and reaches raiders up to 2.8
    // away. Each level has its own shell, since the damage is stored in the template.
    Object& shell = ShotTemplate({.name = "Shell",
                                  .splashDamage = works.plan.power,
                                  .splashRange = 2.8f,
                                  .blaze = works.armoury.fuse,
                                  .burst = works.armoury.blast});
    shell.Add<MeshRenderer>(CannonballMesh());
    // Relies on ShotTemplate having added a rigid body. The lobbed arc needs gravity.
    shell.Get<RigidBody>()->useGravity = true;
    auto& projectile = shell.Add<BallisticProjectile>();
    projectile.fireMode = BallisticFireMode::UseLaunchAngle;
    projectile.firingAngle = 42;
    AddAttack<BallisticLauncher>(works, shell, AddRandomSound(works.Root(), "explosion", 0.25f, 1.4f))
        .fireParticleSystem = AddBurst(works.Root().CreateChild("Muzzle Flash"), kFireColors, 0.2f);
}

void ArmRoost(const Works& works) {
    Object& ball = ShotTemplate({.name = "Seeking Fire",
                                 .damage = works.plan.power,
                                 .blaze = works.armoury.flame,
                                 .burst = works.armoury.fire});
    auto& projectile = ball.Add<HomingLinearProjectile>();
    projectile.acceleration = 14;
    projectile.leadTarget = true;
    AddAttack<HomingLauncher>(works, ball, AddRandomSound(works.Root(), "fire_throw", 0.3f, 1.3f));
    // Must follow AddAttack, which adds the affector. Firing at all targets is why the last
    // level's power drops: a single raider takes 8 × 0.8 = 6.4 damage a second instead of 10, but
    // two already take 12.8 between them.
    works.Root().Get<AttackAffector>()->isMultiAttack = works.index == 2;
}

void ArmStarfall(const Works& works) {
    Object& star = ShotTemplate({.name = "Falling Star",
                                 .splashDamage = works.plan.power,
                                 .splashRange = 2,
                                 .blaze = works.armoury.star,
                                 .burst = works.armoury.starburst});
    auto& projectile = star.Add<WobblingHomingProjectile>();
    projectile.startSpeed = 15;
    projectile.acceleration = 20;
    projectile.wobbleTimeRange = {0.35f, 0.7f};
    projectile.wobbleMagnitude = 3;
    auto& launcher = AddAttack<SuperTowerLauncher>(works, star, AddRandomSound(works.Root(), "magic", 0.2f, 1.5f));
    launcher.towerLifeSpan = kStarfallSeconds;
    // When its time is up the launcher ends the tower through TowerLevel::Kill. At 4 shots a
    // second for 15 seconds, that is about 60 rounds.
    launcher.death.Wire(&works.level, &TowerLevel::Kill);
    works.Root().Get<AttackAffector>()->isMultiAttack = true;
}

void ArmFrost(const Works& works) {
    auto& slow = works.Root().Add<SlowAffector>();
    slow.towerTargetter = AddTargetter(works);
    slow.slowFactor = works.plan.power;
    slow.slowEffectTemplate = works.armoury.chill;
    slow.radiusEffectColor = kFrostColors.flame;
    slow.enterParticleSystem =
        AddGlitter(works.model.turret.CreateChild("Rime", kUp * 2.0f), kFrostColors.core, 1.5f, false);
    // Free to spin, because no targetter was given this turret to aim.
    works.model.turret.Add<Rotator>().rotationSpeed = {0, 0.3f, 0};
}

void ArmHoard(const Works& works) {
    auto& income = works.Root().Add<CurrencyAffector>();
    // Payments are whole coins, so the plan's power is rounded. There is no targetter: a Hoard
    // earns wherever it stands.
    income.currencyGainer.constantCurrencyAddition = RoundToInt(works.plan.power);
    income.currencyGainer.constantCurrencyGainRate = works.plan.rate;
    income.audioSource = AddSound(works.Root(), "coin", 0.25f);
    income.currencyParticleSystem = AddGlitter(works.model.turret.CreateChild("Glints", kUp), kGoldColor, 1, false);
    auto& idle = works.Root().Add<IntervalParticleSystemPlayer>();
    // Shares the payment's particle system, so the gold also glints every 5 seconds between
    // payments.
    idle.particleSystemToPlay = income.currencyParticleSystem;
    idle.interval = 5;
}

void AddBody(Object& object, const TowerPlan& plan, int layer) {
    // A tenth narrower than the footprint, so towers on neighbouring cells do not touch.
    const float width = plan.cells * Island::kCell * 0.9f;
    object.SetLayer(layer);
    auto& box = object.Add<BoxCollider>();
    box.size = {width, 4, width};
    // Half the height of 4, which stands the box on the ground instead of sinking it halfway.
    box.center = kUp * 2.0f;
}

TowerPlacementGhost& BuildGhost(const TowerPlan& plan) {
    Object& root = Object::CreateTemplate("Ghost");
    // Shows the first level's look but has no TowerLevel and no weapon, so a ghost can neither
    // shoot nor earn.
    AddTowerModel(root, plan.kind, 0);
    AddBody(root, plan, kGhostLayer);
    auto& ghost = root.Add<TowerPlacementGhost>();
    ghost.material = {.color = {0.5f, 1, 0.55f, 0.85f},
                      .emission = {0.08f, 0.32f, 0.1f},
                      .blend = Material::Blend::Alpha,
                      .rim = 0.6f};
    ghost.invalidPositionMaterial = {
        .color = {1, 0.3f, 0.3f, 0.75f}, .emission = {0.35f, 0, 0}, .blend = Material::Blend::Alpha};
    return ghost;
}

TowerLevel& BuildLevel(const TowerPlan& plan, int index, int paid, Armoury& armoury) {
    // In the order of TowerKind.
    constexpr std::array kArm{ArmBallista, ArmMortar, ArmRoost, ArmFrost, ArmHoard, ArmStarfall};
    const LevelPlan& numbers = plan.levels[index];
    const int health = kHealthPerLevel * (index + 1);
    Object& root = Object::CreateTemplate("Tower Level");
    auto& level = root.Add<TowerLevel>();
    // Filled by position, so the values must keep the order of the fields. For the Ballista `paid`
    // is 40, 85, then 155, which gives refunds of 24, 51 and 93.
    level.levelData = {plan.description, numbers.upgrade, numbers.cost,         RoundToInt(paid * kRefundShare),
                       health,           health,          FindSprite(plan.icon)};
    level.buildEffectTemplate = armoury.fanfare;
    // The model is added while this argument is being built, so the arming function finds the
    // turret already in place.
    kArm[static_cast<int>(plan.kind)]({level, AddTowerModel(root, plan.kind, index), numbers, index, armoury});
    return level;
}

Tower& BuildTower(const TowerPlan& plan, Armoury& armoury) {
    Object& root = Object::CreateTemplate(plan.name);
    auto& tower = root.Add<Tower>();
    tower.towerName = plan.name;
    tower.dimensions = IntVector2(plan.cells);
    tower.enemyLayerMask = MaskOf(kRaiderLayer);
    tower.configuration.alignment = AlignmentOf(Side::Defenders);
    tower.targetTransform = root.CreateChild("Heart", kUp * 1.5f);

    // One ghost serves all the levels of a tower.
    const Ref<TowerPlacementGhost> ghost = BuildGhost(plan);
    int paid = 0;
    for (int index = 0; index < std::ssize(plan.levels); ++index) {
        // Added before BuildLevel, so the refund includes the level being built.
        paid += plan.levels[index].cost;
        tower.levels.push_back(BuildLevel(plan, index, paid, armoury));
        tower.levels.back()->towerGhostTemplate = ghost;
    }
    AddBody(root, plan, kTowerLayer);
    // Covers the full cells, unlike the slightly narrower collision box.
    root.Add<NavObstacle>().size = Vec3(plan.cells * Island::kCell);
    root.Add<DamageCollider>();
    AddDeathEffect(tower, armoury.blast, 1.5f);
    return tower;
}

}  // namespace

TowerLibrary BuildTowerLibrary() {
    Armoury armoury;
    TowerLibrary library;
    // The temporary list lives until the loop ends, which keeps the plan references handed down
    // from here valid. The library's order is that of the plans.
    for (const TowerPlan& plan : Plans()) library.configurations.push_back(BuildTower(plan, armoury));
    return library;
}

}  // namespace vandrel::TowerDefense
