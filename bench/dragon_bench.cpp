/*
 * Times building the dragon's mesh from nothing, and posing its model for one frame while it walks
 * or flies.
 */
#include <benchmark/benchmark.h>

#include "content/art/dragon/dragon_mesh.h"
#include "content/art/dragon/dragon_model.h"

namespace vandrel {
namespace {

void SculptDragon(benchmark::State& state) {
    const DragonLook look;
    const DragonSkeleton skeleton(look);
    for (auto _ : state) {
        // A fresh sculptor for each iteration keeps the triangles of one dragon from adding to the
        // next, so the counter shows a single dragon.
        Sculptor sculptor(Sculptor::Detail::Near);
        for (const auto part : {SculptBody, SculptHead, SculptWings, SculptLegs}) part(sculptor, look, skeleton);
        state.counters["triangles"] = sculptor.Finish().TriangleCount();
    }
}
BENCHMARK(SculptDragon)->Unit(benchmark::kMillisecond);

void AnimateDragon(benchmark::State& state, CreatureMotion motion) {
    Object& object = Object::CreateTemplate("Dragon");
    DragonModel& model = DragonModel::AddTo(object, {});
    model.motion = motion;
    // The motion never changes between steps, so this times a steady gait and no transitions.
    for (auto _ : state) model.Animate(1.0f / 60);
    object.DestroyNow();
}
BENCHMARK_CAPTURE(AnimateDragon, Walking, CreatureMotion{.speed = 4})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnimateDragon, Flying, CreatureMotion{.state = CreatureState::Flight})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vandrel
