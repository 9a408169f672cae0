#pragma once

#include "engine/scene/scene.h"

namespace vandrel {

/// A list that markers keep themselves in, shared by whoever wants to count them.
template <class Marker>
class RuntimeSet {
public:
    const std::vector<Ref<Marker>>& Items() const { return items; }
    int Count() const { return static_cast<int>(items.size()); }

    void Add(Marker& marker) {
        if (std::ranges::count(items, &marker, &Ref<Marker>::Get) == 0) items.emplace_back(marker);
    }
    void Remove(const Marker& marker) {
        std::erase_if(items, [&](const Ref<Marker>& item) { return item.Id() == marker.Id(); });
    }

private:
    std::vector<Ref<Marker>> items;
};

/// Stands in its set for as long as it is running.
template <class Marker>
class SetMember : public Component {
public:
    std::shared_ptr<RuntimeSet<Marker>> runtimeSet;

private:
    void OnEnable() override {
        if (runtimeSet) runtimeSet->Add(static_cast<Marker&>(*this));
    }
    void OnDisable() override {
        if (runtimeSet) runtimeSet->Remove(static_cast<Marker&>(*this));
    }
};

/// A checkpoint. The scene deactivates its object when it is passed.
class Thing : public SetMember<Thing> {};
/// A star to collect. The scene deactivates its object when it is taken.
class Star : public SetMember<Star> {};

using ThingRuntimeSet = RuntimeSet<Thing>;
using StarsRuntimeSet = RuntimeSet<Star>;

}  // namespace vandrel
