/*
 * Numbers and names the dragon's bones and works out where their joints stand for a given look.
 * The constructor runs PlaceSpine first, because the wings and legs are measured from the hips and
 * chest that it sets. The placing steps fill in the right side, and the constructor then reflects
 * those joints across x = 0. Parent and Name rest on the numbering in the Bone namespace, so a
 * change of order there has to be matched in both.
 */
#include "content/art/dragon/dragon_skeleton.h"

namespace vandrel {

int Bone::Parent(int bone) {
    // A left bone is answered through its right twin: the left forearm, 33, becomes 16, whose
    // parent 15 mirrors to 32. The left upper arm gets the chest, which is its own mirror image.
    if (bone >= kUpperArm + kPerSide) return Mirror(Parent(bone - kPerSide));
    if (bone == kTail || bone == kHindLeg) return kHips;
    if (bone == kUpperArm || bone == kForeleg) return kChest;
    // The strut starts at the elbow but hangs from the upper arm, so bending the forearm does not
    // swing it.
    if (bone == kStrut) return kUpperArm;
    // The first bone of a finger is at an even distance from kFingers; the second falls through to
    // bone - 1. Without the bound at kForeleg the forefoot, also at an even distance, would hang
    // from the forearm.
    if (bone >= kFingers && bone < kForeleg && (bone - kFingers) % 2 == 0) return kForearm;
    return bone - 1;
}

std::string Bone::Name(int bone) {
    static constexpr std::array kPaired{"UpperArm", "Forearm",  "Strut",    "Finger0", "Finger01", "Finger1",
                                        "Finger11", "Finger2",  "Finger21", "Finger3", "Finger31", "Foreleg",
                                        "Shank",    "Forefoot", "Thigh",    "Calf",    "Foot"};
    static_assert(kPaired.size() == kPerSide);
    if (bone >= kUpperArm + kPerSide) return std::string("L ") + kPaired[bone - kUpperArm - kPerSide];
    if (bone >= kUpperArm) return std::string("R ") + kPaired[bone - kUpperArm];
    if (bone >= kTail) return "Tail" + std::to_string(bone - kTail);
    if (bone >= kHead) return bone == kHead ? "Head" : "Jaw";
    if (bone >= kNeck) return "Neck" + std::to_string(bone - kNeck);
    return bone == kHips ? "Hips" : "Chest";
}

namespace {

void PlaceSpine(DragonSkeleton& skeleton, const DragonLook& look) {
    auto& joints = skeleton.joints;
    const float height = 0.6f + 1.8f * look.legs;
    joints[Bone::kHips] = {0, height, -1.1f};
    joints[Bone::kChest] = {0, height + 0.1f, 0.3f};
    joints[Bone::kNeck] = {0, height + 0.35f, 1.45f};
    skeleton.bellyHeight = height - 0.8f * look.bulk;
    // Step i places the joint after neck bone i, so the last step places the head.
    for (int i = 0; i < Bone::kNeckCount; ++i) {
        const Vec3 along = Euler(-DragonSkeleton::kNeckRise[i], 0) * kForward;
        joints[Bone::kNeck + i + 1] = joints[Bone::kNeck + i] + along * (0.6f * look.neck);
    }
    joints[Bone::kJaw] = joints[Bone::kHead] + Vec3(0, -0.16f, 0.22f) * look.head;
    skeleton.mouth = joints[Bone::kHead] + Vec3(0, -0.4f, 0.6f + 0.6f * look.snout) * look.head;

    const Vec3 tailStep{0, 0, -0.68f * look.tail};
    joints[Bone::kTail] = {0, height, -1.75f};
    for (int i = 1; i < Bone::kTailCount; ++i) joints[Bone::kTail + i] = joints[Bone::kTail + i - 1] + tailStep;
    skeleton.tailTip = joints[Bone::kTail + Bone::kTailCount - 1] + tailStep;
}

void PlaceWing(DragonSkeleton& skeleton, const DragonLook& look) {
    constexpr float kFingerCurve = 17;  // Degrees that the outer half of a finger turns back.
    auto& joints = skeleton.joints;
    // Span stretches the wing sideways and chord front to back, so the angles below hold exactly
    // only when the two are equal.
    const Vec3 stretch{look.span, 1, look.chord};
    const auto sweptBack = [&](float degrees, float length) { return YawDirection(90 + degrees) * length * stretch; };

    joints[Bone::kUpperArm] = joints[Bone::kChest] + Vec3(0.5f * look.bulk, 0.65f * look.bulk, 0.5f);
    joints[Bone::kForearm] = joints[Bone::kUpperArm] + sweptBack(12, 1.2f);
    joints[Bone::kStrut] = joints[Bone::kForearm];
    skeleton.strutTip = joints[Bone::kStrut] + sweptBack(92, 2.6f);
    skeleton.wingRoot = joints[Bone::kHips] + Vec3(0.28f * look.bulk, 0.38f * look.bulk, -0.9f);

    const Vec3 wrist = joints[Bone::kForearm] + sweptBack(-34, 1.65f);
    for (int i = 0; i < Bone::kFingerCount; ++i) {
        // With four fingers this gives 0, 1/3, 2/3 and 1, hence angles of about 2, 31, 59 and 88
        // degrees. The outer halves turn back by a further 20.4 degrees on the leading finger,
        // down to 3.4 on the last.
        const float across = InverseLerp(0, static_cast<float>(look.fingers - 1), static_cast<float>(i));
        const float angle = Lerp(2, 88, across);
        const float half = Lerp(1.5f, 1.82f, std::sqrt(across));
        skeleton.fingerLead[i] = 1 - across;
        joints[Bone::Finger(i)] = wrist;
        joints[Bone::Finger(i) + 1] = wrist + sweptBack(angle, half);
        skeleton.fingerTips[i] = joints[Bone::Finger(i) + 1] + sweptBack(angle + kFingerCurve * (1.2f - across), half);
    }
}

void PlaceLegs(DragonSkeleton& skeleton, const DragonLook& look) {
    auto& joints = skeleton.joints;
    const float x = 0.62f * look.bulk;
    const float height = joints[Bone::kHips].y;
    joints[Bone::kForeleg] = {x, height - 0.2f, 0.95f};
    joints[Bone::kForeleg + 1] = {x + 0.18f, 0.54f * height, 0.95f - 0.45f * look.legs};
    joints[Bone::kForeleg + 2] = {x + 0.18f, 0.3f, 0.95f};
    joints[Bone::kHindLeg] = {x - 0.14f, height - 0.1f, -1.25f};
    joints[Bone::kHindLeg + 1] = {x + 0.1f, 0.6f * height, -1.25f + 0.6f * look.legs};
    joints[Bone::kHindLeg + 2] = {x + 0.18f, 0.32f * height, -1.55f};
}

}  // namespace

DragonSkeleton::DragonSkeleton(const DragonLook& look) {
    PlaceSpine(*this, look);
    PlaceWing(*this, look);
    PlaceLegs(*this, look);
    // Only joints have a left half; the finger tips, strut tip and wing root stay right-hand
    // values.
    for (int bone = Bone::kUpperArm; bone < Bone::kUpperArm + Bone::kPerSide; ++bone) {
        joints[Bone::Mirror(bone)] = Mirror(joints[bone]);
    }
}

Vec3 DragonSkeleton::Offset(int bone) const {
    // The hips have parent -1, which must not be used as an index, so their own position is
    // returned.
    return bone == Bone::kHips ? joints[bone] : joints[bone] - joints[Bone::Parent(bone)];
}

}  // namespace vandrel
