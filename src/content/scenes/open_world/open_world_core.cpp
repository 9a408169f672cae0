#include "content/scenes/open_world/open_world_core.h"

#include "content/art/effects/effect_materials.h"
#include "content/art/effects/night_scenery.h"
#include "game/world/open_world_day_cycle.h"
#include "game/world/open_world_map.h"
#include "game/world/open_world_weather.h"

namespace vandrel {
namespace {

constexpr float kMarkerSize = 17;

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
    // Low light is kept strong and off the ground, so that the land reads at every hour.
    cycle.sunElevation.min = 14;
    cycle.sunIntensity = {1.1f, 1.05f};
    cycle.moonIntensity = 1.1f;
    cycle.nightAmbient = {0.3f, 0.33f, 0.47f};
    cycle.nightFog = Color::Hex(0x22306a);
    cycle.nightScenery = BuildNightScenery(sky, cycle.MoonDirection(), NightSky::kRadius);

    auto& weather = root.CreateChild("Weather").Add<OpenWorldWeather>();
    // Close and large enough to be seen at the speed of flight.
    weather.areaSize = 46;
    weather.moteScale = 2.5f;
    weather.softParticle = EffectMaterial("Particle");
    // Makes up for the soft edge, which is most of a raindrop.
    weather.softParticle->color.a = 2;
    weather.dustParticle = EffectMaterial("Smoke");
}

}  // namespace

void BuildOpenWorldCore() {
    Object& root = Object::Create("Open World");
    root.Add<OpenWorldModes>();
    AddMap(root);
    AddSkyAndWeather(root);
}

}  // namespace vandrel
