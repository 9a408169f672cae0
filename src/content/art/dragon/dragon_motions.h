#pragma once

#include "content/art/dragon/dragon_pose.h"
#include "toolkit/creature/creature_motion.h"

namespace vandrel {

/// What carries over from frame to frame: where each cycle stands, and how far each posture has faded in.
struct DragonRhythm {
    /// `size` is the model's scale: a bigger dragon beats its wings more slowly.
    void Advance(const CreatureMotion& motion, float size, float seconds);

    float time = 0;
    float beat = 0;    ///< 0..1 through a wing beat, from the top of the stroke.
    float stride = 0;  ///< 0..1 through a stride.

    // All 0..1.
    float airborne = 0;
    float effort = 0;  ///< From gliding to full strokes.
    float hover = 0;
    float dive = 0;
    float flare = 0;
    float tuck = 0;  ///< Of the legs in flight: they stay down for a moment after taking off, and come down to land.
    float walking = 0;
    float running = 0;
    float dead = 0;

    /// Turning to the right and nosing down, about -1..1. The tail's turn lags behind the neck's.
    float turn = 0;
    float tailTurn = 0;
    float trailingPitch = 0;  ///< Degrees.
};

/// The whole posture at one moment.
DragonPose PoseFor(const CreatureMotion& motion, const DragonRhythm& rhythm);

/// Lays the running gesture, such as a bite, over a posture.
void AddGesture(DragonPose& pose, const CreatureMotion& motion, const DragonRhythm& rhythm);

/// A sine that takes whole cycles.
inline float Wave(float cycles) { return std::sin(kTau * cycles); }

}  // namespace vandrel
