#include "game/core/subject.h"

#include <algorithm>

namespace vandrel {

void Subject::RemoveObersver(const IObserver& observer) {
    const auto first = std::ranges::find(observers, &observer, [](const auto& held) { return held.lock().get(); });
    if (first != observers.end()) observers.erase(first);
}

void Subject::NotifyObservers() const {
    // A copy, because an observer may add or remove observers.
    for (const auto& held : std::vector(observers)) {
        if (const auto observer = held.lock()) observer->OnNotify();
    }
}

}  // namespace vandrel
