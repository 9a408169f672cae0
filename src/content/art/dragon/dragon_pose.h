#pragma once

#include "content/art/dragon/dragon_skeleton.h"

namespace vandrel {

/// Angles in a pose are degrees, and lengths metres.
struct WingPose {
    /// How far the upper arm, the forearm and the fingers are raised above level.
    float arm = 0;
    float forearm = 0;
    float hand = 0;
    float sweep = 0;  ///< Backwards.
    float twist = 0;  ///< Lowers the trailing edge.
    float flex = 0;   ///< 0..1: draws the wing in and closes the fingers.
    float fold = 0;   ///< 0..1: puts the wing away, whatever the rest says.
};

/// Where the ankle is, from where it stands. Lengths are those of a plain leg, and grow with a longer one.
struct LegPose {
    float ahead = 0;
    float lift = 0;
    float toesDown = 0;
    /// 0..1: the foot moves with the body instead of keeping its place on the ground.
    float carried = 0;
    float inwards = 0;
};

/// A posture as plain numbers, so that any two blend. All zero is the dragon as modelled.
struct DragonPose {
    float rise = 0;
    float crouch = 0;  ///< 0..1: lowers the belly to the ground.
    float lunge = 0;
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    float bend = 0;  ///< Of the chest to the right.
    float arch = 0;  ///< Of the chest downwards.

    float reach = 0;  ///< 0..1: straightens the neck forwards.
    float neckPitch = 0;
    float neckYaw = 0;
    /// The head keeps these whatever the body does.
    float headPitch = 0;
    float headYaw = 0;
    float jaw = 0;

    /// At each joint.
    std::array<float, Bone::kTailCount> tailUp{};
    std::array<float, Bone::kTailCount> tailRight{};

    std::array<WingPose, 2> wings{};  ///< Right, left.
    std::array<LegPose, 4> legs{};    ///< Right fore, left fore, right hind, left hind.
};

DragonPose Lerp(const DragonPose& a, const DragonPose& b, float t);
WingPose Lerp(const WingPose& a, const WingPose& b, float t);
LegPose Lerp(const LegPose& a, const LegPose& b, float t);

struct BonePose {
    Vec3 hips;
    /// Each in its parent's space.
    std::array<Quat, Bone::kCount> rotations;
};

BonePose Solve(const DragonPose& pose, const DragonSkeleton& skeleton);

}  // namespace vandrel
