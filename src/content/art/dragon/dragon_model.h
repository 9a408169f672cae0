#pragma once

#include "content/art/dragon/dragon_motions.h"
#include "engine/render/renderers.h"
#include "toolkit/creature/creature.h"

namespace vandrel {

/// A dragon to look at: its skeleton, its skin and their animation. It stands at its object's origin and faces +z.
/// The mesh is made when it first wakes. Disabled, it holds its pose, which at first is a standing one.
class DragonModel : public Component {
public:
    /// After the creature has moved, and before what hangs from the bones.
    static constexpr int kOrder = Creature::kOrder + 10;

    /// Adds the model, its bones and a SkinnedMeshRenderer to `object`.
    static DragonModel& AddTo(Object& object, const DragonLook& look);

    /// What it acts out while no running Creature is above it.
    CreatureMotion motion;
    /// One of many without a Creature, whose bones nothing but its skin reads: it is posed less often, and its bones
    /// are set only when the skin is drawn or measured, so that a crowd that is not drawn costs no posing.
    bool inCrowd = false;

    /// Between the jaws, below "Head".
    Object& Mouth() const { return *mouth; }
    /// Takes up the posture for its present motion at once, with nothing left to fade in.
    void Settle();
    /// Moves the animation on. Every frame does this by itself.
    void Animate(float seconds);

private:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

    void BuildBones();
    const CreatureMotion& CurrentMotion() const;
    float SecondsBetweenPoses() const;
    void MoveBones();
    /// Of a crowd's member, whose bones wait for its skin.
    void CatchUpBones();

    DragonLook look;
    DragonSkeleton skeleton;
    Ref<SkinnedMeshRenderer> skin;
    Ref<Object> mouth;
    Ref<Creature> creature;

    DragonRhythm rhythm;
    DragonPose pose;
    float sincePose = 0;
    bool bonesBehind = false;
    Gesture lastGesture = Gesture::None;
    /// 0 when a gesture has just ended, and soon 1 again.
    float composure = 1;
};

}  // namespace vandrel
