/*
 * Advances a creature by one frame: it takes the input, moves by the step that fits its state, and
 * derives velocity from the distance covered. Changes of state go through Enter, which resets what
 * belonged to the old one. The position settled at the end of a frame is the reference for the
 * next.
 */
#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

constexpr float kLeapSpeed = 13;

}  // namespace

Creature* Creature::Player() {
    for (Creature* creature : FindAll<Creature>()) {
        if (creature->isPlayer) return creature;
    }
    return nullptr;
}

void Creature::OnWake() { health.emptied.Connect(this, &Creature::Die); }

void Creature::OnEnable() {
    settledPosition = kNowhere;
    resting = false;
}

void Creature::OnUpdate() {
    // Taking the input also empties it, so a creature that nobody steers this frame gets none,
    // rather than repeating the last.
    lastInput = std::exchange(input, {});
    if (IsInDeathState()) lastInput = {};
    const float frameSeconds = Time::Delta();
    if (frameSeconds <= 0) return;
    // Tempo speeds up movement but not regeneration or falling. At tempo 2, a frame of 0.02
    // seconds moves it by 0.04, while velocity still divides by the real 0.02.
    const float seconds = frameSeconds * tempo;
    motion.tempo = tempo;
    motion.stateSeconds += seconds;

    if (!IsInDeathState()) {
        health.Regenerate(frameSeconds);
        stamina.Regenerate(frameSeconds);
    }
    AdvanceMove(seconds);
    UpdateAim(seconds);

    const Vec3 from = AcceptOutsideMove();
    const Vec3 to = IsFlying()        ? StepFlying(from, seconds)
                    : motion.grounded ? StepOnGround(from, seconds)
                                      : StepFalling(from, frameSeconds);
    displacement = to - settledPosition;
    velocity = displacement / frameSeconds;
    if (to != Position()) Owner().SetPosition(to);
    // Read back from the object, since Fly compares it exactly with the current position.
    settledPosition = Position();

    const float scale = std::max(Owner().Scale().y, 0.01f);
    motion.speed = speed / scale;
    motion.climbRate = velocity.y / scale;
    PoseRotator(seconds);
}

void Creature::Enter(CreatureState state) {
    if (state == motion.state) return;
    motion.state = state;
    motion.stateSeconds = 0;
    // Death keeps the old footing: a creature killed in the air goes on to fall, one on the ground
    // stays there.
    if (state != CreatureState::Death) motion.grounded = state == CreatureState::Ground;
    motion.flare = 0;
    landing = false;
    resting = false;
    secondsSkimming = 0;
    // Sent last, so that listeners find the new state already in place.
    stateChanged.Emit(state);
}

void Creature::Fly() {
    // Calls off a landing even when it is already flying.
    landing = false;
    if (IsFlying() || IsInDeathState()) return;
    const bool stoodOnGround = IsGrounded() && !IsNowhere(settledPosition) && settledPosition == Position();
    lift = stoodOnGround ? kLeapSpeed : 0;
    Enter(CreatureState::Flight);
}

void Creature::Teleport(Vec3 position) {
    Owner().SetPosition(position);
    settledPosition = kNowhere;
    displacement = velocity = {};
    speed = lift = motion.pitch = motion.turnRate = 0;
}

void Creature::Die() {
    if (IsInDeathState()) return;
    StopMode();
    // Must be read before Enter ends the flight, so that the body falls on with the vertical speed
    // it had.
    if (IsFlying()) lift = velocity.y;
    Enter(CreatureState::Death);
    if (!isPlayer) Owner().Destroy(bodySeconds);
}

void Creature::Revive() {
    health.Refill();
    stamina.Refill();
    if (IsInDeathState()) Enter(CreatureState::Ground);
}

}  // namespace vandrel
