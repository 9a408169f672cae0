/*
 * Clones a template and sets the clone up while it still sleeps, in a fixed order: name, scale,
 * parts switched off, creature settings, tint, and then the caller's own changes. Only moving it
 * out of the holder lets it wake, so each step sees components that have not yet run. The helpers
 * search the whole tree, inactive objects included, because a part skipped here could be activated
 * later with its old settings.
 */
#include "game/core/spawning.h"

#include "engine/gui/canvas.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/lighting.h"
#include "engine/render/particles.h"
#include "game/core/model_tint.h"
#include "toolkit/creature/ai_brain.h"
#include "toolkit/creature/creature_input.h"
#include "toolkit/creature/damage.h"
#include "toolkit/radar/radar.h"

namespace vandrel {
namespace {

template <class T>
std::vector<T*> AllIn(const Object& object) {
    return object.GetAllBelow<T>(Inactive::Include);
}

template <class T>
void Disable(const Object& object) {
    for (T* component : AllIn<T>(object)) component->SetEnabled(false);
}

void DisableBehaviour(Object& copy) {
    for (const Object* object : copy.Tree()) {
        for (Component* component : object->Components()) {
            if (!dynamic_cast<Renderer*>(component) && !dynamic_cast<Light*>(component)) component->SetEnabled(false);
        }
    }
}

void SwitchOff(Object& copy, Without parts) {
    // True when every bit of the part is in the request. Colliders is 256 and Behaviour is 512 +
    // 256, so asking for Behaviour also passes the Colliders test, while Colliders alone does not
    // pass Behaviour's.
    const auto asked = [parts](Without part) { return (parts | part) == parts; };
    if (asked(Without::Brain)) Disable<AiBrain>(copy);
    if (asked(Without::AiControl)) Disable<AiControl>(copy);
    if (asked(Without::PathAgent)) Disable<NavAgent>(copy);
    if (asked(Without::Input)) Disable<CreatureInput>(copy);
    if (asked(Without::Receivers)) Disable<DamageReceiver>(copy);
    if (asked(Without::Dealers)) Disable<DamageDealer>(copy);
    if (asked(Without::Markers)) {
        Disable<RadarMarker>(copy);
        for (const Canvas* canvas : AllIn<Canvas>(copy)) canvas->Owner().SetActive(false);
    }
    if (asked(Without::Triggers)) {
        for (Collider* collider : AllIn<Collider>(copy)) {
            if (collider->isTrigger) collider->SetEnabled(false);
        }
    }
    if (asked(Without::Colliders)) {
        Disable<Collider>(copy);
        // Without colliders, a body that still obeyed gravity would fall through the floor.
        for (RigidBody* body : AllIn<RigidBody>(copy)) body->kinematic = true;
    }
    if (asked(Without::Behaviour)) DisableBehaviour(copy);
}

void SetUpCreature(Creature& creature, const SpawnSettings& settings) {
    creature.isPlayer = false;
    if (settings.health) creature.health.Reset(*settings.health);
    if (settings.side) creature.side = *settings.side;
    ScaleDamage(creature.Owner(), settings.damageFactor);
}

}  // namespace

Object* SpawnCopy(const Object* original, const SpawnSettings& settings) {
    if (!original) return nullptr;
    const std::string& name = settings.name.empty() ? original->Name() : settings.name;
    Object& holder = Object::Create(name + " (spawning)");
    holder.SetActive(false);

    Object& copy = original->Clone(settings.position, settings.rotation, &holder);
    copy.SetName(name);
    // A template may be kept inactive; under the holder this wakes nothing yet.
    copy.SetActive(true);
    copy.SetLocalScale(copy.LocalScale() * settings.scale);
    SwitchOff(copy, settings.without);
    if (auto* creature = copy.Get<Creature>()) SetUpCreature(*creature, settings);
    if (settings.tint) TintModel(copy, settings.tint);
    if (settings.prepare) settings.prepare(copy);

    copy.SetParent(settings.parent);
    // Only after the copy has left, or it would be destroyed with its holder.
    holder.DestroyNow();
    return &copy;
}

// Null also when the copy has no creature; the copy is then in the scene all the same.
Creature* SpawnCreature(const Object* original, const SpawnSettings& settings) {
    const Object* copy = SpawnCopy(original, settings);
    return copy ? copy->Get<Creature>() : nullptr;
}

// Factors compound: 1.5 and then 2 make a value of 10 into 30.
void ScaleDamage(const Object& attacker, float factor) {
    for (DamageDealer* dealer : AllIn<DamageDealer>(attacker)) dealer->value *= factor;
}

void ColorEffects(const Object& object, Color color) {
    for (Light* light : AllIn<Light>(object)) light->color = color;
    for (ParticleSystem* particles : AllIn<ParticleSystem>(object)) {
        ParticleSettings& look = particles->settings;
        look.color = color.WithAlpha(look.color.a);
        look.otherColor.reset();
    }
}

void ColorProp(const Object& prop, Color color) {
    ColorEffects(prop, color);
    for (MeshRenderer* mesh : AllIn<MeshRenderer>(prop)) {
        // The opacity comes from the mesh's material, not from the colour passed in.
        if (!dynamic_cast<SkinnedMeshRenderer*>(mesh)) mesh->tint = color.WithAlpha(mesh->material.color.a);
    }
}

}  // namespace vandrel
