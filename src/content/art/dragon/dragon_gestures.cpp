/*
 * Adds the current gesture to a dragon's pose that already holds its posture. AddGesture puts a
 * short-lived layer over the pose and calls the one method that fits the gesture. The methods time
 * their parts with Swell and share helpers for drawing back, thrusting, gaping and opening the
 * wings. They add to the pose, scale it or blend from it, so the posture comes back as the swells
 * return to 0. The layer holds references to the pose and the motion and must not outlive them.
 */
#include <span>

#include "content/art/dragon/dragon_motions.h"

namespace vandrel {
namespace {

/// Lays one gesture over a posture. Each is a few overlapping swells of the gesture's progress.
class GestureLayer {
public:
    // `grounded` is 1 on the ground and 0 in full flight, with values between them during the
    // change.
    GestureLayer(DragonPose& posture, const CreatureMotion& now, const DragonRhythm& rhythm)
        : pose(posture), motion(now), time(rhythm.time), grounded(1 - rhythm.airborne) {}

    void Bite() {
        const float strike = Swell(0.2f, 0.4f, 0.52f, 1);
        DrawBack(Swell(0, 0.18f, 0.2f, 0.38f));
        Thrust(strike, 1.1f);
        // Has to follow Thrust, which blends the head's pitch towards the aim and would wipe out
        // most of what was added before it. The same goes for Gape.
        pose.neckPitch += 12 * strike;
        pose.headPitch += 10 * strike;
        // The head shakes only from 0.45 on, when the strike has already reached its full length
        // at 0.4.
        pose.headYaw += 9 * Swell(0.45f, 0.55f, 0.65f, 0.9f) * Wave(motion.gestureProgress * 4);
        // The jaw is widest from 0.26 to 0.34 and shut at 0.44, so it snaps together just as the
        // head is fully out.
        Gape(48 * Swell(0.04f, 0.26f, 0.34f, 0.44f));
        OpenWings(0.35f * strike, 40);
    }

    void Spit() {
        DrawBack(Swell(0, 0.2f, 0.22f, 0.4f));
        Thrust(Swell(0.2f, 0.38f, 0.5f, 1), 0.3f);
        Gape(42 * Swell(0.12f, 0.34f, 0.55f, 0.9f));
    }

    void Breath() {
        const float blowing = Swell(0.04f, 0.13f, 0.86f, 1);
        DrawBack(0.7f * Swell(0, 0.04f, 0.05f, 0.13f));
        Thrust(blowing, 0.2f);
        // The tremble follows the rhythm's time and not the progress, so its pace does not depend
        // on how long the gesture lasts.
        Gape(blowing * (42 + 2.5f * Wave(time * 11)));
        OpenWings(0.7f * blowing, 38);
    }

    void Roar() {
        const float rearing = Swell(0.05f, 0.3f, 0.75f, 1);
        // The body dips before it rears: at a progress of 0.09 the dip is full and the rearing
        // barely begun, which makes about -0.27 on the ground.
        pose.rise += grounded * (0.45f * rearing - 0.3f * Swell(0, 0.08f, 0.1f, 0.25f));
        pose.pitch -= 24 * rearing;
        pose.neckPitch += 14 * rearing;
        pose.headPitch -= 28 * rearing;
        pose.headYaw += 5 * rearing * Wave(time * 5);
        pose.tailUp[0] += 20 * rearing;
        Gape(52 * Swell(0.15f, 0.32f, 0.75f, 0.95f));
        OpenWings(rearing, 44);
        // Rearing lifts the forelegs off the ground; in the air they stay tucked.
        const LegPose raised{.ahead = 0.35f, .lift = 0.7f, .toesDown = 65, .carried = 1};
        for (LegPose& leg : std::span(pose.legs).first(2)) leg = Lerp(leg, raised, rearing * grounded);
    }

    /// `side` is 1 for the right.
    void TailSwipe(float side) {
        // A smaller swing to the other side comes first: without lag this is -0.4 times `side` at
        // 0.15, and `side` itself from 0.38 to 0.48. The lag shifts the marks later, except for
        // the start and the end, so every part is back at rest at 1.
        const auto lash = [&](float lag) {
            return side * (Swell(0.18f + lag, 0.38f + lag, 0.48f + lag, 1) -
                           0.4f * Swell(0, 0.15f + lag, 0.18f + lag, 0.34f + lag));
        };
        pose.yaw -= 58 * lash(0);
        pose.bend += 20 * lash(0);
        // Neck and head turn against the body, so that the dragon does not look away with its
        // whole turn.
        pose.neckYaw += 45 * lash(0);
        pose.headYaw += 25 * lash(0);
        pose.rise -= 0.25f * std::abs(lash(0));
        for (int i = 0; i < Bone::kTailCount; ++i) {
            // Each joint lags 0.015 behind the one before, so the lash runs down the tail: joint 2
            // is at its full swing from 0.41, the root from 0.38.
            pose.tailRight[i] += 14 * lash(0.015f * i);
            pose.tailUp[i] *= 1 - 0.7f * std::abs(lash(0));
        }
        // The larger value wins, so a leg that is already carried further is not set down.
        for (LegPose& leg : pose.legs) leg.carried = std::max(leg.carried, 0.8f * std::abs(lash(0)));
        OpenWings(0.5f * std::abs(lash(0)), 30);
    }

    void Gust() {
        const float raised = Swell(0, 0.2f, 0.24f, 0.44f);
        const float thrown = Swell(0.24f, 0.44f, 0.56f, 1);
        pose.pitch -= 30 * Swell(0, 0.25f, 0.55f, 1);
        pose.neckPitch += 24 * Swell(0, 0.25f, 0.55f, 1);
        pose.lunge -= 0.7f * thrown;
        for (WingPose& wing : pose.wings) {
            // The order matters where the two swells overlap, from 0.24 to 0.44: the throw blends
            // from the raised wing. Unlike OpenWings, this also works in the air.
            wing = Lerp(wing, {.arm = 62, .forearm = 66, .hand = 58, .sweep = 10, .twist = 20}, raised);
            wing = Lerp(wing, {.arm = -24, .forearm = -38, .hand = -50, .sweep = -24, .twist = 30}, thrown);
        }
    }

    void Flinch() {
        const float jolt = Swell(0, 0.18f, 0.3f, 1);
        DrawBack(jolt);
        pose.roll += 9 * jolt;
        pose.neckYaw -= 20 * jolt;
        pose.headYaw -= 30 * jolt;
        Gape(26 * jolt);
        OpenWings(0.35f * jolt, 45);
    }

    void Wounded() {
        const float slump = Swell(0, 0.25f, 0.75f, 1);
        const float panting = Wave(time * 1.3f);
        pose.crouch += slump * grounded * (0.6f + 0.03f * panting);
        pose.roll += 7 * slump;
        pose.reach = Lerp(pose.reach, 0.75f, slump);
        pose.neckPitch += slump * (20 + 2 * panting);
        pose.headPitch += 14 * slump;
        pose.tailUp[0] += 9 * slump * grounded;
        Gape(slump * (12 + 5 * panting));
        // Only one wing hangs, and only on the ground, since the dragon needs both to fly.
        pose.wings[1] =
            Lerp(pose.wings[1], {.arm = 5, .forearm = -22, .hand = -24, .twist = 14, .flex = 0.55f}, slump * grounded);
    }

    void Dodge(float side) {
        const float hop = Swell(0, 0.45f, 0.5f, 1);
        pose.rise += 0.7f * hop;
        pose.roll -= 24 * side * hop;
        for (float& angle : pose.tailRight) angle -= 7 * side * hop;
        for (LegPose& leg : pose.legs) leg.carried = std::max(leg.carried, hop);
        OpenWings(0.8f * hop, 30);
    }

private:
    /// Rises from 0 to 1 between the first two marks of progress, and falls again between the last two.
    float Swell(float start, float full, float easing, float end) const {
        // The second step has its edges reversed, so it falls from 1 at `easing` to 0 at `end`.
        // With the marks 0.2, 0.4, 0.52 and 1, the result is 0.5 at 0.3, 1 at 0.45 and 0.5 again
        // at 0.76. Neither pair may be equal, as that would divide by zero.
        return SmoothStep(start, full, motion.gestureProgress) * SmoothStep(end, easing, motion.gestureProgress);
    }

    void DrawBack(float amount) {
        pose.lunge -= 0.35f * amount;
        pose.reach = Lerp(pose.reach, 0, 0.7f * amount);
        pose.neckPitch -= 14 * amount;
        pose.headPitch -= 12 * amount;
    }

    /// Throws the head towards the aim.
    void Thrust(float amount, float metres) {
        // Limited first, so that no gesture twists the head further than it can turn. The result
        // holds the pitch in x and the yaw in y.
        const Vec2 aim = WithinHeadTurn(motion.aim);
        const float aimPitch = aim.x;
        const float aimYaw = aim.y;
        pose.lunge += metres * amount;
        pose.rise -= 0.22f * amount * grounded;
        pose.reach = Lerp(pose.reach, 0.9f, amount);
        pose.neckPitch += 0.4f * aimPitch * amount;
        // Blended and not added: at an amount of 1 the posture's own turn is gone, and the head
        // points at the aim wherever it looked before.
        pose.neckYaw = Lerp(pose.neckYaw, 0.7f * aimYaw, amount);
        pose.headPitch = Lerp(pose.headPitch, aimPitch, amount);
        pose.headYaw = Lerp(pose.headYaw, aimYaw, amount);
    }

    /// The skull tips back as the jaw drops, so the mouth keeps facing the same way.
    void Gape(float degrees) {
        pose.jaw += degrees;
        // A gape of 48 degrees tips the skull back by 19.2.
        pose.headPitch -= 0.4f * degrees;
    }

    /// Only on the ground: in the air they are busy.
    void OpenWings(float amount, float raised) {
        const WingPose open{.arm = raised, .forearm = raised, .hand = raised - 22, .twist = 24};
        for (WingPose& wing : pose.wings) wing = Lerp(wing, open, amount * grounded);
    }

    DragonPose& pose;
    const CreatureMotion& motion;
    float time;
    float grounded;
};

}  // namespace

void AddGesture(DragonPose& pose, const CreatureMotion& motion, const DragonRhythm& rhythm) {
    GestureLayer layer(pose, motion, rhythm);
    // There is no default case, so that compilers which check switches over enums can report a
    // gesture without a case.
    switch (motion.gesture) {
        case Gesture::None: return;
        case Gesture::Bite: return layer.Bite();
        case Gesture::TailLeft: return layer.TailSwipe(-1);
        case Gesture::TailRight: return layer.TailSwipe(1);
        case Gesture::Spit: return layer.Spit();
        case Gesture::Breath: return layer.Breath();
        case Gesture::Gust: return layer.Gust();
        case Gesture::Flinch: return layer.Flinch();
        case Gesture::Roar: return layer.Roar();
        case Gesture::Wounded: return layer.Wounded();
        case Gesture::DodgeLeft: return layer.Dodge(-1);
        case Gesture::DodgeRight: return layer.Dodge(1);
    }
}

}  // namespace vandrel
