/*
 * Trigger events track whether the dragon is lying still in the nest, and OnUpdate turns the time
 * she spends there into cloned eggs.
 */
#include "game/dragon/dragon_nest.h"

#include "engine/physics/collider.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

bool DragonNest::IsDragon(const Collider& collider) const { return dragon && collider.Owner().IsWithin(*dragon); }

void DragonNest::OnTriggerEnter(Collider& other) {
    if (IsDragon(other)) dragonIsSitting = true;
}

void DragonNest::OnTriggerStay(Collider& other) {
    if (!IsDragon(other)) return;
    const auto* creature = other.Owner().GetAbove<Creature>();
    dragonIsSitting = creature && Length(creature->Velocity()) < sitThreshold;
}

void DragonNest::OnTriggerExit(Collider& other) {
    if (IsDragon(other)) dragonIsSitting = false;
}

void DragonNest::OnUpdate() {
    if (!dragonIsSitting) return;
    // Time is kept when she leaves, so at an interval of 1, rests of 0.7 and 0.5 seconds together
    // bring an egg.
    timeSinceLastLay += Time::Delta();
    if (currentEggs >= maxEggs || timeSinceLastLay < layInterval || !eggTemplate) return;
    timeSinceLastLay = 0;
    ++currentEggs;
    eggTemplate->Clone(Position(), Owner().Rotation(), &Owner());
}

}  // namespace vandrel
