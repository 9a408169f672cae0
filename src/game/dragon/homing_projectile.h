#pragma once

#include "toolkit/creature/creature.h"

namespace vandrel {

/// Bends the flight of the rigid body on its object towards a creature, at unchanged speed.
class HomingProjectile : public Component {
public:
    Ref<Creature> target;
    float turnRate = 120;  ///< Degrees per second.

private:
    void OnFixedUpdate() override;
};

}  // namespace vandrel
