#pragma once

#include "engine/gui/label.h"
#include "game/levels/missions/runtime_set.h"
#include "game/levels/timer.h"

namespace vandrel {

/// Counts the checkpoints, stars and seconds that a level has left, and raises one of its two results.
class ThingMonitor : public TimedBehaviour {
public:
    std::shared_ptr<ThingRuntimeSet> Set = std::make_shared<ThingRuntimeSet>();
    std::shared_ptr<StarsRuntimeSet> StarSet = std::make_shared<StarsRuntimeSet>();
    Ref<TextLabel> CheckpointsText, StarsText, TimeText;
    int levelTime = 60;  ///< Seconds.

    /// No checkpoint is left.
    Signal<> AllDead;
    /// Time ran out with checkpoints left.
    Signal<> timeCompleted;

    /// A monitor that lacks a label does nothing at all.
    bool Broken() const { return !CheckpointsText || !StarsText || !TimeText; }
    /// Holds the countdown, or lets it go on.
    void Pause() { pause = !pause; }

private:
    void OnEnable() override;
    void OnStart() override { Run(CountDown()); }
    void OnUpdate() override;
    Routine CountDown();
    void SecondElapsed();
    void Raise(const Signal<>& result);

    int totalSeconds = 0;
    int previousCount = -1;
    int previousCountStars = -1;
    bool gameOver = false;
    bool pause = false;
};

}  // namespace vandrel
