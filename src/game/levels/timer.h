#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace vandrel {

/// A countdown that runs only while someone ticks it.
class Timer {
public:
    /// Stands in for a duration that is not above 0.
    static constexpr float kShortest = 0.1f;

    Timer(float seconds, Action onElapsed) : callback(std::move(onElapsed)) { SetTime(seconds); }
    virtual ~Timer() = default;

    /// Returns whether it has finished. Ticked on after that, it calls back every time.
    virtual bool Tick(float deltaTime) { return AssessTime(deltaTime); }
    /// The time counted so far stays.
    void SetTime(float seconds) { time = seconds > 0 ? seconds : kShortest; }
    void Reset() { currentTime = 0; }
    void FireEvent() const { callback(); }
    float NormalizedProgress() const { return Clamp01(currentTime / time); }

protected:
    bool AssessTime(float deltaTime);

private:
    Action callback;
    float time = kShortest;
    float currentTime = 0;
};

/// Starts over each time, and never finishes.
class RepeatingTimer : public Timer {
public:
    using Timer::Timer;

    bool Tick(float deltaTime) override;
};

/// Ticks timers on game time. It does not own them: keep them as members of the derived class.
class TimedBehaviour : public Component {
public:
    void StartTimer(Timer& timer);
    void PauseTimer(Timer& timer);
    /// Pauses and resets it.
    void StopTimer(Timer& timer);
    bool IsTicking(const Timer& timer) const;

    void OnUpdate() override;

private:
    Transient<std::vector<Timer*>> activeTimers;
};

}  // namespace vandrel
