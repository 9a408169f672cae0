#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace vandrel {

/// Runs tasks in order on a thread of its own, which starts with the first. A task that throws is logged.
class Worker {
public:
    Worker() = default;
    Worker(const Worker&) = delete;
    /// Finishes what was posted.
    ~Worker();

    /// From any thread, the worker's own included. An empty task is ignored.
    void Post(std::function<void()> task);
    /// Returns when nothing is left to do.
    void Drain();

private:
    void Work();

    std::mutex mutex;
    std::condition_variable changed;
    /// A task stays at the front until it is done.
    std::deque<std::function<void()>> tasks;
    bool stopping = false;
    std::thread thread;
};

}  // namespace vandrel
