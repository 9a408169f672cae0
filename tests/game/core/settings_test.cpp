/*
 * Applies quality, battery and control settings and reads back what they did to cameras, terrains,
 * the frame rate and a creature's input. The settings are global, and later steps within a test
 * build on the earlier ones, so their order matters.
 */
#include "engine/device/services.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "game/core/control_options.h"
#include "game/core/display_settings.h"
#include "game/core/performance_settings.h"
#include "support/fixtures.h"
#include "support/ground.h"
#include "toolkit/creature/creature_kit.h"

namespace vandrel {
namespace {

using SettingsTest = EngineTest;

void Choose(int level) {
    Quality::SetLevel(level);
    PerformanceSettings::Apply(level);
}

TEST_F(SettingsTest, TheFirstLaunchPicksAQualityAndLaterOnesKeepIt) {
    // One low value is enough: 4 cores instead of 8 bring the pick from 3 down to 0, and so does 1
    // in the third place.
    EXPECT_EQ(AutoQuality::Pick(8192, 8, 6), 3);
    EXPECT_EQ(AutoQuality::Pick(8192, 4, 6), 0);
    EXPECT_EQ(AutoQuality::Pick(8192, 8, 1), 0);

    AutoQuality::PickOnFirstLaunch();
    EXPECT_EQ(Logged("[AutoQuality] 4096 MB, 8 cores -> Medium"), 1);
    Preferences::SetInt("Quality", Quality::kLow);
    AutoQuality::PickOnFirstLaunch();
    EXPECT_EQ(Quality::Level(), Quality::kLow);
}

TEST_F(SettingsTest, SwitchingTiersNeverCompounds) {
    const Terrain& terrain = AddGround({}, 64, [](Vec2) { return 0; });
    Camera& camera = Object::Create("Camera").Add<Camera>();
    camera.farPlane = 1000;
    const float treeDistance = terrain.detail.treeDistance;
    // Low is applied twice on purpose. The far plane must come from the original 1000 each time,
    // 1000 * 0.6 = 600; scaling the scaled value would give 360.
    for (const int level : {Quality::kMedium, Quality::kLow, Quality::kLow}) Choose(level);
    EXPECT_FLOAT_EQ(camera.farPlane, 600);
    EXPECT_EQ(terrain.detail.pixelError, 14);
    // Short distances are left alone, and long ones are capped: 0.6 of 5000 would be 3000, but
    // 1500 comes out.
    EXPECT_EQ(PerformanceSettings::Far(300), 300);
    EXPECT_EQ(PerformanceSettings::Far(5000), 1500);

    Choose(Quality::kHigh);
    EXPECT_EQ(camera.farPlane, 1000);
    EXPECT_EQ(terrain.detail.treeDistance, treeDistance);
}

TEST_F(SettingsTest, TheBatterySaverOverridesTheCapAndGivesTheShadowsBack) {
    Choose(Quality::kHigh);
    DisplaySettings::SetFps(120);
    DisplaySettings::SetBatterySaver(true);
    EXPECT_EQ(App::TargetFrameRate(), 30);
    EXPECT_FALSE(Quality::Settings().shadows);

    DisplaySettings::SetBatterySaver(false);
    EXPECT_EQ(App::TargetFrameRate(), 60);
    EXPECT_TRUE(Quality::Settings().shadows);
}

TEST_F(SettingsTest, OneThumbAndTiltAmendTheInput) {
    Creature* dragon = nullptr;
    LoadScene("Rig", [&] {
        dragon = &AddCreature(Object::Create("Dragon"), Side::Friend);
        dragon->Fly();
        dragon->Owner().Add<ControlOptions>();
    });
    ControlOptions::SetOneThumb(true);
    ControlOptions::SetTilt(true);
    // A slight tilt of 0.03 does nothing, -0.285 gives half a turn, and 0.9 stops at the full 1.
    // Forward stays at 0.85 throughout, without any stick being moved.
    for (const auto& [tilt, turn] : {std::pair{0.03f, 0.0f}, {-0.285f, -0.5f}, {0.9f, 1.0f}}) {
        InputFeed::SetAcceleration({tilt, 0, 0});
        Frames(6);
        EXPECT_NEAR(dragon->LastInput().sideways, turn, 1e-4f);
        EXPECT_EQ(dragon->LastInput().forward, 0.85f);
    }
}

}  // namespace
}  // namespace vandrel
