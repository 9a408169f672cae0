#pragma once

#include <optional>

#include "engine/math/color.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

struct FireballShot {
    /// Neither it nor its side is hurt.
    Creature* shooter = nullptr;
    Vec3 from{};
    Vec3 target{};
    float speed = 32;  ///< Metres per second.
    /// None makes it a mere show, which passes through everything and never bursts.
    std::optional<float> damage;
    /// Of the ball and of its burst.
    std::optional<Color> color;
    float lifeSeconds = 6;
};

/// Sends a copy of a projectile template straight at a point. Null for no template.
Object* ShootFireball(const Object* fireballTemplate, const FireballShot& shot);

}  // namespace vandrel
