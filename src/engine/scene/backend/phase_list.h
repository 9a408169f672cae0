#pragma once

#include <vector>

#include "engine/scene/component_type.h"

namespace vandrel {

/// The running components that override one per-frame callback, by order and then by age.
class PhaseList {
public:
    PhaseList(ComponentType::Hook phaseHook, void (Component::*phaseCallback)())
        : hook(phaseHook), callback(phaseCallback) {}

    /// From the next Run on. A component that stops running drops out by itself.
    void Add(Component& component);
    void Run();

private:
    struct Entry {
        int order;
        std::uint64_t serial;
        Ref<Component> component;

        bool operator<(const Entry& other) const {
            return order != other.order ? order < other.order : serial < other.serial;
        }
    };

    void MergeNewcomers();
    void DropStopped();

    ComponentType::Hook hook;
    void (Component::*callback)();
    std::vector<Entry> entries;
    std::vector<Entry> newcomers;
};

}  // namespace vandrel
