#pragma once

#include "engine/physics/collider.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// The player, when the collider is part of her; otherwise null.
inline Creature* PlayerBehind(const Collider& collider) {
    auto* creature = collider.Owner().GetAbove<Creature>();
    return creature && creature->isPlayer ? creature : nullptr;
}

/// Relays the player's entering the trigger on its object to whatever a template wires to it.
class PlayerTrigger : public Component {
public:
    Signal<Creature&> entered;

private:
    void OnTriggerEnter(Collider& other) override {
        if (Creature* player = PlayerBehind(other)) entered.Emit(*player);
    }
};

}  // namespace vandrel
