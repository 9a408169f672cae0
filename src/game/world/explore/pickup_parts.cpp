/*
 * Gives pick-ups a trigger sphere, switches on a named child as their look, and spawns effect
 * copies without colliders that are destroyed after a set time.
 */
#include "game/world/explore/pickup_parts.h"

#include "engine/physics/collider.h"
#include "game/core/spawning.h"

namespace vandrel {

void AddPickupSphere(Object& pickup, float radius, Vec3 center) {
    pickup.AddWith<SphereCollider>([&](SphereCollider& sphere) {
        sphere.isTrigger = true;
        // Undoes the object's scale: 3 metres at scale 2 is stored as 1.5. Only x is read, so the
        // scale must not be zero there.
        sphere.radius = radius / pickup.Scale().x;
        sphere.center = center;
    });
}

void ShowForm(const Object& pickup, std::string_view name) {
    if (Object* form = pickup.FindChild(name)) form->SetActive(true);
}

Object* PlayEffect(const Object* effectTemplate, Vec3 position, float scale, float seconds) {
    Object* effect = SpawnCopy(effectTemplate, {.position = position, .scale = scale, .without = Without::Colliders});
    if (effect) effect->Destroy(seconds);
    return effect;
}

}  // namespace vandrel
