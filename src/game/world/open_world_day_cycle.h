#pragma once

#include <optional>
#include <string_view>

#include "engine/render/lighting.h"
#include "game/core/storm_state.h"
#include "game/world/night_sky.h"

namespace vandrel {

/// Day and night: turns the scene's light into sun and moon, colours the air by the hour and the region, and decides
/// which nights storm. The timed modes keep the day. See StormState for the storm's flags and its lightning.
class OpenWorldDayCycle : public Component, public StormState {
public:
    /// Null before its first frame, and while it is disabled.
    static OpenWorldDayCycle* Instance() { return instance; }
    /// What a region's light is multiplied by.
    static Color RegionMood(std::string_view region);

    float cycleMinutes = 16;
    float dayShare = 0.72f;
    float startTime = 0.25f;    ///< 0 is sunrise and 1 sunset.
    Range sunElevation{8, 62};  ///< Degrees, at the day's ends and at noon.
    float sunYaw = 205;         ///< The way the light shines at noon.
    Color middayColor{1, 0.96f, 0.9f};
    Color lowSunColor{1, 0.55f, 0.25f};
    Range sunIntensity{0.6f, 1.3f};  ///< At the day's ends and at noon.
    float lowSunWarmth = 0.45f;      ///< How much a low sun warms the shade and the fog.
    Color moonColor{0.55f, 0.65f, 1};
    float moonIntensity = 0.5f;
    Color nightAmbient{0.24f, 0.27f, 0.42f};
    Color nightFog{0.06f, 0.08f, 0.16f};
    float stormChance = 0.35f;
    /// Optional, and inactive: more for the night sky, which turns and fades with the stars.
    Ref<Object> nightScenery;

    /// 0 by night.
    float SunHeight01() const { return phase < dayShare ? SunArc() : 0; }
    /// 0 by day, 1 in full night.
    float Night() const { return night; }
    bool IsNight() const { return night > 0.5f; }
    /// 0 at sunrise, and 1 from sunset on.
    float TimeOfDay() const { return time01; }
    /// Jumps to a time of day; only the fraction counts.
    void SetTime(float time);
    /// Jumps to midnight.
    void SetNight();
    /// The way from the ground to the moon.
    Vec3 MoonDirection() const;

    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    /// The stars follow the camera after it has moved.
    static constexpr int kOrder = 900;

private:
    float CycleSeconds() const { return std::max(cycleMinutes * 60, 1.0f); }
    float SunArc() const { return Clamp01(std::sin(kPi * time01)); }
    bool AfterMidnight() const { return phase > Lerp(dayShare, 1, 0.5f); }
    Quat SunRotation() const;
    bool TakeOverSun();
    void AdvanceTime();
    void DecideStorm();
    void UpdateLightning();
    void UpdateSun() const;
    void UpdateAir() const;
    void UpdateSky() const;

    static inline Ref<OpenWorldDayCycle> instance;

    Ref<Light> sun;
    Color baseAmbient;
    Color baseFog;
    NightSky stars;
    bool timedMode = false;
    float phase = 0;  ///< 0..1 through the whole cycle.
    float time01 = 0;
    float night = 0;
    /// The cycle for which this night's storm was decided.
    std::optional<int> nightIndex;
    float flashTimer = 0;
    float flash = 0;
    Color regionTint = kWhite;
};

}  // namespace vandrel
