/*
 * Runs the scene's frame by calling the clock, the loader, the life cycle and the routine
 * scheduler in a fixed order, with the caller's hooks in between. It keeps no state of its own.
 */
#include "engine/scene/frame_loop.h"

#include "engine/device/log.h"
#include "engine/scene/backend/frame_clock.h"
#include "engine/scene/backend/life_cycle.h"
#include "engine/scene/backend/routine_scheduler.h"
#include "engine/scene/backend/scene_loader.h"

namespace vandrel::FrameLoop {
namespace {

void RunHook(const Action& hook) {
    if (hook) Log::Guard(hook);
}

}  // namespace

void Step(float realSeconds, const FrameHooks& hooks) {
    LifeCycle& lifeCycle = LifeCycle::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();

    frameClock.BeginFrame(realSeconds);
    AdvanceSceneLoad();
    lifeCycle.StartNewcomers();
    RunHook(hooks.input);
    // May run no times or several times in one frame, and the physics hook follows the fixed
    // updates in each round.
    while (frameClock.TakeFixedStep()) {
        lifeCycle.RunFixedUpdates();
        RunHook(hooks.physics);
    }
    lifeCycle.RunUpdates();
    routines.ResumeTimed();
    lifeCycle.RunLateUpdates();
    RunHook(hooks.draw);
    routines.ResumeEndOfFrame();
    lifeCycle.EndFrame();
}

void SendFocus(bool focused) {
    LifeCycle::Get().SendToAwake([focused](Component& component) { component.OnFocus(focused); });
}

void SendSuspend(bool suspended) {
    LifeCycle::Get().SendToAwake([suspended](Component& component) { component.OnSuspend(suspended); });
}

// OnQuit goes out first, while the components that should hear it still exist.
void Quit() {
    LifeCycle::Get().SendToAwake(&Component::OnQuit);
    LifeCycle::Get().UnloadEverything();
}

}  // namespace vandrel::FrameLoop
