#pragma once

#include <string>

#include "toolkit/creature/ai_control.h"

namespace vandrel {

/// Makes a raider circle high over the player, and swoop in front of her every few seconds.
class AirRaider : public Component {
public:
    /// Before the control that follows the flight point.
    static constexpr int kOrder = AiControl::kOrder - 1;

    /// A spitting sky raider, made from a ground raider's template. Null for no template.
    static Creature* Spawn(const Object* enemyTemplate, Vec3 at, float health, Object* parent, std::string name);

    float orbitRadius = 30;  ///< Metres.
    float orbitHeight = 16;
    float orbitSpeed = 32;  ///< Degrees per second.
    /// Seconds from the start of one strafe to the next.
    float strafeEvery = 8;
    float strafeTime = 2.2f;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override { RemovePoint(); }

    Vec3 AdvanceAround(const Creature& player, float seconds);
    void RemovePoint();

    Ref<Creature> self;
    Ref<AiControl> ai;
    Ref<Object> point;
    float angle = 0;
    float strafeTimer = 0;
    /// Seconds of strafe left.
    float strafing = 0;
};

}  // namespace vandrel
