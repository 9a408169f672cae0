#pragma once

#include <optional>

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
///
/// The stick points where she goes, as seen from the camera when the push began: held aslant, she turns that way and
/// then goes straight on while the camera comes round behind her, instead of circling. Turning the camera while
/// pushing turns the way with it. A sideways push by keys turns her on for as long as it is held; once it is let go she
/// turns to where the camera looked then, with or without a push ahead.
class CreatureInput : public Component {
public:
    /// After the controls, and before anything that amends the input.
    static constexpr int kOrder = -100;

    /// The world yaw that a push straight up the stick heads for in the coming frame.
    float StickReference() const;
    /// Whether she is still turning to where the camera looked when turning keys were let go.
    bool TurnsToTheView() const { return turnsToTheView; }

private:
    void OnUpdate() override;
    void OnDisable() override;
    void Steer(Creature& creature, Vec2 push);
    void TrackTurnKeys(Vec2 push);
    void Attack(Creature& creature);

    /// Held from the frame the stick leaves its middle until it comes back.
    std::optional<float> reference;
    /// Whether keys turned her in the last frame.
    bool keysTurned = false;
    bool turnsToTheView = false;

    /// An attack pressed while the last one still plays, and how long it is remembered.
    const char* queuedAttack = nullptr;
    float queuedSeconds = 0;
};

}  // namespace vandrel
