/*
 * Assembles a dragon under an object and poses it from frame to frame. Setting up creates the
 * bones and settles a first posture; waking fetches the meshes and the creature. After that each
 * update saves up time until a new pose is due, moves the rhythm on, blends the held pose towards
 * the wanted one and solves it into bone rotations. A crowd's member stops short of that last
 * step, which its skin asks for before it reads the bones.
 */
#include "content/art/dragon/dragon_model.h"

#include <utility>

#include "content/art/dragon/dragon_mesh.h"
#include "engine/math/noise.h"
#include "engine/render/camera.h"

namespace vandrel {
namespace {

/// Metres from which the coarser meshes take over.
constexpr float kMiddleMeshDistance = 28;
constexpr float kFarMeshDistance = 60;
constexpr float kShadowRadius = 3.4f;
constexpr float kTintBleach = 0.8f;
/// Per second. The bones chase the wanted posture, and gently after a gesture, which may have been cut short.
constexpr Range kFollowRate{5, 32};
constexpr float kComposeSeconds = 0.25f;

constexpr float kDistantMetres = 110;
constexpr float kDistantPoseSeconds = 0.045f;
constexpr float kRemoteMetres = 450;
constexpr float kRemotePoseSeconds = 0.12f;

}  // namespace

DragonModel& DragonModel::AddTo(Object& object, const DragonLook& look) {
    return object.AddWith<DragonModel>([&](DragonModel& model) {
        model.look = look;
        model.skeleton = DragonSkeleton(look);
        model.skin = object.Add<SkinnedMeshRenderer>(nullptr, Material{.rim = 0.22f, .gloss = 0.25f});
        model.skin->blobShadowRadius = kShadowRadius;
        model.skin->tintBleach = kTintBleach;
        model.skin->beforeReadingBones = [me = Ref(model)] {
            if (me) me->CatchUpBones();
        };
        model.BuildBones();
        model.Settle();
    });
}

void DragonModel::BuildBones() {
    auto& bones = skin->bones;
    for (int bone = 0; bone < Bone::kCount; ++bone) {
        // Bones are made in index order, so a parent must have a lower index than its children.
        Object& parent = bone == Bone::kHips ? Owner() : *bones[Bone::Parent(bone)];
        bones.emplace_back(parent.CreateChild(Bone::Name(bone), skeleton.Offset(bone)));
    }
    // Wing trails stream from the finger end that is farthest from the shoulder: only the leading finger has one.
    const int lastJoint = Bone::Finger(0) + 1;
    const Vec3 toTip = skeleton.fingerTips[0] - skeleton.joints[lastJoint];
    bones[lastJoint]->CreateChild("R FingerTip", toTip);
    bones[Bone::Mirror(lastJoint)]->CreateChild("L FingerTip", Mirror(toTip));
    mouth = bones[Bone::kHead]->CreateChild("Mouth", skeleton.mouth - skeleton.joints[Bone::kHead]);
}

void DragonModel::OnWake() {
    creature = Owner().GetAbove<Creature>();
    const DragonMeshes meshes = MeshesFor(look);
    skin->mesh = meshes.near;
    skin->lods = {{meshes.middle, kMiddleMeshDistance}, {meshes.far, kFarMeshDistance}};
}

void DragonModel::OnStart() {
    // Dragons in a group must not breathe and flap in step.
    const float lead = Hash01(RoundToInt(Position().x), RoundToInt(Position().z));
    // The offsets come from the position, so a dragon started in the same place gets the same
    // ones. Settle keeps both.
    rhythm.time = 60 * lead;
    rhythm.beat = lead;
    Settle();
}

void DragonModel::OnUpdate() {
    // A near dragon's interval is 0, so without this a pause would still solve its pose every
    // frame.
    if (Time::Delta() == 0) return;
    sincePose += Time::Delta();
    // All the saved time is handed over: at 60 frames a second an interval of 0.045 is passed on
    // the third frame, and the pose moves on by 0.05.
    if (sincePose >= SecondsBetweenPoses()) Animate(std::exchange(sincePose, 0.0f));
}

void DragonModel::Settle() {
    constexpr float kLongEnough = 10;
    const DragonRhythm before = rhythm;
    // Twice, as some fades follow others.
    for (int pass = 0; pass < 2; ++pass) rhythm.Advance(CurrentMotion(), 1, kLongEnough);
    // The passes were only to finish the fades; breath and wing beat go on from where they were.
    rhythm.time = before.time;
    rhythm.beat = before.beat;
    pose = PoseFor(CurrentMotion(), rhythm);
    lastGesture = CurrentMotion().gesture;
    MoveBones();
}

void DragonModel::Animate(float seconds) {
    constexpr float kSmallestSize = 0.2f;
    const CreatureMotion& now = CurrentMotion();
    rhythm.Advance(now, std::max(Owner().Scale().y, kSmallestSize), seconds * now.tempo);
    // A gesture that ends or gives way to another slows the blending, but one that begins from
    // none does not, so it starts at the quick rate.
    if (now.gesture != lastGesture && lastGesture != Gesture::None) composure = 0;
    lastGesture = now.gesture;
    composure = MoveTowards(composure, 1, seconds / kComposeSeconds);
    pose = Lerp(pose, PoseFor(now, rhythm), Damping(kFollowRate.At(composure), seconds));
    if (inCrowd) {
        bonesBehind = true;
    } else {
        MoveBones();
    }
}

void DragonModel::CatchUpBones() {
    if (std::exchange(bonesBehind, false)) MoveBones();
}

const CreatureMotion& DragonModel::CurrentMotion() const {
    return creature && creature->IsActiveAndEnabled() ? creature->Motion() : motion;
}

float DragonModel::SecondsBetweenPoses() const {
    if (inCrowd) return kDistantPoseSeconds;
    if (!creature || creature->isPlayer) return 0;
    const Camera* camera = Camera::Main();
    // By distance alone: the game must go the same way whether it is drawn or not.
    const float distance = camera ? Distance(camera->Position(), Position()) / Owner().Scale().y : 0;
    // The distance is in units of the dragon's own size: at scale 2 the slower posing begins at
    // 220 metres, not 110.
    return distance > kRemoteMetres ? kRemotePoseSeconds : distance > kDistantMetres ? kDistantPoseSeconds : 0;
}

void DragonModel::MoveBones() {
    bonesBehind = false;
    const BonePose solved = Solve(pose, skeleton);
    // Only the hips move; every other bone keeps the offset it was built with.
    skin->bones[Bone::kHips]->SetLocalPosition(solved.hips);
    for (int bone = 0; bone < Bone::kCount; ++bone) skin->bones[bone]->SetLocalRotation(solved.rotations[bone]);
}

}  // namespace vandrel
