#pragma once

#include "toolkit/creature/ai_brain.h"
#include "toolkit/creature/damage.h"

// Assembles creatures from their parts, for templates and scenes. The object must not be awake yet.
namespace vandrel {

/// The controller and damage receiver, a solid "Spine" collider on the Animal layer that sets triggers off, and the
/// "Rotator". Returns the controller.
Creature& AddCreature(Object& root, Side side);
/// The object under the rotator that stands at the feet: the place for the model.
Object& ModelMount(const Creature& creature);
/// A dealer in front of the body that hurts when the creature bites.
MeleeDealer& AddBite(Creature& creature, float damage);
/// Lets other code steer it by giving it targets.
AiControl& AddAiControl(Creature& creature);
/// AI control, a path agent and a brain.
AiBrain& AddBrain(Creature& creature);

}  // namespace vandrel
