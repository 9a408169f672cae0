#include "toolkit/creature/creature.h"

namespace vandrel {
namespace {

/// A jump further than this is a teleport, and is not swept.
constexpr float kLongestOutsideMove = 25;

// Rates are per second, for Damping: higher answers sooner, lower feels heavier.
constexpr float kTurnResponse = 7;
/// Letting go or turning back answers faster, so that she stops about where the stick is let go instead of swinging on.
constexpr float kTurnStopResponse = 30;
constexpr float kStrideResponse = 6;
constexpr float kThrustResponse = 1.9f;
constexpr float kCoastResponse = 1.1f;
constexpr float kBrakeResponse = 3;
constexpr float kPitchResponse = 3.6f;
constexpr float kLiftResponse = 3;
constexpr float kLeanResponse = 5;

constexpr float kBackingShare = 0.6f;
constexpr float kDodgeSpeed = 26;
constexpr float kGravity = 24;
constexpr float kTerminalSpeed = 60;
constexpr float kFallDrag = 0.6f;
/// Metres of drop that a walker follows without falling, per unit of scale.
constexpr float kStepDown = 1.5f;

constexpr float kHoverClimbSpeed = 12;
/// Below this speed a flyer rises and sinks level; above it, it points where it goes.
constexpr float kFullPitchSpeed = 12;
/// A climb is shallower than a dive.
constexpr float kClimbPitchShare = 0.88f;
constexpr float kHoverTurnBoost = 1.35f;
constexpr float kMaxBank = 42;
constexpr float kFlareHeight = 12;
constexpr float kFlarePitch = 22;
constexpr float kLandingSinkSpeed = 24;
constexpr float kTakeOffSeconds = 0.5f;
/// At speed, a dive has to press into the ground for this long to become a landing.
constexpr float kSkimSeconds = 0.45f;
constexpr float kClearIntent = 0.3f;

/// A stick pushed aslant means full speed through the turn; pushed to the side alone, a turn on the spot.
float Throttle(const Intent& input) {
    const float push = std::min(1.0f, std::hypot(input.sideways, input.forward));
    return input.forward > 0 ? std::max(Clamp01(input.forward), push * SmoothStep(0.1f, 0.5f, input.forward)) : 0;
}

float DodgeSpeed(const CreatureMotion& motion) {
    const float side = motion.gesture == Gesture::DodgeRight ? 1 : motion.gesture == Gesture::DodgeLeft ? -1 : 0;
    return side * kDodgeSpeed * std::sin(kPi * motion.gestureProgress);
}

}  // namespace

Vec3 Creature::AcceptOutsideMove() {
    const Vec3 written = Position();
    if (written == settledPosition) return written;
    resting = false;
    if (Distance(written, settledPosition) <= kLongestOutsideMove) {
        return Body().Slide(settledPosition, written - settledPosition);
    }
    settledPosition = Body().Free(written);
    return settledPosition;
}

void Creature::Turn(float maxRate, float seconds) {
    const float wanted = Clamp(lastInput.sideways, -1, 1) * maxRate;
    const bool stopping = wanted * motion.turnRate <= 0;
    motion.turnRate = Lerp(motion.turnRate, wanted, Damping(stopping ? kTurnStopResponse : kTurnResponse, seconds));
    if (std::abs(motion.turnRate) < 0.01f) motion.turnRate = 0;
    // Also levels a rotation that other code has written.
    if (motion.turnRate != 0 || Owner().Up().y < 0.9999f) {
        Owner().SetRotation(YawRotation(Yaw() + motion.turnRate * seconds));
    }
}

Vec3 Creature::StepOnGround(Vec3 from, float seconds) {
    const float mobility = activeMove ? activeMove->mobility : 1;
    motion.throttle = Throttle(lastInput);
    motion.sprinting = lastInput.sprint && sprintAllowed && motion.throttle > 0;
    motion.pitch = lift = 0;
    Turn(groundTurnRate, seconds);

    const float ahead = motion.throttle * (motion.sprinting ? speeds.run : speeds.walk);
    const float back = Clamp01(-lastInput.forward) * speeds.walk * kBackingShare;
    speed = Lerp(speed, (ahead - back) * mobility, Damping(kStrideResponse, seconds));
    if (std::abs(speed) < 0.01f) speed = 0;

    const Vec3 stride = (YawDirection(Yaw()) * speed + Owner().Right() * DodgeSpeed(motion)) * seconds;
    if (resting && stride == Vec3{}) return from;
    resting = true;

    const CreatureBody body = Body();
    const Vec3 to = body.Walk(from, stride);
    const auto footing = body.FootingUnder(to, kStepDown * Owner().Scale().y + Length(stride));
    if (!footing) {
        motion.grounded = false;
        if (!IsInDeathState()) Enter(CreatureState::Fall);
        return to;
    }
    if (!footing->IsWalkable() && footing->height > from.y) return from;
    groundNormal = footing->normal;
    return WithY(to, footing->height);
}

Vec3 Creature::StepFalling(Vec3 from, float seconds) {
    motion.throttle = 0;
    motion.sprinting = false;
    motion.pitch = Lerp(motion.pitch, 0, Damping(kPitchResponse, seconds));
    Turn(groundTurnRate / 2, seconds);
    speed = Lerp(speed, 0, Damping(kFallDrag, seconds));
    lift = std::max(lift - kGravity * seconds, -kTerminalSpeed);

    const CreatureBody body = Body();
    const Vec3 to = body.Slide(from, (YawDirection(Yaw()) * speed + kUp * lift) * seconds);
    const auto footing = body.FootingUnder(to, 0.1f);
    const bool wedged = lift < -kGravity / 2 && from.y - to.y < -lift * seconds * 0.05f;
    if (!footing && !wedged) return to;

    motion.grounded = true;
    if (!IsInDeathState()) Enter(CreatureState::Ground);
    resting = wedged;
    return footing ? WithY(to, footing->height) : to;
}

float Creature::FlightClimb() {
    if (lastInput.vertical > kClearIntent) landing = false;
    return landing ? -1 : Clamp(lastInput.vertical, -1, 1);
}

Vec3 Creature::StepFlying(Vec3 from, float seconds) {
    const CreatureBody body = Body();
    const float climb = FlightClimb();
    motion.throttle = landing ? 0 : Throttle(lastInput);
    motion.sprinting = lastInput.sprint && sprintAllowed && motion.throttle > 0;

    const bool comingDown = climb < -kClearIntent && motion.throttle < 0.5f;
    const auto below = body.FootingUnder(from, comingDown ? kFlareHeight : 0.1f);
    const float flare = comingDown && below ? 1 - Clamp01((from.y - below->height) / kFlareHeight) : 0;
    motion.flare = Lerp(motion.flare, flare, Damping(kLeanResponse, seconds));

    const float wantedSpeed = motion.throttle * (motion.sprinting ? speeds.flySprint : speeds.fly);
    const bool braking = lastInput.forward < -kClearIntent || flare > 0;
    const float response = wantedSpeed > speed ? kThrustResponse : braking ? kBrakeResponse : kCoastResponse;
    speed = Lerp(speed, wantedSpeed, Damping(response, seconds));

    const float cruise = SmoothStep(0, kFullPitchSpeed, speed);
    Turn(flightTurnRate * Lerp(kHoverTurnBoost, 1, cruise), seconds);
    const float wantedPitch = -climb * maxPitch * (climb > 0 ? kClimbPitchShare : 1) * cruise * (1 - flare);
    motion.pitch = Lerp(motion.pitch, wantedPitch, Damping(kPitchResponse, seconds));
    const float hoverSpeed = landing ? Lerp(kLandingSinkSpeed, kHoverClimbSpeed / 2, flare) : kHoverClimbSpeed;
    lift = Lerp(lift, climb * hoverSpeed * std::max(1 - cruise, flare), Damping(kLiftResponse, seconds));

    Vec3 to = body.Slide(from, (Heading() * speed + kUp * lift) * seconds);
    const auto footing = body.FootingUnder(to, 0.1f);
    if (!footing) {
        secondsSkimming = 0;
        return to;
    }
    to.y = std::max(to.y, footing->height);
    // Skimming: the nose follows the slope instead of digging into it.
    const float slopePitch = PitchOf(ProjectOnPlane(YawDirection(Yaw()), footing->normal));
    motion.pitch = std::min(motion.pitch, std::max(slopePitch, -maxPitch));
    if (climb < -kClearIntent && ShouldTouchDown(*footing, seconds)) Enter(CreatureState::Ground);
    return to;
}

bool Creature::ShouldTouchDown(const Footing& footing, float seconds) {
    secondsSkimming += seconds;
    if (!footing.IsWalkable() || motion.stateSeconds < kTakeOffSeconds) return false;
    // A flyer that is not the player's comes down only when told to land.
    return landing || (isPlayer && (motion.throttle < 0.5f || secondsSkimming > kSkimSeconds));
}

void Creature::PoseRotator(float seconds) {
    float wantedPitch = 0;
    float wantedBank = 0;
    if (IsFlying()) {
        wantedPitch = motion.pitch - kFlarePitch * motion.flare;
        wantedBank = -kMaxBank * Clamp(motion.turnRate / flightTurnRate, -1, 1) *
                     Lerp(0.3f, 1, SmoothStep(0, kFullPitchSpeed, speed));
    } else if (motion.grounded) {
        wantedPitch = PitchOf(ProjectOnPlane(YawDirection(Yaw()), groundNormal));
        wantedBank = -0.6f * PitchOf(ProjectOnPlane(Owner().Right(), groundNormal));
    }
    // A flyer's pitch is smooth already: lagging behind it would show the body off its path.
    bodyPitch = Lerp(bodyPitch, wantedPitch, Damping(IsFlying() ? 3 * kLeanResponse : kLeanResponse, seconds));
    bank = Lerp(bank, wantedBank, Damping(kLeanResponse, seconds));

    const Quat pose = Euler(bodyPitch, 0, bank);
    if (rotator && rotator->LocalRotation() != pose) rotator->SetLocalRotation(pose);
}

}  // namespace vandrel
