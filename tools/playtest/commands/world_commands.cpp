/*
 * Adds commands for the open world's time of day, storms and waypoint, and adds region, weather
 * and night to the "state" report. Commands that need a world service get it through Required,
 * which throws when it is missing, while the report passes over missing services.
 */
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_day_cycle.h"
#include "game/world/open_world_map.h"
#include "game/world/open_world_weather.h"
#include "playtest/driver.h"

namespace vandrel {
namespace {

template <class T>
T& Required() {
    T* service = T::Instance();
    if (!service) throw PlaytestFailure("This needs the open world");
    return *service;
}

void ReportWorld(Json& state) {
    // The keys are left out when their service is absent, so a reader must not count on them
    // outside the open world.
    if (const auto* map = OpenWorldMap::Instance()) state.Set("region", map->CurrentRegion());
    if (const auto* weather = Find<OpenWorldWeather>()) state.Set("weather", weather->CurrentWeather());
    if (const auto* cycle = OpenWorldDayCycle::Instance()) state.Set("night", ToJson(cycle->Night()));
}

void SetDayTime(CommandCall call) {
    auto& cycle = Required<OpenWorldDayCycle>();
    if (call.arguments.Accept("night")) {
        cycle.SetNight();
    } else {
        cycle.SetTime(call.arguments.Number());
    }
    call.game.Frames();
}

// Sets a flag shared by the whole program, which needs no open world to be there. "off" is index 0
// and "on" is 1.
void ForceStorm(CommandCall call) { StormState::ForceStorm = call.arguments.OneOf({"off", "on"}) == 1; }

void SetWaypoint(CommandCall call) {
    // The two numbers are X and Z on the ground; FromXZ turns them into a point in space.
    const Vec2 place{call.arguments.Number(), call.arguments.Number()};
    Required<OpenWorldAtlas>().SetWaypoint(FromXZ(place), "");
}

}  // namespace

void AddWorldCommands(Driver& driver) {
    driver.stateReporters.push_back(ReportWorld);
    driver.Add("daytime SHARE|night", SetDayTime);
    driver.Add("storm on|off", ForceStorm);
    driver.Add("waypoint X Z", SetWaypoint);
}

}  // namespace vandrel
