#include "toolkit/camera/orbit_camera.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "toolkit/creature/creature_input.h"
#include "toolkit/creature/damage.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

// Rates are per second, for Damping and Chase.
constexpr float kFollowRate = 13;
constexpr float kHeightFollowRate = 8;
constexpr float kSettleRate = 6;
/// Keys turn her all or nothing, and are let go when the mark is in the middle of the picture: while they turn her, the
/// rig keeps closer behind her, so that the picture stops turning about when she does.
constexpr float kKeyTurnSettleRate = 20;
constexpr float kLevelRate = 1.2f;
constexpr float kTiltRate = 4;
constexpr float kBoomReturnRate = 2.5f;
constexpr float kFramingRate = 3;

constexpr float kLongestLag = 5;
constexpr float kTeleportDistance = 40;
/// The shares of the creature's pitch that the rig takes on. Both keep her back in view.
constexpr float kClimbTiltShare = 0.55f;
constexpr float kDiveTiltShare = 0.85f;
/// It looks this far over the body, which puts the creature in the lower part of the picture.
constexpr float kLookHeight = 2.3f;
constexpr float kLensRadius = 0.9f;
/// A boom that scenery leaves shorter than this share of it rises over her, up to this many degrees above the level.
constexpr float kShortestBoomShare = 0.3f;
constexpr float kRisenPitch = 80;
constexpr float kRiseRate = 3;
constexpr float kLandClearance = 1.3f;
/// Within this many degrees of a yaw aimed by hand she faces it, and the rig follows her again.
constexpr float kAimReached = 0.5f;
/// Within this many degrees of her yaw, the rig is behind her.
constexpr float kBehindReached = 0.5f;
/// A push of the turning control beyond this steers by hand.
constexpr float kSteerPush = 0.1f;
/// A foe further than this many degrees from where the rig looks is not in the picture to be hidden.
constexpr float kFramedYaw = 70;
/// The share of the way from above her to a close foe that the rig looks down at.
constexpr float kFoeFocusShare = 0.5f;
constexpr float kFoeSearchSeconds = 0.25f;
/// Metres across the ground from her to a foe that has a side of her.
constexpr float kSidedFoeDistance = 3;

/// Metres between the edges of two bodies.
float Gap(const Creature& a, const Creature& b) { return Distance(a.Center(), b.Center()) - a.Radius() - b.Radius(); }

}  // namespace

void OrbitCamera::OnLateUpdate() {
    Creature* creature = Creature::Player();
    if (!creature) return;
    if (creature != followed || Distance(pivot, creature->Center()) > kTeleportDistance) Reset(*creature);

    const float seconds = Time::Delta();
    Look(seconds);
    Settle(*creature, seconds);
    Follow(*creature, seconds);
    FrameCloseFoe(*creature, seconds);

    const float scale = creature->Owner().Scale().y;
    const Vec3 focus = pivot + kUp * (kLookHeight * scale);
    const Vec3 position = KeepClear(creature->Center(), pivot + Boom(scale), seconds);
    Owner().SetPose(position, LookRotation(Sight(position, focus)));
}

void OrbitCamera::Reset(Creature& creature) {
    followed = creature;
    pivot = followedCenter = creature.Center();
    horizontal.value = followedYaw = creature.Yaw();
    settledAxes = {horizontal.value, vertical.value};
    secondsUntouched = settleDelay;
    aimedByHand = false;
    swung = 0;
    behindOwed = false;
    tilt = 0;
    boomShare = 1;
    rise = 0;
    framing = 0;
    closeFoe = nullptr;
}

void OrbitCamera::Look(float seconds) {
    if (seconds <= 0) return;
    const float swing = VirtualInput::Axis(kLookX);
    horizontal.value += swing * horizontal.maxSpeed * (horizontal.invert ? -1 : 1);
    if (swing != 0) aimedByHand = true;
    if (std::abs(VirtualInput::Axis(Controls::kTurn)) > kSteerPush) aimedByHand = false;
    // Swiping up looks up, which takes the rig down.
    vertical.value -= VirtualInput::Axis(kLookY) * vertical.maxSpeed * (vertical.invert ? -1 : 1);
    vertical.value = Clamp01(vertical.value);
    swung = horizontal.value - settledAxes.x;
    const bool turned = settledAxes != Vec2(horizontal.value, vertical.value);
    secondsUntouched = turned ? 0 : secondsUntouched + seconds;
    if (turned) behindOwed = false;
}

void OrbitCamera::Settle(const Creature& creature, float seconds) {
    // A creature at rest may be admired from any side; but once she has turned herself, the rig comes round behind her
    // even if she stops, so that what lies ahead on the screen is where she will go.
    const CreatureMotion& motion = creature.Motion();
    if (motion.turnRate != 0 && !aimedByHand) behindOwed = true;
    const float activity = behindOwed ? 1 : Clamp01(std::abs(motion.speed) / 4 + std::abs(motion.turnRate) / 40);
    const float pull = activity * SmoothStep(settleDelay, settleDelay + 1, secondsUntouched);
    // While she turns to where it was aimed, by hand or where it looked as turning keys were let go, it holds that yaw
    // instead of swinging on to hers.
    if (aimedByHand && std::abs(DeltaAngle(creature.Yaw(), horizontal.value)) < kAimReached) aimedByHand = false;
    const CreatureInput* input = creature.Owner().Get<CreatureInput>();
    if (!aimedByHand && !(input && input->TurnsToTheView())) {
        const float rate = VirtualInput::PushedByKeys(Controls::kTurn) ? kKeyTurnSettleRate : kSettleRate;
        horizontal.value = ChaseAngle(horizontal.value, followedYaw, creature.Yaw(), rate * pull, seconds);
    }
    followedYaw = creature.Yaw();
    if (motion.turnRate == 0 && std::abs(DeltaAngle(horizontal.value, followedYaw)) < kBehindReached) {
        behindOwed = false;
    }
    vertical.value = Lerp(vertical.value, 0.5f, Damping(kLevelRate * pull, seconds));
    settledAxes = {horizontal.value, vertical.value};
}

void OrbitCamera::Follow(const Creature& creature, float seconds) {
    const Vec3 center = creature.Center();
    pivot = WithY(Chase(pivot, followedCenter, center, kFollowRate, seconds),
                  Chase(pivot.y, followedCenter.y, center.y, kHeightFollowRate, seconds));
    pivot = center + ClampLength(pivot - center, kLongestLag);
    followedCenter = center;

    const float fromBehind = std::cos(Radians(DeltaAngle(horizontal.value, creature.Yaw())));
    const float pitch = creature.Motion().pitch;
    const float wanted = pitch * (pitch > 0 ? kDiveTiltShare : kClimbTiltShare) * fromBehind;
    tilt = Lerp(tilt, wanted, Damping(kTiltRate, seconds));
}

Creature* OrbitCamera::CloseFoe(const Creature& creature) const {
    Creature* closest = nullptr;
    for (const DamageReceiver* receiver : DamageReceiver::OpenTo(&creature)) {
        Creature& other = receiver->Victim();
        const float yaw = std::abs(DeltaAngle(horizontal.value, YawOf(other.Center() - creature.Center())));
        if (other.side == Side::Neutral || yaw > kFramedYaw || Gap(creature, other) > closeFoeRange) continue;
        if (!closest || Gap(creature, other) < Gap(creature, *closest)) closest = &other;
    }
    return closest;
}

void OrbitCamera::FrameCloseFoe(const Creature& creature, float seconds) {
    foeSearchSeconds -= seconds;
    if (foeSearchSeconds <= 0 || IsDead(closeFoe)) {
        foeSearchSeconds = kFoeSearchSeconds;
        closeFoe = CloseFoe(creature);
    }
    float wanted = 0;
    if (!IsDead(closeFoe)) {
        wanted = SmoothStep(closeFoeRange, closeFoeRange * 0.4f, Gap(creature, *closeFoe));
        foeOffset = Lerp(foeOffset, closeFoe->Center() - pivot, Damping(kFramingRate, seconds));
    }
    framing = Lerp(framing, wanted, Damping(kFramingRate, seconds));
}

Vec3 OrbitCamera::Boom(float scale) const {
    // The parabola through the three orbits.
    const float t = 2 * vertical.value - 1;
    const auto along = [&](float Orbit::*part) {
        const float top = orbits[0].*part;
        const float middle = orbits[1].*part;
        const float bottom = orbits[2].*part;
        return middle + t * (top - bottom) / 2 + t * t * ((top + bottom) / 2 - middle);
    };
    const Vec3 boom =
        Vec3(0, along(&Orbit::height), -along(&Orbit::radius)) * (scale * (1 + closeFoePullBack * framing));
    return Euler(tilt + closeFoePitch * framing, horizontal.value + FoeSwing() * framing) * boom;
}

float OrbitCamera::FoeSwing() const {
    // Measured from the line between the two, since that is what her head lies on; and always to her right of it, so
    // that the picture never flips from side to side. Straight above or below her, the foe has no side.
    const float flat = Length(Flat(foeOffset));
    const float bearing = Clamp(DeltaAngle(horizontal.value, YawOf(foeOffset)), -kFramedYaw, kFramedYaw);
    return bearing * Clamp01(flat / kSidedFoeDistance) - closeFoeSwing;
}

Vec3 OrbitCamera::Sight(Vec3 position, Vec3 focus) const {
    const Vec3 ahead = Normalize(focus - position);
    if (framing <= 0) return ahead;
    // Turned straight at the foe, so that a lock's assist has nothing left to turn, and pitched at a point between her
    // head and the foe, so that both are in the picture.
    const Vec3 foe = pivot + foeOffset;
    const Vec3 between = Lerp(focus, foe, kFoeFocusShare) - position;
    const Vec3 framed = Euler(PitchOf(between), YawOf(foe - position)) * kForward;
    return Normalize(Lerp(ahead, framed, framing));
}

Vec3 OrbitCamera::KeepClear(Vec3 from, Vec3 wanted, float seconds) {
    // Rising over the land keeps the picture wide; only what is still in the way shortens the boom.
    const auto aboveLand = [](Vec3 point) {
        const auto land = LandAt(point);
        return land ? WithY(point, std::max(point.y, land->height + kLandClearance)) : point;
    };
    wanted = aboveLand(wanted);
    // Backed against a cliff, the rig rises over her and looks down, since the sky above a ledge is open.
    const bool pressed = FreeShare(from, wanted) < kShortestBoomShare;
    rise = Lerp(rise, pressed ? 1.0f : 0.0f, Damping(kRiseRate, seconds));
    wanted = aboveLand(from + Risen(wanted - from, rise));
    // Never beyond what is in the way, where the picture would be the inside of the rock.
    boomShare = std::min(FreeShare(from, wanted), Lerp(boomShare, 1, Damping(kBoomReturnRate, seconds)));
    return aboveLand(Lerp(from, wanted, boomShare));
}

float OrbitCamera::FreeShare(Vec3 from, Vec3 to) {
    const float length = Distance(from, to);
    if (length <= 0) return 1;
    const auto hit =
        Physics::SphereCast({from, (to - from) / length}, kLensRadius, length, {.layers = MaskOf(Layers::kDefault)});
    return hit ? hit->distance / length : 1;
}

Vec3 OrbitCamera::Risen(Vec3 boom, float share) {
    const Vec3 flat = Normalize(Flat(boom));
    if (share <= 0 || flat == Vec3{}) return boom;
    const Vec3 over = flat * std::cos(Radians(kRisenPitch)) + kUp * std::sin(Radians(kRisenPitch));
    return Normalize(Lerp(Normalize(boom), over, share)) * Length(boom);
}

void CameraDriver::OnLateUpdate() {
    const OrbitCamera* rig = Find<OrbitCamera>();
    Camera* camera = Owner().Get<Camera>();
    if (!rig || !camera) return;
    Owner().SetPose(rig->Position(), rig->Owner().Rotation() * AngleAxis(rig->lens.roll, kForward));
    camera->fieldOfView = rig->lens.fieldOfView;
    camera->farPlane = rig->lens.farPlane;
    const Creature* creature = Creature::Player();
    camera->subject = creature ? creature->Center() : kNowhere;
}

void CameraDriver::OnDisable() {
    if (Camera* camera = Owner().Get<Camera>()) camera->subject = kNowhere;
}

}  // namespace vandrel
