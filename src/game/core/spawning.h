#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/math/color.h"
#include "toolkit/creature/creature.h"

// Copies of templates that are set up inside an inactive holder, and so wake as what they are meant to be.
namespace vandrel {

/// What can be switched off in a copy. Combine with |.
enum class Without {
    Nothing = 0,
    Brain = 1 << 0,
    AiControl = 1 << 1,
    PathAgent = 1 << 2,
    Input = 1 << 3,
    /// It cannot be hurt.
    Receivers = 1 << 4,
    /// It hurts nobody.
    Dealers = 1 << 5,
    /// Radar markers and canvases.
    Markers = 1 << 6,
    Triggers = 1 << 7,
    /// Every collider; rigid bodies turn kinematic.
    Colliders = 1 << 8,
    /// All that is not a renderer or a light, colliders included.
    Behaviour = 1 << 9 | Colliders,

    /// Goes only where its AI control is sent.
    OwnWill = Brain | PathAgent | Input,
    /// Only stands there and breathes.
    AnyPart = OwnWill | AiControl | Receivers | Dealers | Markers | Triggers,
};

constexpr Without operator|(Without a, Without b) {
    return static_cast<Without>(static_cast<int>(a) | static_cast<int>(b));
}

struct SpawnSettings {
    /// Empty keeps the template's.
    std::string name;
    Vec3 position{};
    Quat rotation{};
    Object* parent = nullptr;
    /// Times the template's own.
    float scale = 1;
    Without without = Without::Nothing;
    /// A creature's maximum health, and a factor on all the damage that it deals.
    std::optional<float> health;
    float damageFactor = 1;
    std::optional<Side> side;
    /// Of its skinned meshes.
    std::optional<Color> tint;
    /// The last word before it wakes.
    std::function<void(Object& copy)> prepare;
};

/// An active copy, never flagged as the player. Null for no template.
Object* SpawnCopy(const Object* original, const SpawnSettings& settings);
/// The same, returning the copy's creature.
Creature* SpawnCreature(const Object* original, const SpawnSettings& settings);

/// Multiplies what every dealer on and below an object deals.
void ScaleDamage(const Object& attacker, float factor);

/// Colours the lights and particles on and below an object. Particles keep their own opacity.
void ColorEffects(const Object& object, Color color);
/// The same, and its rigid meshes as well: for orbs, keys and other glowing props.
void ColorProp(const Object& prop, Color color);

}  // namespace vandrel
