#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace vandrel {

class IObserver {
public:
    virtual ~IObserver() = default;
    virtual void OnNotify() = 0;
};

/// Notifies its observers in the order they were added. It does not keep them alive.
class Subject : public Component {
public:
    /// One that is added twice is notified twice.
    void AddObserver(const std::shared_ptr<IObserver>& observer) { observers.push_back(observer); }
    /// Removes its first occurrence.
    void RemoveObersver(const IObserver& observer);
    void NotifyObservers() const;
    /// For scenes to wire a pick-up to.
    void OnPointCollected() const { NotifyObservers(); }

private:
    std::vector<std::weak_ptr<IObserver>> observers;
};

}  // namespace vandrel
