/*
 * Solves a posture into what the bones are set to: the place of the hips and a rotation for each
 * bone. Everything is first worked out as rotations in the model's space, the spine before the
 * wings and legs that hang from it. Then neck and tail are bent up from the ground, and each leg
 * reaches for its ankle's place. Only at the end are the rotations made relative to the parents,
 * because the earlier steps read the parents' rotations in the model's space.
 */
#include "content/art/dragon/dragon_pose.h"

#include <bit>

namespace vandrel {
namespace {

// The leg length for which the postures' distances are written; a leg twice as long steps twice as
// far.
constexpr float kPlainLegLength = 2.15f;
constexpr float kNeckClearance = 0.45f;
constexpr float kTailClearance = 0.3f;

/// Each in the model's space.
using Rotations = std::array<Quat, Bone::kCount>;

// Treats a posture as a plain run of floats, so each member must be a float or be built of floats
// alone: the bits of an int would be blended as if they were one. Angles are blended as numbers,
// not along the shorter way round.
template <class Pose>
Pose LerpEachNumber(const Pose& a, const Pose& b, float t) {
    using Numbers = std::array<float, sizeof(Pose) / sizeof(float)>;
    auto numbers = std::bit_cast<Numbers>(a);
    const auto others = std::bit_cast<Numbers>(b);
    const float share = Clamp01(t);
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] += (others[i] - numbers[i]) * share;
    return std::bit_cast<Pose>(numbers);
}

void SolveSpine(const DragonPose& pose, Rotations& turned) {
    // How steeply the neck bones rise, in degrees, with a reach of 1; at 0 they keep the
    // skeleton's own rise.
    static constexpr std::array<float, Bone::kNeckCount> kStraightRise{6, 20, 24, 10};
    turned[Bone::kHips] = Euler(pose.pitch, pose.yaw, pose.roll);
    turned[Bone::kChest] = turned[Bone::kHips] * Euler(pose.arch, pose.bend);
    for (int i = 0; i < Bone::kNeckCount; ++i) {
        // Each neck bone turns from the chest, not from the one before, so these are shares of the
        // whole: a yaw of 40 becomes 10, 20, 30 and 40.
        const float along = (i + 1.0f) / Bone::kNeckCount;
        const float lowered = (DragonSkeleton::kNeckRise[i] - kStraightRise[i]) * pose.reach;
        turned[Bone::kNeck + i] =
            turned[Bone::kChest] * Euler(lowered + pose.neckPitch * Lerp(0.6f, 1, along), pose.neckYaw * along);
    }
    // Set in the model's space, so the gaze holds still when the neck and body pitch.
    turned[Bone::kHead] = Euler(pose.headPitch, pose.headYaw, pose.roll / 2);
    turned[Bone::kJaw] = turned[Bone::kHead] * AngleAxis(pose.jaw, kRight);
    for (int i = 0; i < Bone::kTailCount; ++i) {
        turned[Bone::kTail + i] = turned[Bone::Parent(Bone::kTail + i)] * Euler(pose.tailUp[i], -pose.tailRight[i]);
    }
}

/// Lifts each bone of a chain as far as it takes to keep its end above the ground. `start` is where the first one is.
void KeepAboveGround(int first, int count, Vec3 start, float clearance, const DragonSkeleton& skeleton,
                     Rotations& turned) {
    for (int bone = first; bone < first + count; ++bone) {
        // The bones of a tail are all alike, and its last has no child to measure by.
        Vec3 along = turned[bone] * skeleton.Offset(first == Bone::kTail ? first + 1 : bone + 1);
        if (start.y + along.y < clearance) {
            // The bone keeps its length: one of length 1 that starts at 0.6 with a clearance of
            // 0.3 gets a rise of -0.3 and reaches about 0.95 sideways. One that starts too low to
            // get there points straight up.
            const float rise = std::min(clearance - start.y, Length(along));
            const Vec3 lifted =
                WithY(Normalize(Flat(along)) * std::sqrt(std::max(0.0f, LengthSquared(along) - rise * rise)), rise);
            turned[bone] = FromToRotation(along, lifted) * turned[bone];
            along = lifted;
        }
        start += along;
    }
}

/// A right wing's bones in the chest's space, from the upper arm on.
using WingRotations = std::array<Quat, Bone::kForeleg - Bone::kUpperArm>;

WingRotations SpreadWing(const WingPose& wing, const DragonSkeleton& skeleton) {
    const Quat twist = AngleAxis(-wing.twist, kRight);
    const auto turn = [&](float raised, float swept) {
        return AngleAxis(raised, kForward) * twist * YawRotation(swept);
    };
    // Flexing sweeps the upper arm and the forearm opposite ways, which bends the elbow and
    // shortens the wing.
    WingRotations bones{turn(wing.arm, wing.sweep + 30 * wing.flex),
                        turn(wing.forearm, 0.7f * wing.sweep - 26 * wing.flex), turn(wing.arm, 0.1f * wing.sweep)};
    for (int i = 0; i < Bone::kFingerCount; ++i) {
        // The leading finger moves the most, and one that points straight back hardly at all.
        const float leading = skeleton.fingerLead[i];
        const float swept = (wing.sweep + 48 * wing.flex) * Lerp(0.12f, 1, leading);
        // The outer joint goes on past the hand by about half of what the hand differs from the
        // forearm: a forearm of 22 and a hand of 10 give 10 - 6.6, or 3.4.
        const float trailing = 0.55f * (wing.hand - wing.forearm);
        bones[Bone::Finger(i) - Bone::kUpperArm] = turn(wing.hand, swept);
        bones[Bone::Finger(i) + 1 - Bone::kUpperArm] = turn(wing.hand + trailing, swept);
    }
    return bones;
}

/// The wrist stands above the shoulder, and the fingers lie back along the flank like a closed fan.
WingRotations FoldedWing(const DragonSkeleton& skeleton) {
    constexpr Vec3 kUpperFace{-1, -0.1f, 0};
    const auto& joints = skeleton.joints;
    // The turn that takes a bone from its direction at rest, which runs from its joint to `end`,
    // to the wanted one, rolled so that its upper side faces kUpperFace.
    const auto point = [&](int bone, Vec3 end, Vec3 direction) {
        return LookRotation(direction, kUpperFace) * Inverse(LookRotation(end - joints[bone]));
    };
    WingRotations bones{point(Bone::kUpperArm, joints[Bone::kForearm], {0.5f, 0.02f, -0.86f}),
                        point(Bone::kForearm, joints[Bone::kFingers], {0.12f, 0.66f, 0.74f}),
                        point(Bone::kStrut, skeleton.strutTip, {-0.04f, -0.24f, -1})};
    for (int i = 0; i < Bone::kFingerCount; ++i) {
        const int bone = Bone::Finger(i);
        const Vec3 direction = Lerp(Vec3(0.02f, -0.5f, -0.86f), Vec3(0.16f, -0.04f, -1), skeleton.fingerLead[i]);
        bones[bone - Bone::kUpperArm] = point(bone, joints[bone + 1], direction);
        bones[bone + 1 - Bone::kUpperArm] =
            point(bone + 1, skeleton.fingerTips[i], direction + Vec3(-0.08f, -0.24f * skeleton.fingerLead[i], 0));
    }
    return bones;
}

void SolveWings(const DragonPose& pose, const DragonSkeleton& skeleton, Rotations& turned) {
    constexpr float kUnseen = 0.002f;
    // In open flight neither the folded wing nor the blend is computed, and a fully folded wing
    // skips the spread one.
    const bool folding = std::max(pose.wings[0].fold, pose.wings[1].fold) > kUnseen;
    const WingRotations folded = folding ? FoldedWing(skeleton) : WingRotations{};
    for (const bool left : {false, true}) {
        const WingPose& wing = pose.wings[left];
        const WingRotations spread = wing.fold < 1 - kUnseen ? SpreadWing(wing, skeleton) : folded;
        for (int i = 0; i < std::ssize(spread); ++i) {
            const Quat rotation = folding ? Slerp(spread[i], folded[i], wing.fold) : spread[i];
            const int bone = Bone::kUpperArm + i;
            turned[left ? Bone::Mirror(bone) : bone] = turned[Bone::kChest] * (left ? Mirror(rotation) : rotation);
        }
    }
}

/// Bends the knee so that the ankle comes as near to its place as the leg allows. `base` is where the bone that the
/// leg hangs from now is.
void SolveLeg(const LegPose& leg, int bone, Vec3 base, const DragonSkeleton& skeleton, Rotations& turned) {
    const Quat body = turned[Bone::Parent(bone)];
    const Vec3 upper = skeleton.Offset(bone + 1);
    const Vec3 lower = skeleton.Offset(bone + 2);
    const float a = Length(upper);
    const float b = Length(lower);
    const Vec3 step = Vec3(-Sign(upper.x) * leg.inwards, leg.lift, leg.ahead) * ((a + b) / kPlainLegLength);
    // In the body's space, from the hip: a planted ankle holds its place on the ground while the
    // body moves, and a carried one moves with the body.
    const Vec3 planted = Inverse(body) * (skeleton.joints[bone + 2] + step - base) - skeleton.Offset(bone);
    Vec3 toAnkle = Lerp(planted, upper + lower + step, leg.carried);
    // An ankle that passed close by the hip would spin the knee round.
    toAnkle.y = std::min(toAnkle.y, 0.35f * (std::abs(toAnkle.z) - a - b));

    // Just short of the full length, so the knee never locks straight.
    const float span = std::min(Length(toAnkle), 0.99f * (a + b));
    const Vec3 axis = Normalize(toAnkle);
    // With both bones 1 long and a span of 1.6, the knee lies 0.8 along the line to the ankle and
    // 0.6 off it, on the side where the skeleton has it.
    const float along = (a * a - b * b + span * span) / (2 * span);
    const Vec3 outwards = Normalize(Cross(axis, kRight)) * Sign(upper.z);
    const Vec3 knee = axis * along + outwards * std::sqrt(std::max(0.0f, a * a - along * along));

    turned[bone] = body * FromToRotation(upper, knee);
    turned[bone + 1] = body * FromToRotation(lower, axis * span - knee);
    // A planted foot stays level with the ground when the body tilts.
    turned[bone + 2] = Slerp({}, body, leg.carried) * AngleAxis(leg.toesDown, kRight);
}

}  // namespace

DragonPose Lerp(const DragonPose& a, const DragonPose& b, float t) { return LerpEachNumber(a, b, t); }
WingPose Lerp(const WingPose& a, const WingPose& b, float t) { return LerpEachNumber(a, b, t); }
LegPose Lerp(const LegPose& a, const LegPose& b, float t) { return LerpEachNumber(a, b, t); }

BonePose Solve(const DragonPose& pose, const DragonSkeleton& skeleton) {
    Rotations turned;
    SolveSpine(pose, turned);
    SolveWings(pose, skeleton, turned);

    // The body turns about its middle, not about the hips.
    const Vec3 toChest = skeleton.Offset(Bone::kChest);
    // The chest takes 0.3 of the swing and the hips the other 0.7 the opposite way, which puts the
    // pivot between them.
    const Vec3 chest = skeleton.joints[Bone::kChest] +
                       Vec3(0, pose.rise - pose.crouch * skeleton.bellyHeight, pose.lunge) +
                       (turned[Bone::kHips] * toChest - toChest) * 0.3f;
    BonePose solved{chest - turned[Bone::kHips] * toChest};
    KeepAboveGround(Bone::kNeck, Bone::kNeckCount, chest + turned[Bone::kChest] * skeleton.Offset(Bone::kNeck),
                    kNeckClearance, skeleton, turned);
    KeepAboveGround(Bone::kTail, Bone::kTailCount, solved.hips + turned[Bone::kHips] * skeleton.Offset(Bone::kTail),
                    kTailClearance, skeleton, turned);
    SolveLeg(pose.legs[0], Bone::kForeleg, chest, skeleton, turned);
    SolveLeg(pose.legs[1], Bone::Mirror(Bone::kForeleg), chest, skeleton, turned);
    SolveLeg(pose.legs[2], Bone::kHindLeg, solved.hips, skeleton, turned);
    SolveLeg(pose.legs[3], Bone::Mirror(Bone::kHindLeg), solved.hips, skeleton, turned);

    solved.rotations[Bone::kHips] = turned[Bone::kHips];
    for (int bone = Bone::kChest; bone < Bone::kCount; ++bone) {
        solved.rotations[bone] = Inverse(turned[Bone::Parent(bone)]) * turned[bone];
    }
    return solved;
}

}  // namespace vandrel
