#pragma once

#include <optional>

#include "game/core/fireball.h"

namespace vandrel {

/// Makes the creature on its object spit green fireballs at the player, whenever she is in range and in sight.
class SpitterAttack : public Component {
public:
    float interval = 3.2f;  ///< Seconds.
    float minRange = 12;    ///< Metres.
    float maxRange = 75;
    float speed = 32;  ///< Metres per second.
    float damage = 10;

private:
    void OnStart() override;
    void OnUpdate() override;

    /// Nothing when she is out of range or out of sight.
    std::optional<FireballShot> Aim() const;
    void WindUp();

    Ref<Creature> self;
    float timer = 2;
};

}  // namespace vandrel
