/*
 * Runs coroutines on behalf of components. Start runs a routine up to its first wait; the wait
 * calls Suspend, which records in the current task what to resume and when. ResumeDue then
 * continues the tasks that are due. Stopping just marks a task as over, and Sweep frees it later.
 */
#include "engine/scene/backend/routine_scheduler.h"

#include <algorithm>

#include "engine/device/log.h"
#include "engine/scene/backend/frame_clock.h"
#include "engine/scene/object.h"

namespace vandrel {
namespace {

/// Lets sixty frames of 1/60 s add up to a whole second.
constexpr double kTimeTolerance = 1e-5;

// The unit follows the kind of wait: seconds of game time, seconds of real time, or a count of
// frames.
double ClockFor(Wait::Kind kind) {
    switch (kind) {
        case Wait::Kind::Seconds: return frameClock.now;
        case Wait::Kind::RealSeconds: return frameClock.realNow;
        default: return static_cast<double>(frameClock.frame);
    }
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiting) const { RoutineScheduler::Get().Suspend(waiting, *this); }

RoutineScheduler& RoutineScheduler::Get() {
    static auto& scheduler = *new RoutineScheduler;
    return scheduler;
}

RoutineId RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!owner.Owner().IsActiveInTree() || owner.lifeCycle.dying) return RoutineId::None;
    // Lets StopAll return without a search for components that never ran a routine.
    owner.lifeCycle.ranRoutines = true;
    const std::coroutine_handle<> first = routine.handle;
    tasks.push_back(std::make_unique<Task>(RoutineId{++started}, owner.Id(), std::move(routine), first));
    // Each task has its own allocation, so this reference holds even if the routine starts others
    // and the list grows.
    Task& task = *tasks.back();
    Resume(task);
    return task.id;
}

void RoutineScheduler::Stop(RoutineId id) {
    // Only marked, because a routine may stop itself while it runs.
    for (const auto& task : tasks) task->over |= task->id == id;
}

void RoutineScheduler::StopAll(const Component& owner) {
    if (!owner.lifeCycle.ranRoutines) return;
    for (const auto& task : tasks) task->over |= task->owner == owner.Id();
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::ranges::any_of(tasks, [id](const auto& task) { return task->id == id && !task->over; });
}

void RoutineScheduler::Suspend(std::coroutine_handle<> waiting, Wait wait) {
    current->waiting = waiting;
    current->waitKind = wait.kind;
    current->due = ClockFor(wait.kind) + wait.amount;
    current->suspendedInFrame = frameClock.frame;
}

bool RoutineScheduler::Task::IsDue() const {
    if (waitKind == Wait::Kind::EndOfFrame) return true;
    // A one-second wait begun at 2.0 is due at 3.0 and also passes at 2.999995. The frame check
    // makes a wait of zero seconds last until a later frame.
    return frameClock.frame > suspendedInFrame && ClockFor(waitKind) + kTimeTolerance >= due;
}

void RoutineScheduler::Resume(Task& task) {
    // A routine may start another while it runs. The outer one is put back afterwards, so that its
    // own next wait is recorded in its own task.
    Task* const outer = std::exchange(current, &task);
    task.waiting.resume();
    current = outer;
    if (!task.routine.handle.done()) return;
    task.over = true;
    Log::Guard([&] { task.routine.await_resume(); });
}

void RoutineScheduler::ResumeDue(bool endOfFrame) {
    // Routines started on the way have already had their turn.
    const std::size_t count = tasks.size();
    // Goes by index, as a resumed routine may add tasks, which would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Task& task = *tasks[i];
        if (!task.over && (task.waitKind == Wait::Kind::EndOfFrame) == endOfFrame && task.IsDue()) Resume(task);
    }
}

void RoutineScheduler::Sweep() {
    // Freed after the list is whole again: the destructors of a routine's locals may start or stop others.
    std::vector<std::unique_ptr<Task>> finished;
    for (auto& task : tasks) {
        if (task->over) finished.push_back(std::move(task));
    }
    // The tasks moved out left null pointers behind, and these are removed here.
    std::erase(tasks, nullptr);
}

}  // namespace vandrel
