/*
 * Passes a component's requests on to the shared LifeCycle and RoutineScheduler, which hold the
 * state behind them.
 */
#include "engine/scene/component.h"

#include "engine/scene/backend/life_cycle.h"
#include "engine/scene/backend/routine_scheduler.h"

namespace vandrel {
namespace {

// Both parameters are taken by value, so they live in the coroutine until the wait is over.
Routine Delayed(float seconds, Action action) {
    co_await WaitSeconds(seconds);
    action();
}

}  // namespace

const std::string& Component::Name() const { return Owner().Name(); }

Vec3 Component::Position() const { return Owner().Position(); }

void Component::SetEnabled(bool enabled) {
    // Before waking, the flag is just stored; Refresh reads it when the component wakes.
    if (std::exchange(lifeCycle.enabled, enabled) != enabled && lifeCycle.awake) LifeCycle::Get().Refresh(*this);
}

void Component::Destroy() { LifeCycle::Get().DestroyLater(*this); }

// OnDestroy runs inside this call, while Destroy leaves it to the end of the frame.
void Component::DestroyNow() { LifeCycle::Get().DestroyNow(*this); }

RoutineId Component::Run(Routine routine) { return RoutineScheduler::Get().Start(*this, std::move(routine)); }

RoutineId Component::RunAfter(float seconds, Action action) { return Run(Delayed(seconds, std::move(action))); }

void Component::StopRoutine(RoutineId routine) { RoutineScheduler::Get().Stop(routine); }

void Component::StopRoutines() { RoutineScheduler::Get().StopAll(*this); }

bool Component::IsRoutineRunning(RoutineId routine) const { return RoutineScheduler::Get().IsRunning(routine); }

}  // namespace vandrel
