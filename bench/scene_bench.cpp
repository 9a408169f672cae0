/*
 * Times an idle frame, a search by type, and cloning with destroying, each in a crowd of 20,000
 * objects, so that costs which grow with the size of the scene show up. The crowd goes through one
 * frame before the timing.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/frame_loop.h"
#include "engine/scene/scene.h"

namespace vandrel {
namespace {

// It does nothing in a frame, so an idle frame shows the cost of the loop itself.
struct Idle : Component {
    Ref<Object> neighbour;
};
struct Rare : Component {};

/// Fills the scene with 20,000 objects, ten of them rare, for as long as it lives.
struct CrowdedScene {
    CrowdedScene() {
        for (int i = 0; i < 20'000; ++i) {
            Object& object = root.CreateChild("Object");
            object.Add<Idle>();
            if (i % 2'000 == 0) object.Add<Rare>();
        }
        FrameLoop::Step(0);
    }
    ~CrowdedScene() { root.DestroyNow(); }

    Object& root = Object::Create("Crowd");
};

void SceneIdleFrame(benchmark::State& state) {
    const CrowdedScene scene;
    for (auto _ : state) FrameLoop::Step(1.0f / 60);
}
BENCHMARK(SceneIdleFrame)->Unit(benchmark::kMillisecond);

void SceneSearchByType(benchmark::State& state) {
    const CrowdedScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(FindAll<Rare>());
}
BENCHMARK(SceneSearchByType)->Unit(benchmark::kMicrosecond);

void SceneCloneAndDestroy60Objects(benchmark::State& state) {
    const CrowdedScene scene;
    Object& original = Object::CreateTemplate("Original");
    // Starts at 1 because the original is the first of the 60. Each limb refers back to it, which
    // gives cloning 59 references to deal with.
    for (int i = 1; i < 60; ++i) original.CreateChild("Limb").Add<Idle>().neighbour = original;
    for (auto _ : state) {
        original.Clone().Destroy();
        // Lets the destruction take effect within the iteration, so that clones do not pile up.
        FrameLoop::Step(0);
    }
}
BENCHMARK(SceneCloneAndDestroy60Objects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vandrel
