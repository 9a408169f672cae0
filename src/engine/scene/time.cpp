/*
 * Advances the frame clock and answers the game's time queries from it. BeginFrame adds scaled
 * time to a backlog, and TakeFixedStep spends one step of it per call until it returns false.
 */
#include "engine/scene/time.h"

#include "engine/math/scalar.h"
#include "engine/scene/backend/frame_clock.h"

namespace vandrel {
namespace {

/// After a stall the game slows down instead of leaping ahead.
constexpr float kLongestFrame = 0.1f;
constexpr float kShortestFixedStep = 0.0005f;

}  // namespace

void FrameClock::BeginFrame(float realSeconds) {
    ++frame;
    realDelta = realSeconds;
    // A stall of 0.5 s at scale 0.5 gives a delta of 0.05, while the real delta stays 0.5.
    delta = std::min(realSeconds, kLongestFrame) * scale;
    realNow += realDelta;
    now += delta;
    unsimulated += delta;
}

bool FrameClock::TakeFixedStep() {
    // The call that returns false also switches Delta back to the frame's length.
    inFixedStep = unsimulated >= fixedStep;
    if (inFixedStep) unsimulated -= fixedStep;
    return inFixedStep;
}

namespace Time {

float Delta() { return frameClock.inFixedStep ? frameClock.fixedStep : frameClock.delta; }
float RealDelta() { return frameClock.realDelta; }
float Now() { return static_cast<float>(frameClock.now); }
float RealNow() { return static_cast<float>(frameClock.realNow); }
float SinceSceneLoad() { return static_cast<float>(frameClock.now - frameClock.sceneLoadedAt); }
std::int64_t Frame() { return frameClock.frame; }
float Scale() { return frameClock.scale; }
// Negative scales and NaN both become 0.
void SetScale(float scale) { frameClock.scale = scale > 0 ? scale : 0; }
float FixedStep() { return frameClock.fixedStep; }
// A step of zero would never use up the backlog.
void SetFixedStep(float seconds) { frameClock.fixedStep = std::max(kShortestFixedStep, seconds); }

}  // namespace Time
}  // namespace vandrel
