/*
 * Turns what a creature is doing into a whole posture. Advance moves the cycles on and fades each
 * weight, such as airborne or running, towards what the motion calls for; PoseFor then only reads
 * them. It blends a ground posture into a flying one by how far the dragon is airborne, curves the
 * result into the turn, adds the gesture and lays the dead posture over everything. As the weights
 * change gradually, a sudden change of state does not make the posture jump.
 */
#include "content/art/dragon/dragon_motions.h"

#include "engine/math/noise.h"

namespace vandrel {
namespace {

constexpr float kBriskTurn = 90;         // Degrees per second.
constexpr float kQuickestStride = 2.6f;  // Per second.
// Wing beats per second.
constexpr float kCruiseBeats = 1.2f;
constexpr float kHoverBeats = 1.35f;
constexpr float kSprintBeats = 1.67f;
constexpr float kTakeOffSeconds = 1.2f;
/// In level flight a dragon beats its wings for a while and then all but glides, over and over.
constexpr float kCruiseCycleSeconds = 6;
constexpr float kGlideSeconds = 1.9f;

/// Metres that a foot travels under the body while it is down, and the share of a stride for which it is.
float StepLength(float running) { return Lerp(1.6f, 2, running); }
float StanceShare(float running) { return Lerp(0.58f, 0.3f, running); }

// In flight, once the take-off is over, this is the largest of three wants: level flight, hovering
// and climbing, where a negative pitch is nose up. Without a sprint, at full throttle and with no
// turn, level flight asks for 0.8, or 0.28 in the last 1.9 seconds of each cycle. A full turn cuts
// the 0.8 to 0.44, and a pitch of 14 or more cuts it to nothing.
float WantedEffort(const CreatureMotion& motion, const DragonRhythm& rhythm) {
    if (motion.state != CreatureState::Flight) return 0.35f;
    if (motion.stateSeconds < kTakeOffSeconds) return 1;
    const bool resting = Repeat(rhythm.time, kCruiseCycleSeconds) > kCruiseCycleSeconds - kGlideSeconds;
    const float cruising = motion.sprinting ? 0.95f : (resting ? 0.28f : 0.8f) * motion.throttle;
    const float level = cruising * SmoothStep(14, 4, motion.pitch) * Lerp(1, 0.55f, std::abs(rhythm.turn));
    return std::max({level, rhythm.hover, SmoothStep(-4, -20, motion.pitch)});
}

// A foot is down while its phase is below the stance share, and moves back evenly from half a step
// ahead to half a step behind; then it swings forward in an arc. The standing posture must be
// filled in before, as this adds to it and scales it.
void Stride(DragonPose& pose, const DragonRhythm& rhythm) {
    static constexpr std::array kWalkOrder{0.0f, 0.5f, 0.62f, 0.12f};
    // Right and left foreleg, then right and left hind leg. With the stance shares above, a walk
    // keeps at least two feet down, while a full gallop has all four up twice in a stride.
    static constexpr std::array kGallopOrder{0.0f, 0.12f, 0.62f, 0.5f};
    const float stance = StanceShare(rhythm.running);
    for (std::size_t i = 0; i < pose.legs.size(); ++i) {
        const float phase = Repeat(rhythm.stride + Lerp(kWalkOrder[i], kGallopOrder[i], rhythm.running), 1);
        const float swing = InverseLerp(stance, 1, phase);
        const float place = phase < stance ? 0.5f - phase / stance : SmoothStep(swing) - 0.5f;
        // The square root makes the toes droop early: they reach 50 degrees a quarter of the way
        // through the swing, while the lift peaks halfway.
        pose.legs[i] = {.ahead = place * StepLength(rhythm.running) * rhythm.walking,
                        .lift = Wave(swing / 2) * Lerp(0.42f, 0.7f, rhythm.running) * rhythm.walking,
                        .toesDown = 50 * Wave(std::sqrt(swing) / 2) * rhythm.walking};
    }

    const float amble = rhythm.walking - rhythm.walking * rhythm.running;
    pose.rise += -0.14f * rhythm.walking + 0.04f * amble * Wave(2 * rhythm.stride) +
                 0.16f * rhythm.running * Wave(rhythm.stride - 0.55f);
    pose.yaw -= 3 * amble * Wave(rhythm.stride + 0.25f);
    pose.bend += 6 * amble * Wave(rhythm.stride + 0.25f);
    pose.roll += 2.5f * amble * Wave(rhythm.stride);
    pose.pitch += 7 * rhythm.running * Wave(rhythm.stride + 0.2f);
    // Taking off the body's pitch, once it is complete, keeps the neck from rocking with the
    // gallop.
    pose.neckPitch += 3 * amble * Wave(2 * rhythm.stride - 0.2f) - pose.pitch;
    pose.reach += 0.25f * rhythm.walking + 0.5f * rhythm.running;
    for (int i = 0; i < Bone::kTailCount; ++i) {
        pose.tailRight[i] += 5 * amble * Wave(rhythm.stride - 0.11f * i);
        pose.tailUp[i] *= 1 - 0.7f * rhythm.running;
        pose.tailUp[i] += 5 * rhythm.running * Wave(rhythm.stride - 0.2f - 0.1f * i);
    }
}

DragonPose OnGround(const DragonRhythm& rhythm) {
    const float breath = Wave(rhythm.time / 3.6f);
    const float idle = 1 - rhythm.walking;
    // The head's yaw is measured from the model, not from the neck, so the neck's half is not
    // added to it.
    const float gaze = idle * 70 * Noise({rhythm.time * 0.22f, 0});
    DragonPose pose{.rise = 0.035f * breath - 0.04f,
                    .pitch = -3 * idle,
                    .arch = -1.2f * breath,
                    .neckPitch = 2 * Wave(rhythm.time / 3.6f - 0.15f),
                    .neckYaw = 0.5f * gaze,
                    .headPitch = 11 + 2 * breath,
                    .headYaw = gaze,
                    .jaw = 2 + 1.5f * breath,
                    .tailUp = {-10, -8, -1, 8, 14, 17, 18}};
    for (int i = 0; i < Bone::kTailCount; ++i)
        pose.tailRight[i] = idle * (4 + 1.6f * i) * Wave(rhythm.time / 5 - 0.1f * i + 0.3f);
    pose.wings.fill({.arm = 42,
                     .forearm = 38,
                     .hand = 5,
                     .twist = 12,
                     .flex = 0.4f,
                     .fold = 0.97f - 0.02f * breath - 0.2f * rhythm.running});
    Stride(pose, rhythm);
    return pose;
}

/// The stroke starts at the shoulder and reaches the fingers last; the wing is drawn in on its way up.
WingPose Flap(const DragonRhythm& rhythm) {
    // A lag delays a part by that share of a beat. At full effort the arm goes from 55 degrees at
    // beat 0 to -17 at 0.5, and the hand reaches its top at 0.15. The flex reads only the negative
    // half of a lagged stroke, and so draws the wing in from about 0.5 to 1.
    const auto stroke = [&](float lag) { return rhythm.effort * Wave(rhythm.beat + 0.25f - lag); };
    const float flutter = (1 - rhythm.effort) * Wave(rhythm.time * 0.7f);
    return {.arm = 19 + 36 * stroke(0) + 1.5f * flutter,
            .forearm = 13 + 42 * stroke(0.06f) + 2 * flutter,
            .hand = 1 + 48 * stroke(0.15f) + 3 * flutter,
            .sweep = -2 - 7 * stroke(0.4f) - 6 * rhythm.hover,
            .twist = 16 - 7 * stroke(0.25f),
            .flex = 0.55f * Square(std::max(0.0f, -stroke(0.24f)))};
}

/// In the air the forelegs fold against the chest and the hind legs stretch back along the tail; hovering draws the
/// hind legs up under the belly instead. They come down only to land, or for a moment after taking off.
void TuckLegs(DragonPose& pose, const DragonRhythm& rhythm, float heave) {
    constexpr LegPose kForeTucked{.ahead = -0.35f, .lift = 1.35f, .toesDown = 135, .carried = 1, .inwards = 0.3f};
    constexpr LegPose kForeHovering{.ahead = 0.05f, .lift = 1.3f, .toesDown = 125, .carried = 1, .inwards = 0.25f};
    constexpr LegPose kForeDown{.ahead = 0.3f, .lift = 0.6f, .toesDown = 40, .carried = 1, .inwards = 0.3f};
    constexpr LegPose kHindTucked{.ahead = -1.78f, .lift = 1.22f, .toesDown = 155, .carried = 1, .inwards = 0.42f};
    constexpr LegPose kHindHovering{.ahead = 0.15f, .lift = 1.15f, .toesDown = 140, .carried = 1, .inwards = 0.3f};
    constexpr LegPose kHindDown{.ahead = 0.3f, .lift = 0, .toesDown = 10, .carried = 1, .inwards = 0.1f};
    const float down = 1 - rhythm.tuck;
    const auto blend = [&](LegPose tucked, LegPose hovering, LegPose lowered) {
        LegPose leg = Lerp(Lerp(tucked, hovering, rhythm.hover), lowered, down);
        leg.lift -= 0.08f * heave;
        return leg;
    };
    pose.legs[0] = pose.legs[1] = blend(kForeTucked, kForeHovering, kForeDown);
    pose.legs[2] = pose.legs[3] = blend(kHindTucked, kHindHovering, kHindDown);
}

DragonPose InFlight(const CreatureMotion& motion, const DragonRhythm& rhythm) {
    constexpr WingPose kSweptBack{.arm = 26, .forearm = 22, .hand = 10, .sweep = 24, .twist = 13, .flex = 0.55f};
    // The body is highest at beat 0.58, shortly after the downstroke has ended.
    const float heave = rhythm.effort * Wave(rhythm.beat - 0.33f);
    const float upright = rhythm.hover * (1 - 0.4f * rhythm.flare);
    DragonPose pose{.rise = 0.24f * heave,
                    .pitch = -27 * upright - 2.5f * rhythm.effort * Wave(rhythm.beat - 0.1f),
                    .reach = 0.8f - 0.45f * rhythm.hover + 0.3f * rhythm.dive,
                    .neckPitch = 6 * heave + 22 * upright,
                    .headPitch = 5 + 8 * rhythm.hover + 18 * rhythm.flare,
                    .jaw = 3};

    // The tail keeps to the old line for a moment: if the nose drops by 20 degrees at once, each
    // tail bone starts 6 degrees lower, which fades as the trailing pitch catches up.
    const float whip = Clamp(motion.pitch - rhythm.trailingPitch, -25, 25);
    for (int i = 0; i < Bone::kTailCount; ++i) {
        const float swing = (2 + 0.9f * i) * (0.25f + 0.75f * rhythm.effort) * (1 - 0.7f * rhythm.dive);
        pose.tailUp[i] =
            swing * Wave(rhythm.beat - 0.5f - 0.1f * i) - 0.3f * whip + (i < 2 ? -2 : 2 + 5 * rhythm.hover);
        pose.tailRight[i] = (1.5f + 0.7f * i) * Wave(rhythm.time * 0.37f - 0.12f * i);
    }

    pose.wings.fill(Lerp(Flap(rhythm), kSweptBack, rhythm.dive));
    for (const bool left : {false, true}) {
        WingPose& wing = pose.wings[left];
        // In a full right turn this is 1 for the right wing and -1 for the left. The inner wing
        // draws in and lifts its hand, and the outer one lowers it.
        const float inside = left ? -rhythm.turn : rhythm.turn;
        wing.flex += 0.3f * std::max(0.0f, inside);
        wing.hand += 7 * inside + 1.5f * rhythm.dive * Wave(rhythm.time * 9 + 0.3f * left);
        wing.twist += 18 * rhythm.flare - 5 * inside;
        wing.sweep -= 10 * rhythm.flare;
    }

    TuckLegs(pose, rhythm, heave);
    return pose;
}

/// Limp: sprawled on the ground, or with the wings blown upwards while it falls.
DragonPose Dead(const DragonRhythm& rhythm) {
    DragonPose lying{.crouch = 1,
                     .pitch = 1,
                     .roll = 14,
                     .bend = 10,
                     .reach = 1,
                     .neckPitch = 56,
                     .neckYaw = 50,
                     .headPitch = 6,
                     .headYaw = 68,
                     .jaw = 12,
                     .tailUp = {-14, -10, 0, 0, 0, 0, 0},
                     .tailRight = {4, 10, 14, 16, 18, 18, 16}};
    lying.wings = {WingPose{.arm = -8, .forearm = -40, .hand = -26, .sweep = 8, .twist = 8, .flex = 0.45f},
                   WingPose{.arm = 12, .forearm = -16, .hand = -3, .sweep = 8, .twist = 12, .flex = 0.3f}};
    lying.legs = {LegPose{1.2f, 0, 20}, {0.9f, 0, 40}, {-1.2f, -0.4f, 95}, {-1, -0.4f, 95}};

    DragonPose falling{
        .pitch = 25, .roll = 30 + 12 * Wave(rhythm.time * 0.8f), .reach = 0.7f, .headPitch = 35, .jaw = 25};
    falling.tailUp.fill(7);
    falling.wings.fill({.arm = 55, .forearm = 62, .hand = 70 + 10 * Wave(rhythm.time * 4), .flex = 0.6f});
    falling.legs.fill({.lift = 0.4f, .toesDown = 50, .carried = 1});
    // A dragon that dies in the air falls limp until it is grounded, and then settles as airborne
    // fades.
    return Lerp(lying, falling, rhythm.airborne);
}

/// The head leads into a turn, and the body and tail follow its curve.
void CurveIntoTurn(DragonPose& pose, const DragonRhythm& rhythm) {
    pose.bend += 7 * rhythm.turn;
    pose.neckYaw += 22 * rhythm.turn;
    pose.headYaw += 30 * rhythm.turn;
    // Each tail bone turns from the one before, so these angles add up to a curve.
    for (float& angle : pose.tailRight) angle += 7.5f * rhythm.tailTurn;
}

}  // namespace

void DragonRhythm::Advance(const CreatureMotion& motion, float size, float seconds) {
    const auto fade = [&](float& value, float wanted, float rate) {
        value = Lerp(value, wanted, Damping(rate, seconds));
    };
    const bool isDead = motion.state == CreatureState::Death;
    const bool flying = motion.state == CreatureState::Flight;
    // A dead dragon may lie on the ground or still be falling, so its state alone does not tell.
    const bool inAir = isDead ? !motion.grounded : motion.state != CreatureState::Ground;
    // Turning counts as moving: 90 degrees per second is worth 1.5 metres per second, enough by
    // itself for the full walking weight.
    const float pace = std::abs(motion.speed) + std::abs(motion.turnRate) / kBriskTurn * 1.5f;

    time += seconds;
    fade(airborne, inAir, inAir ? 9 : isDead ? 10 : 4.5f);
    fade(dead, isDead, 4.5f);
    fade(hover, SmoothStep(11, 3, motion.speed * size), 4);
    fade(dive, flying ? SmoothStep(14, 42, motion.pitch) : 0, 5);
    // Out of flight, flare rests at 1 and tuck at 0, so a take-off begins with flared wings and
    // lowered legs that then fade into flight.
    fade(flare, flying ? motion.flare : 1, 6);
    fade(tuck, flying ? 1 - motion.flare : 0, flying ? 2.5f : 8);
    fade(effort, WantedEffort(motion, *this), flying && motion.stateSeconds < kTakeOffSeconds ? 12 : 3);
    fade(walking, SmoothStep(0, 1.5f, pace), 9);
    fade(running, SmoothStep(5.5f, 9.5f, pace), 7);
    fade(turn, Clamp(motion.turnRate / kBriskTurn, -1, 1), 7);
    fade(tailTurn, turn, 3.5f);
    fade(trailingPitch, motion.pitch, 3);

    // A dragon of scale 4 beats its wings half as often as one of scale 1.
    const float beatsPerSecond =
        (motion.sprinting ? kSprintBeats : Lerp(kCruiseBeats, kHoverBeats, hover)) / std::sqrt(size);
    // On the ground the wings wait at the top of the stroke, so that a take-off begins with a downbeat.
    beat = !inAir && airborne < 0.02f ? 0.85f : Repeat(beat + beatsPerSecond * seconds, 1);
    // A planted foot covers one step length in the stance share of a stride, so its speed matches
    // the pace until the cap is reached: at a walk, 3 metres per second give 3 * 0.58 / 1.6, about
    // 1.09 strides per second.
    const float stridesPerSecond = std::min(pace * StanceShare(running) / StepLength(running), kQuickestStride);
    stride = Repeat(stride + Sign(motion.speed) * stridesPerSecond * seconds, 1);
}

// Postures with almost no weight are not computed. The order matters: the dip on landing, deepest
// at 0.4 when airborne is 0.5, the turn and the gesture all come before the dead posture, so that
// death hides them.
DragonPose PoseFor(const CreatureMotion& motion, const DragonRhythm& rhythm) {
    constexpr float kUnseen = 0.002f;
    DragonPose pose = rhythm.airborne < 1 - kUnseen ? OnGround(rhythm) : DragonPose{};
    if (rhythm.airborne > kUnseen) pose = Lerp(pose, InFlight(motion, rhythm), rhythm.airborne);
    // The legs give as they take the weight.
    if (motion.state == CreatureState::Ground) pose.rise -= 1.6f * rhythm.airborne * (1 - rhythm.airborne);
    CurveIntoTurn(pose, rhythm);
    AddGesture(pose, motion, rhythm);
    return rhythm.dead > kUnseen ? Lerp(pose, Dead(rhythm), rhythm.dead) : pose;
}

}  // namespace vandrel
