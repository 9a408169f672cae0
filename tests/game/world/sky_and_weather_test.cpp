/*
 * Drives the day cycle and the regional weather in a small world and reads the results back
 * through the sun, Environment and StormState. The fixture builds the three objects and counts
 * lightning flashes; a test then sets the hour, a storm or a place, runs frames and compares.
 * ForceStorm, ForceSnow, the clock and the chosen mode are shared statics, so they are set before
 * the frames that should see them.
 */
#include "game/core/open_world_modes.h"
#include "game/world/open_world_day_cycle.h"
#include "game/world/open_world_weather.h"
#include "support/small_world.h"

namespace vandrel {
namespace {

class SkyAndWeatherTest : public SmallWorldTest {
protected:
    SkyAndWeatherTest() {
        weather.softParticle = Material{};
        // The constructor body runs after the member initialisers below, so cycle already exists
        // when it is handed to Connect.
        StormState::Lightning().Connect(&cycle, [this] { ++flashes; });
    }

    Light& sun = Object::Create("Sun").Add<Light>();
    OpenWorldDayCycle& cycle = Object::Create("Day Cycle").Add<OpenWorldDayCycle>();
    OpenWorldWeather& weather = Object::Create("Weather").Add<OpenWorldWeather>();
    int flashes = 0;
};

TEST_F(SkyAndWeatherTest, TheLightNeverJumpsAndStarsShowOnlyByNight) {
    cycle.cycleMinutes = 1;
    cycle.stormChance = 0;
    Frames(2);
    const Object& stars = *cycle.Owner().FindChild("Night Sky (stars)");
    int nightFrames = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        const Quat before = sun.Owner().Rotation();
        Frames();
        ASSERT_LT(Angle(before, sun.Owner().Rotation()), 2) << frame;
        // Two one-way rules: no stars while Night() is zero, and stars whenever IsNight() holds.
        // Between the two, either state is accepted.
        ASSERT_FALSE(cycle.Night() == 0 && stars.IsActive());
        ASSERT_FALSE(cycle.IsNight() && !stars.IsActive());
        nightFrames += cycle.IsNight();
    }
    // 3600 frames make one minute at 60 a second, which is one whole cycle here. The product is
    // 856.8, so 854 to 859 night frames pass.
    EXPECT_NEAR(nightFrames, 3600 * 0.28 * 0.85, 3);
    EXPECT_EQ(stars.Get<ParticleSystem>()->Particles().size(), 701u);
}

TEST_F(SkyAndWeatherTest, SetsTheHourAndGivesTheAirBackWhenDisabled) {
    const Color ambient = Environment::Current().ambient;
    cycle.SetTime(1.5f);
    Frames(2);
    EXPECT_NEAR(sun.intensity, 1.3f, 0.01f);
    EXPECT_NEAR(PitchOf(sun.Owner().Forward()), 62, 0.1f);
    StormState::ForceStorm = true;
    cycle.SetNight();
    Frames();
    EXPECT_EQ(Environment::Current().fogColor.b, cycle.nightFog.b);

    cycle.SetEnabled(false);
    EXPECT_EQ(Environment::Current().ambient, ambient);
    // The test has not cleared ForceStorm, so it is the disabling that ends the storm.
    EXPECT_FALSE(StormState::StormActive());
}

TEST_F(SkyAndWeatherTest, EveryFridayNightStormsEvenTwoInOneCycle) {
    Clock::Set(DateTime::Of(2026, 3, 13, 12));
    // With chance ruled out, the storms below must come from the Friday set above.
    cycle.stormChance = 0;
    for (int night = 0; night < 2; ++night) {
        cycle.SetNight();
        Frames(2);
        EXPECT_TRUE(StormState::Storm());
        cycle.SetTime(0.5f);
        Frames();
        EXPECT_FALSE(StormState::Storm());
    }
}

TEST_F(SkyAndWeatherTest, TimedModesKeepTheDay) {
    OpenWorldModes::Select(OpenWorldModes::Mode::Arena);
    Object::Create("Modes").Add<OpenWorldModes>();
    StormState::ForceStorm = true;
    // A cycle of 0.05 minutes lasts three seconds, so five seconds would carry the hour far from
    // 0.85 if it ran.
    cycle.cycleMinutes = 0.05f;
    Seconds(5);
    EXPECT_FLOAT_EQ(cycle.TimeOfDay(), 0.85f);
    EXPECT_EQ(weather.CurrentWeather(), "Sand");
    EXPECT_EQ(flashes, 0);
}

TEST_F(SkyAndWeatherTest, EachRegionHasItsWeatherAndLightningNeedsRain) {
    struct Case {
        Vec3 place;
        bool storm, forceSnow;
        const char* weather;
        float fog;
    };
    const Case cases[] = {{kInDesert, false, false, "Sand", 1.3f}, {kInValley, false, false, "Pollen", 1},
                          {kInForest, false, false, "Leaves", 1},  {kInFrostpeak, true, false, "Snow", 1.8f},
                          {kInDesert, true, true, "Snow", 1.8f},   {kInForest, true, false, "Rain", 1.6f}};
    for (const Case& row : cases) {
        // Checked at the head of a pass, this covers the rows before it, including storms with
        // snow. Rain is the last row, so its flashes are counted after the loop.
        EXPECT_EQ(flashes, 0);
        OpenWorldWeather::ForceSnow = row.forceSnow;
        GoTo(row.place);
        StormState::ForceStorm = row.storm;
        Seconds(15);
        EXPECT_EQ(weather.CurrentWeather(), row.weather);
        EXPECT_NEAR(Environment::Current().fogDensity, row.fog, 0.01f);
        const Bounds fall = weather.Owner().GetBelow<ParticleSystem>()->WorldBounds();
        EXPECT_LT(FlatDistance(fall.Center(), row.place), 60);
        EXPECT_LT(fall.min.y, row.place.y + 5) << row.weather << " never comes down to her";
    }
    EXPECT_GE(flashes, 2);
    weather.SetEnabled(false);
    EXPECT_EQ(Environment::Current().fogDensity, 1);
}

}  // namespace
}  // namespace vandrel
