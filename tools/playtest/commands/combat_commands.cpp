/*
 * Adds the commands that start an open-world event or encounter on demand. Each handler turns its
 * word into the matching kind and passes it to the running activity, which InFreeRoam looks up.
 */
#include "game/world/combat/open_world_encounters.h"
#include "game/world/combat/open_world_events.h"
#include "playtest/driver.h"
#include "playtest/pilot.h"

namespace vandrel {
namespace {

template <class T>
T& InFreeRoam() {
    T* activity = Find<T>();
    // An activity that exists but is disabled counts as absent, so nothing is started outside free
    // roam.
    if (!activity || !activity->IsEnabled()) throw PlaytestFailure("This needs the open world in free roam");
    return *activity;
}

void StartEvent(CommandCall call) {
    // The words follow the order of Kind; a new kind needs its word at the same place.
    const auto kind = static_cast<OpenWorldEvents::Kind>(call.arguments.OneOf({"thief", "meteors", "storm"}));
    InFreeRoam<OpenWorldEvents>().StartEvent(kind);
}

void StartEncounter(CommandCall call) {
    const auto kind = static_cast<OpenWorldEncounters::Kind>(call.arguments.OneOf({"wounded", "ambush", "hatchling"}));
    InFreeRoam<OpenWorldEncounters>().Begin(kind, Pilot::Dragon());
}

}  // namespace

void AddCombatCommands(Driver& driver) {
    driver.Add("event thief|meteors|storm", StartEvent);
    driver.Add("encounter wounded|ambush|hatchling", StartEncounter);
}

}  // namespace vandrel
