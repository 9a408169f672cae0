#pragma once

#include "toolkit/creature/ai_control.h"

namespace vandrel {

/// Decides for the AiControl on its object: patrols until it notices the player or is hurt, then chases and bites.
/// A creature given to that control from outside becomes its quarry too.
class AiBrain : public Component {
public:
    static constexpr int kOrder = -60;

    enum class State { Patrol, Chase, Attack };

    float noticeDistance = 50;  ///< Metres.
    /// Beyond this it gives up a quarry that it found by itself.
    float giveUpDistance = 170;
    float biteInterval = 2;  ///< Seconds.
    /// Seconds between reaching its quarry and the first bite, so that the bite is seen coming.
    float windUp = 0.5f;

    State CurrentState() const { return state; }
    bool IsPatrolling() const { return state == State::Patrol; }

private:
    void OnWake() override;
    void OnUpdate() override;

    void Patrol();
    void Hunt(Creature& quarry);
    void TurnOn(Creature* quarry);

    Ref<Creature> creature;
    Ref<AiControl> control;
    /// Where it was going before the hunt.
    Ref<Object> errand;
    Ref<Creature> ownQuarry;
    State state = State::Patrol;
    float untilBite = 0;
};

}  // namespace vandrel
