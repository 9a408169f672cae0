#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace vandrel {

/// Keeps the running routines, and resumes them in the order they were started.
class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    RoutineId Start(Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    bool IsRunning(RoutineId id) const;

    /// Records what the routine that is running now waits for.
    void Suspend(std::coroutine_handle<> waiting, Wait wait);

    void ResumeTimed() { ResumeDue(false); }
    void ResumeEndOfFrame() { ResumeDue(true); }
    /// Frees the routines that are over. None may be running.
    void Sweep();

private:
    struct Task {
        RoutineId id;
        EntityId owner;
        Routine routine;
        /// The innermost coroutine, which is the one to resume.
        std::coroutine_handle<> waiting;
        Wait::Kind waitKind = Wait::Kind::Frames;
        double due = 0;
        std::int64_t suspendedInFrame = 0;
        bool over = false;

        bool IsDue() const;
    };

    void Resume(Task& task);
    void ResumeDue(bool endOfFrame);

    std::vector<std::unique_ptr<Task>> tasks;
    Task* current = nullptr;
    std::uint64_t started = 0;
};

}  // namespace vandrel
