#include "engine/render/particles.h"

#include "support/fixtures.h"

namespace vandrel {
namespace {

using ParticlesTest = EngineTest;

ParticleSystem& AddSystem(ParticleSettings settings, Object* parent = nullptr) {
    return Object::Create("Particles", parent).Add<ParticleSystem>(std::move(settings), Material{});
}

TEST_F(ParticlesTest, EmitsByRateAndBurstUpToItsLimit) {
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
    const Ref<ParticleSystem> system = AddSystem({.destroyWhenDone = true, .speed = 10});
    const ParticleSystem& child = AddSystem({.speed = 10}, &system->Owner());
    system->Owner().SetPose({0, 5, 0}, YawRotation(90));
    Seconds(0.5);
    system->Pause();
    const Particle oldest = child.Particles().front();
    EXPECT_LT(Distance(oldest.position, {10 * oldest.age, 5, 0}), 1e-3f);
    Seconds(2);
    EXPECT_EQ(child.Particles().front().position, oldest.position);

    system->Stop();
    Seconds(0.3);
    EXPECT_FALSE(child.IsPlaying());
    EXPECT_TRUE(child.IsAlive());
    Seconds(1);
    EXPECT_FALSE(system);
}

}  // namespace
}  // namespace vandrel
