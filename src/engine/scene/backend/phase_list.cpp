/*
 * Calls one callback on each running component in a sorted list. Add puts components aside and Run
 * merges them in before it starts, so callbacks may add more without disturbing the loop.
 */
#include "engine/scene/backend/phase_list.h"

#include <algorithm>

#include "engine/device/log.h"

namespace vandrel {

void PhaseList::Add(Component& component) {
    // The bit stays set while an entry exists, so a component that stops and runs again between
    // two Runs is not listed twice.
    if (!(component.componentType->hooks & hook) || (component.lifeCycle.listedPhases & hook)) return;
    component.lifeCycle.listedPhases |= hook;
    newcomers.push_back({component.componentType->order, component.lifeCycle.serial, component});
}

void PhaseList::Run() {
    MergeNewcomers();
    bool anyStopped = false;
    for (const Entry& entry : entries) {
        Component* component = entry.component;
        if (component && component->lifeCycle.running) {
            Log::Guard([&] { (component->*callback)(); });
        } else {
            anyStopped = true;
        }
    }
    if (anyStopped) DropStopped();
}

void PhaseList::MergeNewcomers() {
    if (newcomers.empty()) return;
    std::sort(newcomers.begin(), newcomers.end());
    const auto firstNew = entries.insert(entries.end(), newcomers.begin(), newcomers.end());
    // Both halves are sorted, so a merge is enough: order 0 with serial 9 goes before order 5 with
    // serial 2.
    std::inplace_merge(entries.begin(), firstNew, entries.end());
    newcomers.clear();
}

void PhaseList::DropStopped() {
    std::erase_if(entries, [this](const Entry& entry) {
        Component* component = entry.component;
        if (component && component->lifeCycle.running) return false;
        // Lets Add list the component again later.
        if (component) component->lifeCycle.listedPhases &= ~hook;
        return true;
    });
}

}  // namespace vandrel
