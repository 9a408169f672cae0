/*
 * Turns the strike of a creature's move into spawned objects. Waking connects PlayFor to the
 * creature's `struck` signal, and each strike then clones the template of every active effect with
 * the same gesture, aims it and fires it if it is a projectile.
 */
#include "toolkit/creature/effect_manager.h"

#include <algorithm>

#include "toolkit/creature/projectile.h"

namespace vandrel {

Effect* EffectManager::Find(std::string_view name) {
    const auto found = std::ranges::find(effects, name, &Effect::name);
    // Points into `effects`, so it dangles once that vector grows or is reordered.
    return found == effects.end() ? nullptr : &*found;
}

void EffectManager::OnWake() { Owner().Get<Creature>()->struck.Connect(this, &EffectManager::PlayFor); }

void EffectManager::PlayFor(const Move& move) {
    if (!IsEnabled()) return;
    Creature& creature = *Owner().Get<Creature>();
    for (const Effect& effect : effects) {
        if (!effect.active || effect.gesture != move.gesture || !effect.objectTemplate) continue;
        const Vec3 origin = effect.origin ? effect.origin->Position() : creature.Center();
        const Vec3 direction = creature.AimFrom(origin, effect.speed);
        Object& instance = effect.objectTemplate->Clone(origin, LookRotation(direction));
        effect.played.Emit(instance);
        // A shot must outrun a diving shooter.
        const float speed = effect.speed + std::max(0.0f, Dot(creature.Velocity(), direction)) / 2;
        // Half the shooter's speed along the shot is added: 80 with 40 forward gives 100, while
        // flying backwards takes nothing off.
        if (auto* projectile = instance.Get<Projectile>()) projectile->Fire(&creature, direction * speed);
    }
}

}  // namespace vandrel
