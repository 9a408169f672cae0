#pragma once

#include <array>
#include <string>

#include "content/art/dragon/dragon_look.h"
#include "engine/math/vector.h"

namespace vandrel {

/// The dragon's bones, parents first. Paired bones are named for the right side; Mirror gives the left one.
namespace Bone {

inline constexpr int kNeckCount = 4;
inline constexpr int kTailCount = 7;
inline constexpr int kFingerCount = 4;

inline constexpr int kHips = 0;
inline constexpr int kChest = 1;
inline constexpr int kNeck = 2;
inline constexpr int kHead = kNeck + kNeckCount;
inline constexpr int kJaw = kHead + 1;
inline constexpr int kTail = kJaw + 1;

inline constexpr int kUpperArm = kTail + kTailCount;
inline constexpr int kForearm = kUpperArm + 1;
/// Runs back from the elbow and carries the inner membrane.
inline constexpr int kStrut = kForearm + 1;
/// Two bones each, the leading finger first.
inline constexpr int kFingers = kStrut + 1;
/// Three bones each: upper leg, lower leg, foot.
inline constexpr int kForeleg = kFingers + 2 * kFingerCount;
inline constexpr int kHindLeg = kForeleg + 3;

inline constexpr int kPerSide = kHindLeg + 3 - kUpperArm;
inline constexpr int kCount = kUpperArm + 2 * kPerSide;

constexpr int Finger(int finger) { return kFingers + 2 * finger; }
/// The left twin of a right bone; a bone on the centre line is its own.
constexpr int Mirror(int bone) { return bone < kUpperArm ? bone : bone + kPerSide; }
/// -1 for the hips.
int Parent(int bone);
std::string Name(int bone);

}  // namespace Bone

inline Vec3 Mirror(Vec3 v) { return {-v.x, v.y, v.z}; }
inline Quat Mirror(Quat q) { return {q.w, q.x, -q.y, -q.z}; }

/// Where a dragon's joints are as modelled: standing, with wings spread flat. No bone is rotated in this pose.
struct DragonSkeleton {
    /// Degrees by which each neck bone rises.
    static constexpr std::array<float, Bone::kNeckCount> kNeckRise{36, 62, 68, 38};

    explicit DragonSkeleton(const DragonLook& look = {});

    /// From a bone's parent to the bone.
    Vec3 Offset(int bone) const;

    std::array<Vec3, Bone::kCount> joints;
    /// These three are on the right wing.
    std::array<Vec3, Bone::kFingerCount> fingerTips;
    Vec3 strutTip;
    Vec3 wingRoot;  ///< Where the trailing edge meets the flank.
    /// 1 for the leading finger, down to 0 for the last.
    std::array<float, Bone::kFingerCount> fingerLead{};
    Vec3 tailTip;
    Vec3 mouth;
    float bellyHeight = 0;
};

}  // namespace vandrel
