/*
 * Caps the frame rate from stored settings and, with the battery saver on, lowers quality below
 * what the current level gives. Boot starts a runner at once and after each scene load; it applies
 * the settings a frame later and removes itself.
 */
#include "game/core/display_settings.h"

#include "engine/device/preferences.h"
#include "engine/device/services.h"
#include "engine/render/quality.h"
#include "engine/scene/scene.h"
#include "game/core/performance_settings.h"

namespace vandrel::DisplaySettings {
namespace {

constexpr int kThriftyFps = 30;
constexpr int kSmoothFps = 60;
constexpr float kBatteryLodBias = 0.6f;

// 59 gives 30, and 60 or more gives 60, for stored values as well as new ones.
int NearestCap(int framesPerSecond) { return framesPerSecond < kSmoothFps ? kThriftyFps : kSmoothFps; }

/// Waits until the scene has set its quality level, which would undo the battery saver.
class Runner : public Component {
    void OnStart() override { Run(ApplySoon()); }

    Routine ApplySoon() {
        co_await NextFrame();
        Apply();
        Owner().Destroy();
    }
};

void StartRunner() { Object::Create("Display Settings").Add<Runner>(); }

}  // namespace

int Fps() { return NearestCap(Preferences::GetInt(FpsKey, kThriftyFps)); }

void SetFps(int framesPerSecond) {
    Preferences::StoreInt(FpsKey, NearestCap(framesPerSecond));
    Apply();
}

bool BatterySaver() { return Preferences::GetFlag(BatteryKey); }

void SetBatterySaver(bool on) {
    Preferences::StoreFlag(BatteryKey, on);
    if (!on) {
        // Setting the same level again brings back the shadows and detail that the saver took,
        // since Apply only lowers them.
        Quality::SetLevel(Quality::Level());
        PerformanceSettings::Apply(Quality::Level());
    }
    Apply();
}

void Apply() {
    App::SetVerticalSync(false);
    App::SetTargetFrameRate(BatterySaver() ? kThriftyFps : Fps());
    if (!BatterySaver()) return;
    QualitySettings& quality = Quality::Settings();
    quality.shadows = false;
    quality.lodBias = std::min(quality.lodBias, kBatteryLodBias);
}

void Boot() {
    Scenes::Loaded().Connect([](const std::string&) { StartRunner(); });
    StartRunner();
}

}  // namespace vandrel::DisplaySettings
