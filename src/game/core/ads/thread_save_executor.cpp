/*
 * Passes tasks from any thread to the main thread's frame update through one locked queue.
 */
#include "game/core/ads/thread_save_executor.h"

#include <mutex>
#include <vector>

#include "engine/device/log.h"

namespace vandrel {
namespace {

std::mutex tasksLock;
std::vector<Action> tasks;

// Empties the queue in one step, so tasks run without the lock and may queue others for the next
// frame.
std::vector<Action> TakeTasks() {
    const std::scoped_lock lock(tasksLock);
    return std::exchange(tasks, {});
}

}  // namespace

void ThreadSaveExecutor::Boot() {
    if (!InstanceExists()) CreatePersistent<ThreadSaveExecutor>("ThreadSaveExecutor");
}

void ThreadSaveExecutor::Execute(Action task) {
    if (!task) return;
    const std::scoped_lock lock(tasksLock);
    tasks.push_back(std::move(task));
}

void ThreadSaveExecutor::OnUpdate() {
    for (const Action& task : TakeTasks()) Log::Guard(task);
}

}  // namespace vandrel
