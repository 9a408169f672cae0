/*
 * Makes the three enemy templates from one recipe and a short plan for each. BuildRaiders first
 * creates the death puff and the spit that they share, then BuildRaider assembles body,
 * navigation, agent, attack, model and health bar in that order, since later steps use what
 * earlier ones set. In play, RaiderAnimator reads the agent each frame and passes its state on to
 * the dragon model.
 */
#include "content/scenes/tower_defense/raiders.h"

#include "content/art/dragon/dragon_model.h"
#include "content/catalogues/dragon_looks.h"
#include "content/scenes/tower_defense/parts.h"
#include "game/levels/poolable.h"
#include "game/levels/towerdefense/attacks/launchers.h"
#include "game/levels/towerdefense/attacks/projectiles.h"
#include "game/levels/towerdefense/towers/affectors.h"

namespace vandrel::TowerDefense {
namespace {

// The defaults are the common walker's; the others name only what differs. The walker is filled in
// by position, so reordering the first five fields changes it, and swapping the two colours would
// do so without a compile error.
struct RaiderPlan {
    const char* name;
    const char* description;
    DragonLook look;
    Color hide;
    Color wings;
    float scale = 0.5f;
    float health = 12;
    float speed = 3.6f;
    float damage = 1;
    int loot = 5;
    /// 0 for one that walks.
    float flightHeight = 0;
};

/// Acts out what its agent is doing.
class RaiderAnimator : public Component {
public:
    Ref<Agent> agent;
    Ref<DragonModel> model;

private:
    void OnUpdate() override {
        CreatureMotion& motion = model->motion;
        const Agent::State state = agent->CurrentState();
        // An agent at the end of its path is at the nest, so it goes on striking there.
        const bool striking = state == Agent::State::Attacking || state == Agent::State::PathComplete;
        // The model is shrunk, so its speed is given in its own size: 3.6 metres a second at scale
        // 0.5 become 7.2, and the stride matches the ground covered.
        motion.speed = Length(agent->Velocity()) / model->Owner().LocalScale().x;
        motion.stateSeconds += Time::Delta();
        motion.gesture = striking ? Gesture::Spit : Gesture::None;
        // One spit a second, over and over, on a clock of its own that does not follow the
        // attack's fire rate. It returns to 0 when the striking stops, so the next one starts from
        // the beginning.
        motion.gestureProgress = striking ? Repeat(motion.gestureProgress + Time::Delta(), 1) : 0;
    }
};

void AddModel(Agent& agent, const RaiderPlan& plan) {
    DragonLook look = plan.look;
    look.colors.hide = plan.hide;
    look.colors.back = plan.hide.Shaded(0.5f);
    look.colors.membrane = plan.wings;
    Object& body = agent.Owner().CreateChild("Model");
    // Only this child is scaled, never the root. Colliders, radii and heights on the root must
    // therefore take plan.scale into account themselves, and RaiderAnimator reads the scale back
    // from here.
    body.SetLocalScale(plan.scale);
    DragonModel& model = DragonModel::AddTo(body, look);
    model.inCrowd = true;
    model.motion.throttle = 0.7f;
    if (plan.flightHeight > 0) model.motion.state = CreatureState::Flight;
    model.motion.grounded = plan.flightHeight == 0;
    auto& animator = agent.Owner().Add<RaiderAnimator>();
    animator.agent = agent;
    animator.model = model;
}

/// Lets a walker spit at the towers that wall it in.
void AddSiegeAttack(Agent& agent, Object& spit, float shotsPerSecond) {
    Object& range = agent.Owner().CreateChild("Range");
    auto& trigger = range.Add<SphereCollider>();
    trigger.isTrigger = true;
    // The same reach for every size of raider, as the root is not scaled.
    trigger.radius = 5;
    auto& targetter = range.Add<Targetter>();
    targetter.attachedCollider = trigger;

    auto& attack = agent.Owner().Add<AttackAffector>();
    attack.towerTargetter = targetter;
    attack.projectile = spit;
    // The spit leaves from the agent's heart, so targetTransform has to be set before this is
    // called.
    attack.projectilePoints = {agent.targetTransform};
    attack.fireRate = shotsPerSecond;
    agent.Owner().Add<HomingLauncher>();
}

AgentConfiguration BuildRaider(const RaiderPlan& plan, ParticleSystem& deathBurst, Object& spit) {
    const bool flies = plan.flightHeight > 0;
    // Both the height of the middle and the collider's radius, so the sphere just touches the
    // ground: for a scale of 0.5, it is centred at 1.2 and spans 0 to 2.4.
    const float chest = 2.4f * plan.scale;
    Object& root = Object::CreateTemplate(plan.name);
    root.SetLayer(kRaiderLayer);
    root.Add<Poolable>().initialPoolCapacity = 4;
    // Kinematic, as the NavAgent moves it and physics must not push it about.
    root.Add<RigidBody>().kinematic = true;
    auto& collider = root.Add<SphereCollider>();
    collider.radius = chest;
    collider.center = kUp * chest;

    auto& path = root.Add<NavAgent>();
    path.speed = plan.speed;
    path.acceleration = 12;
    path.turnSpeed = 300;
    path.radius = 1.6f * plan.scale;
    path.stoppingDistance = 0.3f;
    // Flyers use the same navigation as walkers and are merely carried above it.
    path.baseOffset = plan.flightHeight;

    // The two agent types have no common type for the conditional to settle on, so one branch is
    // cast to the base.
    Agent& agent = flies ? static_cast<Agent&>(root.Add<FlyingAgent>()) : root.Add<AttackingAgent>();
    agent.configuration.SetMaxHealth(plan.health);
    agent.configuration.alignment = AlignmentOf(Side::Raiders);
    agent.targetTransform = root.CreateChild("Heart", collider.center);
    agent.appliedEffectOffset = collider.center;
    root.Add<DamageCollider>();
    root.Add<Damager>().damage = plan.damage;
    root.Add<HomeBaseAttacker>();
    root.Add<LootDrop>().lootDropped = plan.loot;
    // Damage doubles as the rate of fire. Every spit does 2, so a walker with damage 1 deals 2 a
    // second to towers and a brute with 3 deals 6. Raising a raider's damage thus strengthens both
    // its siege and its own Damager.
    if (!flies) AddSiegeAttack(agent, spit, plan.damage);

    AddModel(agent, plan);
    // For a walker, 3.36 metres up and 2.4 wide, clear of the top of its collider.
    AddHealthBar(agent, 2.8f * chest, 2 * chest, Color::Hex(0xff5a4a));
    AddDeathEffect(agent, deathBurst, chest);
    // Refers to the agent on the template, which the waves hand on for spawning.
    return {plan.name, plan.description, agent};
}

}  // namespace

Raiders BuildRaiders() {
    ParticleSystem& puff = BurstTemplate("Last Puff", {Color::Hex(0xa070d0), Color::Hex(0xffd9a0)}, 0.35f);
    // No splash is given, so it hurts only what it hits.
    Object& spit = ShotTemplate({.name = "Venom",
                                 .side = Side::Raiders,
                                 .damage = 2,
                                 .blaze = BlazeTemplate("Venom Trail", kVenomColors, 0.3f),
                                 .burst = BurstTemplate("Venom Splash", kVenomColors, 0.2f)});
    spit.Add<HomingLinearProjectile>();

    const RaiderPlan walker{"Raider", "Comes on foot, and fights its way through a wall.", RaiderLook(),
                            Color::Hex(0x6a3fa8), Color::Hex(0xd0488c)};
    const RaiderPlan flyer{.name = "Sky Raider",
                           .description = "Frail and quick, and stopped by no wall.",
                           .look = FlyerLook(),
                           .hide = Color::Hex(0x30407c),
                           .wings = Color::Hex(0xff7a3c),
                           .scale = 0.42f,
                           .health = 8,
                           .speed = 4.6f,
                           .loot = 6,
                           .flightHeight = 4};
    const RaiderPlan brute{.name = "Brute",
                           .description = "Slow, and very hard to stop.",
                           .look = ElderWyrmLook(),
                           .hide = Color::Hex(0x4a3440),
                           .wings = Color::Hex(0xc4302c),
                           .scale = 0.66f,
                           .health = 80,
                           .speed = 2.5f,
                           .damage = 3,
                           .loot = 25};
    // All three share one puff and one spit, so a change to either template affects each raider
    // that uses it. The flyer is handed the spit as well, but BuildRaider gives it no siege
    // attack.
    return {BuildRaider(walker, puff, spit), BuildRaider(flyer, puff, spit), BuildRaider(brute, puff, spit)};
}

}  // namespace vandrel::TowerDefense
