#include "content/scenes/open_world/open_world_core.h"

#include "content/art/effects/effect_materials.h"
#include "content/art/effects/night_scenery.h"
#include "game/world/open_world_day_cycle.h"
#include "game/world/open_world_map.h"
#include "game/world/open_world_weather.h"

namespace vandrel {
namespace {

constexpr float kMarkerSize = 13;

void AddMap(Object& root) {
    auto& map = root.Add<OpenWorldMap>();
    map.markerTemplate = Object::CreateTemplate("Map Marker").Add<RadarMarker>();
    map.markerTemplate->settings.size = kMarkerSize;
    map.campIcon = FindSprite("marker_camp");
    map.raceIcon = FindSprite("marker_flag");
    map.secretIcon = FindSprite("marker_star");
    map.genericIcon = FindSprite("marker_pin");
}

void AddSkyAndWeather(Object& root) {
    Object& sky = root.CreateChild("Day Cycle");
    auto& cycle = sky.Add<OpenWorldDayCycle>();
    cycle.nightScenery = BuildNightScenery(sky, cycle.MoonDirection(), NightSky::kRadius);

    auto& weather = root.CreateChild("Weather").Add<OpenWorldWeather>();
    weather.softParticle = EffectMaterial("Particle");
    weather.dustParticle = EffectMaterial("Particle");
}

}  // namespace

void BuildOpenWorldCore() {
    Object& root = Object::Create("Open World");
    root.Add<OpenWorldModes>();
    AddMap(root);
    AddSkyAndWeather(root);
}

}  // namespace vandrel
