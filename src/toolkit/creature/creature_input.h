#pragma once

#include "toolkit/creature/creature.h"

namespace vandrel {

/// The virtual axes and buttons that the on-screen controls feed.
namespace Controls {

inline constexpr const char* kTurn = "Turn";
inline constexpr const char* kForward = "Forward";
inline constexpr const char* kClimb = "Climb";
inline constexpr const char* kSprint = "Sprint";
inline constexpr const char* kFly = "Fly";
inline constexpr const char* kBite = "Bite";
inline constexpr const char* kFireBall = "FireBall";
inline constexpr const char* kFireBreath = "FireBreath";

}  // namespace Controls

/// Hands the player's controls to the creature on its object.
class CreatureInput : public Component {
public:
    /// After the controls, and before anything that amends the input.
    static constexpr int kOrder = -100;

private:
    void OnUpdate() override;
    void Attack(Creature& creature);

    /// An attack pressed while the last one still plays, and how long it is remembered.
    const char* queuedAttack = nullptr;
    float queuedSeconds = 0;
};

}  // namespace vandrel
