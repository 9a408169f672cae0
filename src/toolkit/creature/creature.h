#pragma once

#include "engine/scene/scene.h"
#include "toolkit/creature/creature_body.h"
#include "toolkit/creature/modes.h"
#include "toolkit/creature/stat.h"

namespace vandrel {

class MeleeDealer;

/// Creatures of one side never hurt each other. Anyone may hurt a neutral one.
enum class Side { Friend, Foe, Neutral };

/// Metres per second.
struct CreatureSpeeds {
    float walk = 4;
    float run = 12;
    float fly = 21;
    float flySprint = 33;

    void ScaleFlight(float factor) {
        fly *= factor;
        flySprint *= factor;
    }
    void ScaleAll(float factor) {
        walk *= factor;
        run *= factor;
        ScaleFlight(factor);
    }
};

/// What a creature is asked to do in one frame, in its own terms. Each axis runs -1..1.
struct Intent {
    float sideways = 0;  ///< Turns; positive to the right.
    float vertical = 0;
    float forward = 0;
    bool sprint = false;
};

/// The one controller of everything that walks and flies. Its object stands at the feet and only ever yaws; pitch and
/// bank go to `rotator`. Other code may write its position at any time. Its fields are read live.
class Creature : public Component {
public:
    /// After whatever writes or amends `input`.
    static constexpr int kOrder = 100;

    /// The first active creature flagged as the player.
    static Creature* Player();

    bool isPlayer = false;
    Side side = Side::Neutral;
    /// "Health": death begins when its setter reaches the minimum.
    Stat health;
    /// "Stamina".
    Stat stamina;

    CreatureSpeeds speeds;
    float flightTurnRate = 90;   ///< Degrees per second.
    float groundTurnRate = 160;  ///< Degrees per second.
    float maxPitch = 60;         ///< Degrees.
    bool sprintAllowed = true;
    /// How fast its moves and its travel run: slowing effects lower it.
    float tempo = 1;
    /// Seconds until a dead body is removed; the player's never is.
    float bodySeconds = 12;

    /// Filled by CreatureInput or AiControl, open to amendment during the update, then used up.
    Intent input;
    /// The child, at the body's centre, that carries the model.
    Ref<Object> rotator;
    /// Fire is aimed at this creature; without one, at the best foe ahead.
    Ref<Creature> aimTarget;

    Signal<CreatureState> stateChanged;
    Signal<Mode, int> modeStarted;
    /// The running move has reached its strike.
    Signal<const Move&> struck;

    CreatureState State() const { return motion.state; }
    bool IsFlying() const { return State() == CreatureState::Flight; }
    bool IsGrounded() const { return State() == CreatureState::Ground; }
    bool IsInDeathState() const { return State() == CreatureState::Death; }
    /// In the death state, or held at no health.
    bool IsDead() const { return IsInDeathState() || health.Value() <= 0; }
    bool IsSprinting() const { return motion.sprinting; }
    bool IsLanding() const { return landing; }
    bool CanHurt(const Creature& other) const {
        return &other != this && (other.side != side || side == Side::Neutral);
    }

    /// Flight at once, also before the first frame. From the ground it is a leap into the air.
    void Fly();
    /// Sinks until it stands on something. Climbing, or Fly, calls it off.
    void Land() { landing = IsFlying(); }
    /// Jumps to a place and comes to rest there.
    void Teleport(Vec3 position);
    /// Alive again, with full health and stamina.
    void Revive();

    /// False when it is dead, in the wrong element or busy.
    bool ActivateMode(Mode mode, int ability = Ability::kAny);
    /// The bite that suits its element.
    bool Bite() { return ActivateMode(IsFlying() ? Mode::AirMelee : Mode::GroundMelee); }
    /// Plays the hit reaction for a blow from that place.
    bool Flinch(Vec3 source);
    /// Keeps a breath going through this frame.
    void SustainMode() { sustained = true; }
    void StopMode();
    /// Null between moves.
    const Move* ActiveMove() const { return activeMove; }
    bool IsStriking(Gesture gesture) const;

    /// The body is a sphere that scales with the object.
    Vec3 Center() const { return Position() + kUp * Body().centerHeight; }
    float Radius() const { return Body().radius; }
    float Yaw() const { return YawOf(Owner().Forward()); }
    /// The way it travels, pitch included.
    Vec3 Heading() const { return Euler(motion.pitch, Yaw()) * kForward; }
    /// The way that fire leaving `mouth` at that speed should go.
    Vec3 AimFrom(Vec3 mouth, float shotSpeed = kInfinity) const;

    /// Over the last frame, moves made by other code included and teleports not.
    Vec3 Displacement() const { return displacement; }
    Vec3 Velocity() const { return velocity; }
    /// What it was asked in the last frame.
    const Intent& LastInput() const { return lastInput; }
    const CreatureMotion& Motion() const { return motion; }

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;

    CreatureBody Body() const { return CreatureBody::OfScale(Owner().Scale().y); }
    void Enter(CreatureState state);
    void Die();

    void AdvanceMove(float seconds);
    /// The chosen target if it suits, else the best foe: for fire, one ahead and in range; given the jaws of a bite,
    /// one that they can reach.
    const Creature* ChooseAimTarget(const MeleeDealer* jaws = nullptr) const;
    void UpdateAim(float seconds);

    Vec3 AcceptOutsideMove();
    void Turn(float maxRate, float seconds);
    Vec3 StepOnGround(Vec3 from, float seconds);
    Vec3 StepFalling(Vec3 from, float seconds);
    Vec3 StepFlying(Vec3 from, float seconds);
    float FlightClimb();
    bool ShouldTouchDown(const Footing& footing, float seconds);
    void PoseRotator(float seconds);

    CreatureMotion motion;
    Intent lastInput;
    Vec3 settledPosition = kNowhere;
    Vec3 displacement{};
    Vec3 velocity{};
    Vec3 groundNormal = kUp;
    float speed = 0;
    /// Straight up, on top of the travel along the heading: hovering, a leap or a fall.
    float lift = 0;
    float bank = 0;
    float bodyPitch = 0;
    float secondsSkimming = 0;
    bool landing = false;
    bool resting = false;

    const Move* activeMove = nullptr;
    bool sustained = false;
};

/// The one death test: missing, or dead.
inline bool IsDead(const Creature* creature) { return !creature || creature->IsDead(); }

/// Of the living `creatures`, the one nearest to `from` and closer than `range`; the first of equals. Null for none.
template <class Creatures>
Creature* NearestLiving(const Creatures& creatures, Vec3 from, float range) {
    Creature* nearest = nullptr;
    for (Creature* creature : creatures) {
        if (IsDead(creature)) continue;
        const float distance = Distance(creature->Position(), from);
        if (distance >= range) continue;
        nearest = creature;
        range = distance;
    }
    return nearest;
}

}  // namespace vandrel
