/*
 * A first-in, first-out queue behind one mutex: any thread adds screens, and the taker receives
 * ownership of the oldest.
 */
#include "engine/device/backend/system_screen.h"

#include <deque>
#include <mutex>

namespace vandrel {
namespace {

std::mutex mutex;
std::deque<std::unique_ptr<SystemScreen>> waiting;

}  // namespace

void ShowSystemScreen(std::unique_ptr<SystemScreen> screen) {
    const std::scoped_lock lock(mutex);
    waiting.push_back(std::move(screen));
}

std::unique_ptr<SystemScreen> TakeNextSystemScreen() {
    const std::scoped_lock lock(mutex);
    // Calling front on an empty deque is undefined.
    if (waiting.empty()) return nullptr;
    std::unique_ptr<SystemScreen> next = std::move(waiting.front());
    waiting.pop_front();
    return next;
}

}  // namespace vandrel
