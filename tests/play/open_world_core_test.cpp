/*
 * Flies the dragon through the open world and checks discovery pay, map fog, waypoints, the day
 * cycle and how the night looks. Persistence is tested by playing a first session in EarlierRun
 * and then entering the world again, so what the later session sees comes from storage. The other
 * tests put the shared atlas or day cycle into a chosen state and let frames pass before they
 * look, since the world reacts on its own updates. Visit teleports; the waypoint test flies.
 */
#include "engine/gui/canvas.h"
#include "engine/render/camera.h"
#include "game/core/wallet.h"
#include "game/world/open_world_atlas.h"
#include "game/world/open_world_day_cycle.h"
#include "game/world/open_world_map.h"
#include "game/world/open_world_weather.h"
#include "playtest/pilot.h"
#include "support/fixtures.h"
#include "toolkit/touch/touch_control.h"

namespace vandrel {
namespace {

constexpr Vec3 kOverValley{250, 330, 1500};
constexpr Vec3 kOverForest{750, 330, 1400};
constexpr Vec3 kOverFrostpeak{1150, 400, 150};

class OpenWorldCorePlay : public PlayTest {
protected:
    void EnterWorld() {
        Start("OpenWorld");
        Seconds(0.5);
    }
    /// Returns the coins that it paid.
    int Visit(Vec3 place) {
        // The purse is read on both sides of the teleport, so coins carried over from an earlier
        // session don't count. The wait gives the world time to notice the arrival and pay.
        const int coins = Wallet::Coins();
        Pilot::Dragon().Teleport(place);
        Seconds(0.6);
        return Wallet::Coins() - coins;
    }
    static OpenWorldAtlas& Atlas() { return *OpenWorldAtlas::Instance(); }
};

TEST_F(OpenWorldCorePlay, EachDiscoveryPaysOnceAcrossRestarts) {
    EarlierRun(
        [&] {
            EnterWorld();
            EXPECT_TRUE(Shows("Discovered: Sunscorch Desert"));
            EXPECT_EQ(Visit(kOverValley), 150);
        },
        Ending::Killed);
    EnterWorld();
    // The killed session already paid for the valley, so this visit is worth 0 although the
    // process is new.
    EXPECT_EQ(Visit(kOverValley), 0);
    EXPECT_EQ(Visit(kOverForest), 150);
    EXPECT_EQ(Visit(kOverFrostpeak), 150);
    EXPECT_EQ(Visit(kOverForest), 0);
    // Four regions: the desert discovered on entering, then valley, forest and Frostpeak.
    EXPECT_EQ(OpenWorldMap::Instance()->RegionsDiscovered(), 4);
}

TEST_F(OpenWorldCorePlay, FogSurvivesASuspendAQuitAndLeavingTheScene) {
    EarlierRun(
        [&] {
            EnterWorld();
            Visit(kOverValley);
            // A kill leaves no later chance to save, so the valley has to be in storage once the
            // suspend is done.
            Suspend();
        },
        Ending::Killed);
    EarlierRun([&] {
        EnterWorld();
        Visit(kOverForest);
    });
    EnterWorld();
    EXPECT_FALSE(Atlas().Explored(kOverFrostpeak));
    Visit(kOverFrostpeak);
    // Entering again in the same session rebuilds the scene, which tests the third way of losing
    // fog after the suspend and the quit.
    EnterWorld();
    for (const Vec3& place : {kOverValley, kOverForest, kOverFrostpeak}) EXPECT_TRUE(Atlas().Explored(place));
    // No session went here. Without this check an atlas that reports everything as explored would
    // pass.
    EXPECT_FALSE(Atlas().Explored({900, 0, 1700}));
}

TEST_F(OpenWorldCorePlay, AWaypointIsKeptFollowedAndCleared) {
    EarlierRun([&] {
        EnterWorld();
        Atlas().SetWaypoint({400, 0, 640}, "Trail");
    });
    EnterWorld();
    EXPECT_EQ(Atlas().WaypointLabel(), "Trail");
    // The reference is held across the flight, so arriving may switch the beam off but must not
    // destroy it.
    const auto& beam = *FindObject("Waypoint Beam")->Get<LineRenderer>();
    EXPECT_TRUE(beam.IsEnabled());
    EXPECT_NE(FindObject("Objective Marker"), nullptr);

    Pilot(*this).FlyTo(Atlas().Waypoint() + kUp * 40.0f, 30, 15);
    EXPECT_TRUE(Shows("Waypoint reached"));
    EXPECT_FALSE(beam.IsEnabled());
    EXPECT_FALSE(Preferences::Has("OW_Waypoint_X"));
}

TEST_F(OpenWorldCorePlay, TheMarkerOnTheEdgeKeepsClearOfTheControls) {
    EnterWorld();
    const Vec3 home = Pilot::Dragon().Position();
    const float yaw = Pilot::Dragon().Yaw();
    for (int step = 0; step < 16; ++step) {
        // Sixteen steps of 22.5 degrees carry the waypoint once round the dragon: step 0 lies
        // straight behind her, step 8 at yaw + 360, dead ahead. It stays 400 away and 60 below.
        Atlas().SetWaypoint(home + YawDirection(yaw + 180 + step * 22.5f) * 400.0f + kUp * -60.0f, "Edge");
        Frames(3);
        const Object& marker = *FindObject("Objective Marker");
        ASSERT_TRUE(marker.IsActiveInTree()) << step;
        const Box2 box = RectOf(marker).ScreenBox();
        for (const Box2& control : ShownControlBoxes()) {
            EXPECT_FALSE(box.Overlaps(control))
                << step << ": " << box.min.x << " " << box.min.y << " over " << control.min.x << " " << control.min.y;
        }
    }
}

TEST_F(OpenWorldCorePlay, AFridayNightStorms) {
    // 13 March 2026 is a Friday. The clock is set before the world loads, so the world starts on
    // that date.
    Clock::Set(DateTime::Of(2026, 3, 13, 20));
    EnterWorld();
    OpenWorldDayCycle& cycle = *OpenWorldDayCycle::Instance();
    // With no chance of a random storm, the lightning has to come from the date.
    cycle.stormChance = 0;
    cycle.SetTime(0.999f);
    int flashes = 0;
    StormState::Lightning().Connect(&cycle, [&] { ++flashes; });
    Until([&] { return flashes == 2; }, 16, "lightning");
    EXPECT_EQ(Find<OpenWorldWeather>()->CurrentWeather(), "Rain");
}

TEST_F(OpenWorldCorePlay, SandAndWarmAirDimAtNight) {
    EnterWorld();
    OpenWorldDayCycle& cycle = *OpenWorldDayCycle::Instance();
    cycle.stormChance = 0;
    const auto brightness = [&](const char* name) {
        const ParticleSystem& system = *FindObject(name)->Get<ParticleSystem>();
        // A system without a tint of its own shows its material's colour, so that is the fallback.
        return system.tint.value_or(system.material.color).r;
    };
    for (const char* name : {"Thermal", "Weather (runtime)"}) {
        cycle.SetTime(0.5f);
        Frames(2);
        const float byDay = brightness(name);
        cycle.SetNight();
        Frames(2);
        // Makes the next comparison mean something: with 0.95 by day, the night value must fall
        // below 0.475, which a system that was dark all along could not prove.
        EXPECT_GT(byDay, 0.9f) << name;
        EXPECT_LT(brightness(name), 0.5f * byDay) << name;
    }
}

TEST_F(OpenWorldCorePlay, StarsShowThroughFogAndAShortView) {
    EnterWorld();
    OpenWorldDayCycle::Instance()->stormChance = 0;
    OpenWorldDayCycle::Instance()->SetNight();
    Frames(2);
    // Bright interface pixels would otherwise be counted as stars below.
    for (Canvas* canvas : FindAll<Canvas>()) canvas->SetEnabled(false);
    // The short view and the dense fog would swallow anything drawn as a distant object; the stars
    // must show regardless.
    Camera::Main()->farPlane = 200;
    Environment::Current().fogDensity = 10;
    SetFreeCamera(FreeCamera{Camera::Main()->Position(), -60, 0});
    EXPECT_GT(std::ranges::count_if(Capture().pixels, [](Color32 pixel) { return pixel.r > 140; }), 100);
}

}  // namespace
}  // namespace vandrel
