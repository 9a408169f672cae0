/*
 * Polls the two sets each update and rewrites a label only on a change, while a routine counts the
 * seconds. Both paths end in Raise, which lets only the first result out.
 */
#include "game/levels/missions/thing_monitor.h"

#include "engine/math/format.h"

namespace vandrel {

void ThingMonitor::OnEnable() {
    if (!Broken()) CheckpointsText->text = std::to_string(Set->Count());
}

void ThingMonitor::OnUpdate() {
    if (Broken()) return;
    // The stored count starts at -1, so the first update counts as a change even for an empty set.
    if (Set->Count() != previousCount) {
        previousCount = Set->Count();
        CheckpointsText->text = std::to_string(previousCount);
        if (previousCount == 0) Raise(AllDead);
    }
    if (StarSet->Count() != previousCountStars) {
        previousCountStars = StarSet->Count();
        StarsText->text = std::to_string(previousCountStars);
    }
}

Routine ThingMonitor::CountDown() {
    while (true) {
        co_await WaitSeconds(1);
        if (Broken() || gameOver) co_return;
        if (!pause) SecondElapsed();
    }
}

void ThingMonitor::SecondElapsed() {
    // levelTime is read afresh each second, so UpdateCanyon can shorten it during the run.
    const int remaining = std::max(0, levelTime - ++totalSeconds);
    TimeText->text = Format("{0}m {1}s ", remaining / 60, remaining % 60);
    // With the last checkpoint just passed, the next update raises the win.
    if (remaining == 0 && Set->Count() > 0) Raise(timeCompleted);
}

void ThingMonitor::Raise(const Signal<>& result) {
    if (!std::exchange(gameOver, true)) result.Emit();
}

}  // namespace vandrel
