/*
 * Drives the sun, the ambient light, the fog and the sky from `phase`, which runs from 0 to 1 over
 * a cycle: day up to `dayShare`, night after it. AdvanceTime derives the time of day and the depth
 * of night from it, and the later steps blend by these, by the region's tint, and by storm and
 * flash. OnUpdate must therefore settle time, storm and lightning before it lights the scene.
 * OnStart keeps the scene's own ambient and fog colours as a base, and OnDisable puts them back.
 */
#include "game/world/open_world_day_cycle.h"

#include "engine/scene/scene.h"
#include "game/core/game_audio.h"
#include "game/core/open_world_modes.h"
#include "game/progress/events_calendar.h"
#include "game/world/open_world_map.h"
#include "game/world/open_world_weather.h"

namespace vandrel {
namespace {

// The timed modes run with a `dayShare` of 1, so this is also the time of day at which their sun
// stops, short of sunset.
constexpr float kLatestTimedPhase = 0.85f;
/// The share of the night over which it falls, and lifts again.
constexpr float kTwilightShare = 0.15f;
constexpr float kSunSweep = 60;  ///< Degrees either side of noon.
/// Where the sun's disc stands at the day's ends, and how far it sinks from there in the twilight; in degrees.
constexpr float kSunsetElevation = 3;
constexpr float kSunDip = 18;
constexpr float kMoonlightPitch = 40;
constexpr float kMoonlightYaw = 160;  ///< From the noon sun's.
constexpr float kMoonElevation = 28;
constexpr float kTintRate = 0.6f;  ///< Per second.

// What a storm leaves of each.
constexpr float kStormSun = 0.6f;
constexpr float kStormAmbient = 0.75f;
constexpr float kStormFog = 0.7f;
constexpr float kStormExposure = 0.7f;
constexpr float kStormStars = 0.15f;
constexpr float kOvercastSeconds = 3;

constexpr Range kFlashGap{6, 14};
constexpr Range kThunderDelay{0.2f, 1.2f};
constexpr float kFlashFadeRate = 5;
// What a flash adds to each.
constexpr float kFlashSun = 1.6f;
constexpr float kFlashAmbient = 0.35f;
constexpr float kFlashExposure = 0.6f;

constexpr float kDayExposure = Sky::kDayExposure;
constexpr float kNightExposure = Sky::kNightExposure;

Color Warmed(Color color, float amount) { return Lerp(color, color * Color{1, 0.7f, 0.45f}, amount); }

}  // namespace

Color OpenWorldDayCycle::RegionMood(std::string_view region) {
    if (region == WorldFlags::kDesert) return {1.06f, 0.97f, 0.86f};
    if (region == WorldFlags::kValley) return {0.94f, 1.04f, 0.95f};
    if (region == WorldFlags::kForest) return {0.88f, 0.98f, 0.92f};
    if (region == WorldFlags::kFrostpeak) return {0.92f, 0.97f, 1.1f};
    return kWhite;
}

void OpenWorldDayCycle::SetTime(float time) {
    // 1.25 becomes 0.25. A NaN would stay in `phase` for good, as each frame adds to the last.
    // startTime is set too, because OnStart falls back on it when `phase` is 0, and a SetTime(0)
    // made before then would be lost.
    startTime = time01 = std::isfinite(time) ? Repeat(time, 1) : 0;
    phase = time01 * dayShare;
}

void OpenWorldDayCycle::SetNight() { phase = Lerp(dayShare, 1, 0.5f); }

Vec3 OpenWorldDayCycle::MoonDirection() const {
    // The moonlight's heading turned round, so that the disc stands where the light comes from.
    // Only the heading agrees: the light falls at 40 degrees and the moon stands at 28.
    return Euler(-kMoonElevation, sunYaw + kMoonlightYaw + 180) * kForward;
}

void OpenWorldDayCycle::OnWake() {
    GameAudio::MoodWanted().Connect(this, [this](MusicMood& mood) { mood.night = night; });
}

void OpenWorldDayCycle::OnStart() {
    instance = this;
    timedMode = OpenWorldModes::IsTimed();
    stormsPossible = !timedMode;
    // With no night left in the cycle, `phase` and the time of day are the same number.
    if (timedMode) dayShare = 1;
    if (!TakeOverSun()) {
        SetEnabled(false);
        return;
    }
    // Must be read before the first OnUpdate, which overwrites both.
    baseAmbient = Environment::Current().ambient;
    baseFog = Environment::Current().fogColor;
    // Above 0, SetTime or SetNight has already chosen the hour.
    if (phase <= 0) phase = startTime * dayShare;

    const auto* weather = Find<OpenWorldWeather>(Inactive::Include);
    if (weather && weather->softParticle) stars.Build(Owner(), *weather->softParticle, MoonDirection(), nightScenery);
}

// The sun that the environment names comes first, and failing that the first directional light
// found. The other directional lights are switched off, or they would go on shining through the
// night.
bool OpenWorldDayCycle::TakeOverSun() {
    sun = Environment::Current().sun;
    for (Light* light : FindAll<Light>()) {
        if (light->kind != Light::Kind::Directional) continue;
        if (!sun) sun = light;
        if (light != sun) light->SetEnabled(false);
    }
    Environment::Current().sun = sun;
    return sun != nullptr;
}

void OpenWorldDayCycle::OnUpdate() {
    AdvanceTime();
    DecideStorm();
    const OpenWorldMap* map = OpenWorldMap::Instance();
    // Eases towards the mood by a share of what is left, about 1 percent a frame at 60 frames per
    // second, so that crossing a border does not switch the colours.
    regionTint = Lerp(regionTint, map ? RegionMood(map->CurrentRegion()) : kWhite, Time::Delta() * kTintRate);
    UpdateLightning();
    UpdateSun();
    UpdateAir();
    UpdateSky();
}

void OpenWorldDayCycle::OnLateUpdate() { stars.Update(night * (StormActive() ? kStormStars : 1)); }

void OpenWorldDayCycle::OnDisable() {
    // Only the instance in charge may restore the scene, not one that never started or was
    // replaced.
    if (instance != this) return;
    instance = nullptr;
    stormyNight = stormsPossible = false;
    // Without a sun OnStart left before it read the base colours, and there is nothing to put
    // back.
    if (!sun) return;
    Environment::Current().ambient = baseAmbient;
    Environment::Current().fogColor = baseFog;
}

void OpenWorldDayCycle::AdvanceTime() {
    phase = Repeat(phase + Time::Delta() / CycleSeconds(), 1);
    if (timedMode) phase = std::min(phase, kLatestTimedPhase);
    time01 = InverseLerp(0, dayShare, phase);
    const float intoNight = InverseLerp(dayShare, 1, phase);
    // Rises and falls over the first and last 15 percent of the night. With a `dayShare` of 0.72,
    // a phase of 0.741 is 0.075 into the night and gives 0.5; full night lasts from 0.762 to
    // 0.958.
    night = Clamp01(std::min(intoNight, 1 - intoNight) / kTwilightShare);
}

void OpenWorldDayCycle::DecideStorm() {
    if (phase < dayShare) {
        stormyNight = false;
        nightIndex.reset();
        return;
    }
    const int cycle = FloorToInt(Time::Now() / CycleSeconds());
    // An empty index equals no cycle, so the first frame of a night goes on to decide, and later
    // frames of that cycle stop here.
    if (cycle == nightIndex) return;
    nightIndex = cycle;
    // The seed depends on the cycle alone, so the same cycle gives the same answer in every
    // session with the same chance.
    stormyNight = EventsCalendar::StormNights() || SeededRandom(cycle * 97 + 13).Chance(stormChance);
}

void OpenWorldDayCycle::UpdateLightning() {
    // The timer stands still without a storm or without rain here. It starts at 0, so the first
    // flash comes at once.
    if (StormActive() && OpenWorldWeather::RainHere()) {
        flashTimer -= Time::Delta();
        if (flashTimer <= 0) {
            flashTimer = Random().In(kFlashGap);
            flash = 1;
            GameAudio::Thunder(Random().In(kThunderDelay));
            Lightning().Emit();
        }
    }
    // Outside the condition, so that a flash still fades when the rain stops. From 1 it takes a
    // fifth of a second.
    flash = std::max(flash - kFlashFadeRate * Time::Delta(), 0.0f);
}

// At a quarter of the day the arc is 0.71: by the default range the sun is 46 degrees high, and 30
// degrees short of its noon heading.
Quat OpenWorldDayCycle::SunRotation() const {
    // From midnight on the sun waits where it will rise, so that it does not jump there at dawn.
    return Euler(sunElevation.At(SunArc()), sunYaw + Lerp(-kSunSweep, kSunSweep, AfterMidnight() ? 0 : time01));
}

void OpenWorldDayCycle::UpdateSun() const {
    sun->Owner().SetRotation(Slerp(SunRotation(), Euler(kMoonlightPitch, sunYaw + kMoonlightYaw), night));
    // Squaring keeps the low sun's colour to the ends of the day: at an arc of 0.5 only a quarter
    // of it is left. The moon's colour takes no tint from the region.
    sun->color = Lerp(Lerp(middayColor, lowSunColor, Square(1 - SunArc())) * regionTint, moonColor, night);
    const float intensity = Lerp(sunIntensity.At(SunArc()), moonIntensity, night);
    // The flash is added after the storm's dimming and keeps its full strength.
    sun->intensity = intensity * (StormActive() ? kStormSun : 1) + kFlashSun * flash;
}

void OpenWorldDayCycle::UpdateAir() const {
    const float warmth = (1 - SunArc()) * lowSunWarmth;
    Color ambient = Lerp(Warmed(baseAmbient, warmth).Shaded(Lerp(0.75f, 1, SunArc())), nightAmbient, night);
    Color fog = Warmed(baseFog, warmth);
    if (StormActive()) {
        ambient = ambient.Shaded(kStormAmbient);
        fog = fog.Shaded(kStormFog);
    }
    Environment& environment = Environment::Current();
    // At full night 40 percent of the region's tint remains. The flash is added with an alpha of
    // 0, so it brightens the colour and leaves its alpha alone.
    environment.ambient =
        ambient * Lerp(regionTint, kWhite, 0.6f * night) + kWhite.WithAlpha(0) * (kFlashAmbient * flash);
    environment.fogColor = Lerp(fog * regionTint, nightFog, night);
}

void OpenWorldDayCycle::UpdateSky() const {
    Sky& sky = Environment::Current().sky;
    sky.exposure =
        (StormActive() ? kStormExposure : 1) * Lerp(kDayExposure, kNightExposure, night) + kFlashExposure * flash;
    sky.atmosphereThickness = Lerp(1, 1.6f, Square(1 - SunArc()) * (1 - night));
    sky.sunSize = Lerp(0.04f, 0.06f, night);
    // The time of day stays at 1 until the cycle wraps, so the hours after midnight need a test of
    // their own.
    sky.morning = AfterMidnight() || time01 < 0.5f;
    // The light stays high enough to see by and swings round to the moon, while the disc goes down where it stood.
    const float dip = (sunElevation.min - kSunsetElevation) * (1 - SunArc()) + kSunDip * night;
    // With the default range the light is 8 degrees high at sunset and the dip is 5, which puts
    // the disc at 3. Full night adds 18 and takes it to 15 below the horizon; at noon the dip is
    // 0. The minus sign turns the way the light travels into the way to the sun.
    sky.toSun = SunRotation() * Euler(-dip, 0) * -kForward;
    sky.overcast = MoveTowards(sky.overcast, StormActive(), Time::Delta() / kOvercastSeconds);
}

}  // namespace vandrel
