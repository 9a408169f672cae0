/*
 * Checks particle systems, lines and trails in two ways. Tests on ParticlesTest let time pass with
 * Seconds and read the live particles, while those on GraphicsTest draw and read pixels. The drawn
 * systems have a rate of 0 and are filled by Emit, so what should be in the picture is known
 * exactly.
 */
#include "engine/render/particles.h"

#include "engine/render/graphics.h"
#include "support/graphics.h"

namespace vandrel {
namespace {

using ParticlesTest = EngineTest;

ParticleSystem& AddSystem(ParticleSettings settings, Object* parent = nullptr) {
    return Object::Create("Particles", parent).Add<ParticleSystem>(std::move(settings), Material{});
}

TEST_F(ParticlesTest, EmitsByRateAndBurstUpToItsLimit) {
    // The counts fit a cycle of one second: without looping it gives 20 + 5 = 25, and with looping
    // two bursts of 7 fall within 1.5 s. A lifetime of 0.5 s leaves 20 * 0.5 = 10 alive, and a
    // prewarmed system already has its full 10 * 4 = 40.
    const struct {
        ParticleSettings settings;
        int afterOneAndAHalfSeconds;
    } cases[] = {
        {{.rate = 20, .lifetime = 9}, 30},
        {{.rate = 20, .lifetime = 0.5f}, 10},
        {{.loop = false, .rate = 20, .burst = 5, .lifetime = 9}, 25},
        {{.rate = 0, .burst = 7, .lifetime = 9}, 14},
        {{.prewarm = true, .rate = 10, .lifetime = 4}, 40},
        {{.maxParticles = 12, .rate = 500, .lifetime = 9}, 12},
        {{.playOnEnable = false}, 0},
    };
    for (const auto& [settings, expected] : cases) {
        const ParticleSystem& system = AddSystem(settings);
        Seconds(1.5);
        EXPECT_NEAR(system.Particles().size(), expected, 1);
    }
}

TEST_F(ParticlesTest, PausesAndStopsWithItsChildrenAndGoesWhenDone) {
    // Held by a Ref because the system destroys itself, after which the Ref tests false.
    const Ref<ParticleSystem> system = AddSystem({.destroyWhenDone = true, .speed = 10});
    const ParticleSystem& child = AddSystem({.speed = 10}, &system->Owner());
    system->Owner().SetPose({0, 5, 0}, YawRotation(90));
    Seconds(0.5);
    system->Pause();
    const Particle oldest = child.Particles().front();
    // Turned by 90 degrees, the pair sends its particles along +x at 10 m/s, from a height of 5 m.
    EXPECT_LT(Distance(oldest.position, {10 * oldest.age, 5, 0}), 1e-3f);
    Seconds(2);
    EXPECT_EQ(child.Particles().front().position, oldest.position);

    // Stopping ends the emission only: particles already out live on, and the system goes once
    // they have died.
    system->Stop();
    Seconds(0.3);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(child.IsAlive());
    Seconds(1);
    EXPECT_FALSE(system);
}

TEST_F(GraphicsTest, ParticlesLinesAndTrailsBlend) {
    Material glow = Plain(kRed);
    glow.blend = Material::Blend::Additive;
    Place<ParticleSystem>(Vec3(), ParticleSettings{.rate = 0}, glow).Emit({.position = {0, 0, 9}, .size = 3});
    auto& line = Place<LineRenderer>({});
    line.points = {{-5, 0, 10}, {5, 0, 10}};
    line.material = Plain(kGreen);
    auto& trail = Place<TrailRenderer>({-5, 3, 10});
    trail.material = Plain(kBlue);
    Frames();
    // One frame has passed with the trail at x = -5 and the next sees it at x = 5, so it stretches
    // across (0, 3, 10).
    trail.Owner().Move({10, 0, 0});
    Frames();

    // Red added to the green line behind it gives yellow.
    EXPECT_EQ(PixelAt({0, 0, 10}), Pack({1, 1, 0}));
    EXPECT_GT(PixelAt({0, 3, 10}).b, 240);
    Seconds(1.1);
    EXPECT_EQ(PixelAt({0, 3, 10}), Pack(kBlack));
}

TEST_F(GraphicsTest, LinesFadeAsTheEyeComesWithinTheirReach) {
    // Added to black, the red that is read is the share kept times 255: 4.5 of 20 m gives 0.225 *
    // 255 = 57.
    Material glow = Plain(kRed);
    glow.blend = Material::Blend::Additive;
    auto& line = Place<LineRenderer>({});
    line.material = glow;
    const auto redAt = [&](float distance, float fadeWithin) {
        line.points = {{-50, 0, distance}, {50, 0, distance}};
        line.fadeWithin = fadeWithin;
        Frames();
        return PixelAt({0, 0, distance}).r;
    };
    const struct {
        float distance, fadeWithin;
        int red;
        // Its box, a metre wide, comes half a metre nearer than the line: 9.5 of 20 m keeps 47.5 % of it.
    } cases[] = {{10, 0, 255}, {30, 20, 255}, {10, 20, 121}, {5, 20, 57}};
    for (const auto& [distance, fadeWithin, red] : cases) {
        EXPECT_NEAR(redAt(distance, fadeWithin), red, 3) << distance << " m, fading within " << fadeWithin;
    }
}

TEST_F(GraphicsTest, ParticlesAreDrawnWithinTheirDrawDistanceAlone) {
    auto& sparks = Place<ParticleSystem>(Vec3(), ParticleSettings{.rate = 0, .drawDistance = 20}, Plain(kRed));
    const auto sparkAt = [&](float distance) {
        // An earlier spark left alive would stretch the box and so change its distance.
        sparks.Clear();
        sparks.Emit({.position = {0, 0, distance}, .size = 2});
        return PixelAt({0, 0, distance});
    };
    // Its box comes 1.5 m nearer than the spark.
    EXPECT_NE(sparkAt(21), Pack(kBlack));
    EXPECT_EQ(sparkAt(22), Pack(kBlack));
}

TEST_F(GraphicsTest, ParticlesWhollyOffThePictureAreLeftOut) {
    auto& sparks = Place<ParticleSystem>(Vec3(), ParticleSettings{.rate = 0}, Plain(kRed));
    // At 10 m the picture reaches 10.3 m to either side and 5.8 m up and down.
    for (const Vec3& place : {Vec3(0, 0, 10), Vec3(14, 0, 10), Vec3(0, -9, 10), Vec3(-3, 0, -10)}) {
        sparks.Emit({.position = place, .size = 1});
    }
    // Its middle is off the picture, but its edge reaches into it.
    sparks.Emit({.position = {10.6f, 0, 10}, .size = 1.5f});
    Frames();

    EXPECT_GT(PixelAt({0, 0, 10}).r, 240);
    // The last particle spans x from 9.85 to 11.35, across the border at 10.3, so it must show in
    // the rightmost column.
    EXPECT_GT(Capture().At(319, 90).r, 100);
    // Two of the five particles are drawn, with four corners each.
    EXPECT_EQ(Graphics::Stats().vertices, 2 * 4);
}

TEST_F(GraphicsTest, AParticleCloudFadesWhereTheEyeIsInsideIt) {
    Material mist = Plain(kRed);
    mist.blend = Material::Blend::Alpha;
    auto& cloud = Place<ParticleSystem>(Vec3(), ParticleSettings{.rate = 0, .fadeNear = 20}, mist);
    cloud.Emit({.position = {-2, 0, 5}, .size = 2, .lifetime = 9});
    cloud.Emit({.position = {12, 0, 60}, .size = 12, .lifetime = 9});
    Frames();

    // A depth of 5 out of 20 m keeps a quarter, while the particle at 60 m in the same cloud keeps
    // full strength: the fade goes by particle, not by system.
    EXPECT_NEAR(PixelAt({-2, 0, 5}).r, 255 / 4, 12);
    EXPECT_EQ(PixelAt({12, 0, 60}), Pack(kRed));
}

}  // namespace
}  // namespace vandrel
