#include "game/core/fireball.h"

#include "game/core/spawning.h"
#include "toolkit/creature/projectile.h"

namespace vandrel {

Object* ShootFireball(const Object* fireballTemplate, const FireballShot& shot) {
    if (!fireballTemplate) return nullptr;
    const Vec3 direction = Normalize(shot.target - shot.from);
    Object& ball = fireballTemplate->Clone(shot.from, LookRotation(direction));
    auto& projectile = ball.GetOrAdd<Projectile>();
    projectile.value = shot.damage.value_or(0);
    projectile.lifeSeconds = shot.lifeSeconds;
    projectile.Fire(shot.shooter, direction * shot.speed);
    projectile.SetEnabled(shot.damage.has_value());
    if (shot.color) {
        ColorEffects(ball, *shot.color);
        // A burst is all young, pale flame, and needs a deeper shade to look the same.
        projectile.exploded.Connect([color = *shot.color * *shot.color](Object& burst) { ColorEffects(burst, color); });
    }
    return &ball;
}

}  // namespace vandrel
