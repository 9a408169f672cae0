#pragma once

#include "toolkit/creature/ai_control.h"

namespace vandrel {

/// A small dragon that flies beside the player and shoots at the nearest enemy. It cannot be hurt.
class OpenWorldCompanion : public Component {
public:
    Ref<Object> flyerTemplate;
    Ref<Object> fireballTemplate;
    /// Of the next one spawned.
    float scale = 0.6f;
    /// In the player's own frame.
    Vec3 followOffset{8, 3, -6};
    float teleportIfFartherThan = 70;
    float speedMultiplier = 1.6f;
    float attackRange = 45;
    float attackEvery = 2.5f;  ///< Seconds.
    float fireballSpeed = 35;
    float fireballDamage = 12;

    /// Null until one is spawned; it then stays for the rest of the scene.
    Creature* Buddy() const { return buddy; }
    /// Does nothing without a template or an owner, or when there is one already.
    void Spawn(Creature* owner, float damageMultiplier);

private:
    void OnUpdate() override;
    void OnDestroy() override;

    Vec3 PlaceBesidePlayer() const { return player->Position() + player->Owner().Rotation() * followOffset; }
    Creature* NearestEnemy() const;
    void Shoot(const Creature& enemy) const;

    Ref<Creature> buddy;
    Ref<Creature> player;
    Ref<Object> followPoint;
    float attackTimer = 0;
};

}  // namespace vandrel
