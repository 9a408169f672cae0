/*
 * Builds a creature's objects and components. AddCreature comes first, since the other functions
 * work on the creature it returns and, for the mount and the bite, on its rotator. Body sizes are
 * those of scale 1.
 */
#include "toolkit/creature/creature_kit.h"

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

namespace vandrel {
namespace {

constexpr const char* kMountName = "Model";
constexpr Vec3 kJaws{0, 0, 5};

}  // namespace

Creature& AddCreature(Object& root, Side side) {
    const CreatureBody body = CreatureBody::OfScale(1);
    root.SetLayer(Layers::kAnimal);
    root.Add<RigidBody>().kinematic = true;

    Object& spine = root.CreateChild("Spine", kUp * body.centerHeight);
    spine.SetLayer(Layers::kAnimal);
    spine.Add<SphereCollider>().radius = body.radius;

    auto& creature = root.Add<Creature>();
    creature.side = side;
    creature.rotator = root.CreateChild("Rotator", kUp * body.centerHeight);
    // Undoes the rotator's rise of 2.5, so the model's origin is at the feet while it tilts about
    // the body's centre.
    creature.rotator->CreateChild(kMountName, kDown * body.centerHeight);
    root.Add<DamageReceiver>();
    return creature;
}

Object& ModelMount(const Creature& creature) { return *creature.rotator->FindChild(kMountName); }

MeleeDealer& AddBite(Creature& creature, float damage) {
    auto& dealer = creature.rotator->CreateChild("Bite Reach", kJaws).Add<MeleeDealer>();
    dealer.value = damage;
    return dealer;
}

AiControl& AddAiControl(Creature& creature) { return creature.Owner().GetOrAdd<AiControl>(); }

AiBrain& AddBrain(Creature& creature) {
    auto& agent = creature.Owner().Add<NavAgent>();
    // The Creature moves the object itself; a position written by the agent would be taken as an
    // outside move.
    agent.movesObject = false;
    agent.radius = CreatureBody::OfScale(1).radius;
    agent.acceleration = 40;
    AddAiControl(creature);
    return creature.Owner().Add<AiBrain>();
}

}  // namespace vandrel
