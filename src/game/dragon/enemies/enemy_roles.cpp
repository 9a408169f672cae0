/*
 * Gives spawned creatures their part in a group. ForIndex picks a role from a repeating list for
 * the tier, Apply multiplies the creature's size, health, damage and speed by that role's factors,
 * and MakeSquad links the members so that they answer an attack together.
 */
#include "game/dragon/enemies/enemy_roles.h"

#include <span>

#include "engine/scene/assets.h"
#include "game/core/model_tint.h"
#include "game/core/spawning.h"
#include "game/dragon/enemies/spitter_attack.h"
#include "game/dragon/enemies/squad_link.h"

namespace vandrel::EnemyRoles {
namespace {

using enum Role;

/// Factors on the creature as it was spawned.
struct Traits {
    const char* name;
    float scale;
    float health;
    float damage;
    float speed;
    Color tint;
};

// Null for a grunt, which Apply takes as nothing to change. The traits are static, so the pointer
// stays valid.
const Traits* TraitsOf(Role role) {
    static constexpr Traits kScout{"Scout", 0.8f, 0.65f, 0.8f, 1.35f, {1.25f, 1.15f, 0.6f}};
    static constexpr Traits kBrute{"Brute", 1.35f, 2.2f, 1.5f, 0.8f, {0.65f, 0.35f, 0.35f}};
    static constexpr Traits kSpitter{"Spitter", 0.95f, 0.85f, 0.9f, 1, {0.7f, 1.25f, 0.7f}};
    switch (role) {
        case Scout: return &kScout;
        case Brute: return &kBrute;
        case Spitter: return &kSpitter;
        default: return nullptr;
    }
}

std::span<const Role> RotationOf(int tier) {
    static constexpr Role kFirst[] = {Grunt, Grunt, Scout};
    static constexpr Role kSecond[] = {Scout, Spitter, Grunt};
    static constexpr Role kThird[] = {Brute, Spitter, Scout, Grunt};
    if (tier <= 1) return kFirst;
    if (tier == 2) return kSecond;
    return kThird;
}

}  // namespace

Role ForIndex(int i, int tier) {
    const std::span<const Role> rotation = RotationOf(tier);
    // The list repeats: in tier 2, member 4 gets entry 4 % 3 = 1, a spitter.
    return rotation[static_cast<std::size_t>(i) % rotation.size()];
}

// The factors act on the current values, so a second call would compound them. A brute with 100
// health ends up with 220.
void Apply(Creature* enemy, Role role) {
    const Traits* traits = TraitsOf(role);
    if (!enemy || !traits) return;
    Object& object = enemy->Owner();
    object.SetLocalScale(object.LocalScale() * traits->scale);
    enemy->health.Reset(enemy->health.max * traits->health);
    ScaleDamage(object, traits->damage);
    enemy->speeds.ScaleAll(traits->speed);
    TintModel(object, traits->tint);
    object.SetName(std::string(traits->name) + " " + object.Name());
    if (role == Spitter) object.Add<SpitterAttack>();
}

void MakeSquad(const std::vector<Ref<Creature>>& members) {
    // One list is shared by all the links and lives as long as the last of them.
    const auto squad = std::make_shared<const SquadLink::Members>(members);
    for (const Creature* member : members) {
        if (member) member->Owner().Add<SquadLink>().squad = squad;
    }
}

Object* Fireball() { return Templates::Find("Fireball"); }

}  // namespace vandrel::EnemyRoles
