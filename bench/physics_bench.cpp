/*
 * Times rays, sweeps, the opening of navigation areas and walking agents on a generated landscape.
 * Each benchmark builds a landscape of its own, and its fixed seed puts the rocks in the same
 * places every time. Destroying the root at the end takes everything below it along.
 */
#include <ctime>

#include <benchmark/benchmark.h>

#include "engine/math/noise.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/terrain.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

constexpr float kSide = 2000;
constexpr float kFrame = 1.0f / 60;

/// Hills with 4,000 rocks and 500 triggers on them, for as long as it lives.
struct Landscape {
    Landscape() {
        HeightField field{513, {kSide, 100, kSide}};
        for (int i = 0; i < field.resolution * field.resolution; ++i) {
            // The row comes from an integer division, before the scaling: sample 600 is column 87
            // of row 1, which gives the point (1.45, 0.017).
            const Vec2 point = Vec2(i % field.resolution, i / field.resolution) / 60.0f;
            field.samples.push_back(0.5f + 0.4f * FractalNoise(point, 4));
        }
        terrain.SetHeights(std::make_shared<const HeightField>(std::move(field)));
        root.Add<TerrainCollider>();
        for (int i = 0; i < 2000; ++i) {
            root.CreateChild("Rock", Spot()).Add<BoxCollider>().size = Vec3(6);
            root.CreateChild("Boulder", Spot()).Add<SphereCollider>().radius = 4;
            if (i % 4 == 0) root.CreateChild("Trigger", Spot()).Add<SphereCollider>().isTrigger = true;
        }
        // Steps of no duration, so that what a first step does for thousands of new objects is not
        // timed.
        Physics::Step(0);
        FrameLoop::Step(0);
    }
    ~Landscape() { root.DestroyNow(); }

    /// A point on the ground, in a square around the middle.
    Vec3 Spot(float side = kSide) {
        // Drawn in a statement of its own, because C++ leaves the order of evaluating arguments
        // open, and two draws in one call could swap x and z between compilers.
        const float x = random.Between(-side, side);
        // Moves the range to the middle of the land: a side of 1000 gives 500 to 1500, and a side
        // of 0 gives exactly 1000.
        const Vec3 point = (Vec3(x, 0, random.Between(-side, side)) + kSide) / 2.0f;
        return WithY(point, terrain.HeightAt(point));
    }
    NavArea& OpenArea(Vec3 center) {
        NavArea& area = root.CreateChild("Area", center).Add<NavArea>();
        area.size = Vec3(300);
        return area;
    }

    Object& root = Object::Create("Landscape");
    Terrain& terrain = root.Add<Terrain>();
    SeededRandom random{1};
};

/// Budget: 15 ms.
void PhysicsTenThousandDownwardRays(benchmark::State& state) {
    Landscape land;
    for (auto _ : state) {
        // The rays start at 500, well above hills of at most 100, and are long enough to reach the
        // ground. Choosing the spot is part of the time.
        for (int i = 0; i < 10'000; ++i)
            benchmark::DoNotOptimize(Physics::Raycast({WithY(land.Spot(), 500), kDown}, 1000));
    }
}
BENCHMARK(PhysicsTenThousandDownwardRays)->Unit(benchmark::kMillisecond);

void PhysicsFrameOf20BodiesSkimmingTheGround(benchmark::State& state) {
    Landscape land;
    std::vector<Object*> bodies;
    for (int i = 0; i < 20; ++i) {
        Object& body = *bodies.emplace_back(&land.root.CreateChild("Body", land.Spot(1000)));
        body.Add<RigidBody>().kinematic = true;
        body.Add<SphereCollider>().radius = 2;
    }
    float yaw = 0;
    for (auto _ : state) {
        // The heading turns with every frame, so the bodies go round and stay on the land however
        // many iterations run.
        const Vec3 heading = YawDirection(++yaw);
        for (Object* body : bodies) {
            // Sweeps the same 2.5 that the body then moves. It must ignore itself, since the sweep
            // starts inside its own collider.
            benchmark::DoNotOptimize(Physics::SphereCast({body->Position(), heading}, 2, 2.5f, {.ignore = body}));
            const Vec3 next = body->Position() + heading * 2.5f;
            // A radius of 2 leaves a gap of 0.2 above the ground below the centre.
            body->SetPosition(WithY(next, land.terrain.HeightAt(next) + 2.2f));
        }
        Physics::Step(kFrame);
    }
}
BENCHMARK(PhysicsFrameOf20BodiesSkimmingTheGround)->Unit(benchmark::kMicrosecond);

void NavigationOpenA300MetreArea(benchmark::State& state) {
    Landscape land;
    std::clock_t worstFrame = 0;
    float x = 0;
    for (auto _ : state) {
        // The four iterations open areas at x = 400, 800, 1200 and 1600, which do not overlap. A
        // fifth would lie half beyond the edge of the land, so the iteration count and this step
        // belong together.
        NavArea& area = land.OpenArea({x += 400, 50, 1000});
        for (int i = 0; i < 150; ++i) {
            const std::clock_t start = std::clock();
            FrameLoop::Step(kFrame);
            worstFrame = std::max(worstFrame, std::clock() - start);
        }
        area.DestroyNow();
    }
    state.counters["worst_frame_ms"] = 1000.0 * worstFrame / CLOCKS_PER_SEC;
}
BENCHMARK(NavigationOpenA300MetreArea)->Iterations(4)->Unit(benchmark::kMillisecond);

/// Budget: 1 ms.
void NavigationFrameOf200Agents(benchmark::State& state) {
    Landscape land;
    // The area is 300 wide around the middle, 850 to 1150, while the agents' spots span 860 to
    // 1140 and so keep 10 from its edge.
    Navigation::Nearest(land.OpenArea(land.Spot(0)).Position(), 300);
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 200; ++i) agents.push_back(&land.root.CreateChild("Agent", land.Spot(280)).Add<NavAgent>());
    for (auto _ : state) {
        for (NavAgent* agent : agents) {
            // Agents that arrive get a new goal, which keeps the crowd walking.
            if (!agent->HasPath()) agent->SetDestination(land.Spot(280));
        }
        FrameLoop::Step(kFrame);
    }
}
BENCHMARK(NavigationFrameOf200Agents)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel
