/*
 * Counts game time up towards a duration, and lets a component tick the timers listed with it
 * until they report that they have finished.
 */
#include "game/levels/timer.h"

#include "engine/device/log.h"
#include "engine/scene/time.h"

namespace vandrel {

bool Timer::AssessTime(float deltaTime) {
    currentTime += deltaTime;
    if (currentTime < time) return false;
    FireEvent();
    return true;
}

bool RepeatingTimer::Tick(float deltaTime) {
    // The reset drops the overshoot: with a time of 1 and steps of 0.4, it fires at 1.2 and begins
    // again at 0, not at 0.2.
    if (AssessTime(deltaTime)) Reset();
    return false;
}

void TimedBehaviour::StartTimer(Timer& timer) {
    if (IsTicking(timer)) return Log::Warning("Timer already exists!");
    activeTimers->push_back(&timer);
}

void TimedBehaviour::PauseTimer(Timer& timer) { std::erase(*activeTimers, &timer); }

void TimedBehaviour::StopTimer(Timer& timer) {
    timer.Reset();
    PauseTimer(timer);
}

bool TimedBehaviour::IsTicking(const Timer& timer) const { return std::ranges::count(*activeTimers, &timer) > 0; }

void TimedBehaviour::OnUpdate() {
    // A copy, because callbacks start and stop timers.
    const std::vector<Timer*> newestFirst(activeTimers->rbegin(), activeTimers->rend());
    for (Timer* timer : newestFirst) {
        // The count leaves out a timer that an earlier callback in this same pass has paused.
        if (std::ranges::count(*activeTimers, timer) > 0 && timer->Tick(Time::Delta())) StopTimer(*timer);
    }
}

}  // namespace vandrel
