#pragma once

#include "engine/scene/scene.h"
#include "game/core/open_world_modes.h"

namespace vandrel {

/// The mode switch, the map, the day cycle and the weather. Build it before any activity.
void BuildOpenWorldCore();

/// The object of the mode switch. A component that is simply added to it runs in every mode.
inline Object& OpenWorldRoot() { return Find<OpenWorldModes>()->Owner(); }

/// Adds a component that runs in free roam alone.
template <class T>
T& AddFreeRoamOnly(Object& object = OpenWorldRoot()) {
    T& component = object.Add<T>();
    Find<OpenWorldModes>()->freeRoamOnly.emplace_back(component);
    return component;
}

/// Adds the component that runs a mode.
template <class T>
T& AddModeComponent(OpenWorldModes::Mode mode) {
    T& component = OpenWorldRoot().Add<T>();
    component.SetEnabled(false);
    Find<OpenWorldModes>()->modeComponents[mode] = component;
    return component;
}

}  // namespace vandrel
