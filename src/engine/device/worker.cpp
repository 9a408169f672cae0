/*
 * Runs posted tasks one by one on a single thread, with one mutex and one condition variable
 * serving posters, drainers and the thread alike.
 */
#include "engine/device/worker.h"

#include "engine/device/log.h"

namespace vandrel {

Worker::~Worker() {
    Drain();
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
}

void Worker::Post(std::function<void()> task) {
    if (!task) return;
    const std::scoped_lock lock(mutex);
    tasks.push_back(std::move(task));
    if (!thread.joinable()) thread = std::thread(&Worker::Work, this);
    changed.notify_all();
}

void Worker::Drain() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return tasks.empty(); });
}

void Worker::Work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [this] { return stopping || !tasks.empty(); });
        if (stopping) return;
        // The emptied slot stays queued while the task runs unlocked, so Drain waits for it too; a
        // task that calls Drain would wait for itself.
        const std::function<void()> task = std::move(tasks.front());
        lock.unlock();
        Log::Guard(task);
        lock.lock();
        tasks.pop_front();
        changed.notify_all();
    }
}

}  // namespace vandrel
